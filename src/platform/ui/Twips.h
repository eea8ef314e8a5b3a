#pragma once

// Window layouts are stored in twips (1/1440 inch); at 96 dots per inch, 15
// twips make one pixel. Qt's device-independent pixels are those pixels.

#include <QRect>
#include <QtMath>

namespace ui {

inline constexpr int TwipsPerPixel = 15;

// Pixels of a length in twips, rounded to the nearest pixel.
inline int twips(int length) { return qRound(static_cast<double>(length) / TwipsPerPixel); }

// Pixels of a rectangle stored as left, top, width, height in twips.
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

}  // namespace ui
