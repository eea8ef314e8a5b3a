#pragma once

#include <QFont>

namespace ui {

// The Japanese proportional gothic the windows were laid out with, or the
// nearest installed one.
QFont gothicFont(int pointSize, bool bold = false);

}  // namespace ui
