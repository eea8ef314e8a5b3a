#pragma once

// Drawing helpers for the texture pictures: colour arithmetic, rectangles,
// bevels, discs and a repeatable noise, so that textures tile without seams.

#include <cstdint>
#include <string_view>

#include "Bitmap.h"

namespace appdir {

// c with each channel multiplied by f, clamped to 0..255.
Rgb shade(Rgb c, double f);
// The colour t of the way from a to b (t in 0..1).
Rgb mix(Rgb a, Rgb b, double t);

// A seed taken from a name, the same on every machine.
std::uint32_t seedOf(std::string_view name);

// Value noise in 0..1 that repeats every periodX by periodY pixels.
class Noise {
public:
    Noise(std::uint32_t seed, int periodX, int periodY);
    // White noise of one lattice point.
    double at(int x, int y) const;
    // Smooth noise with lattice cells of `cell` pixels (cell divides the periods).
    double smooth(double x, double y, int cell) const;
    // Three octaves of smooth noise, from cells of `cell` pixels down.
    double cloudy(double x, double y, int cell) const;

private:
    std::uint32_t seed_;
    int periodX_;
    int periodY_;
};

// A rectangle from (x0, y0) up to, not including, (x1, y1).
struct Rect {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    Rect inset(int by) const { return {x0 + by, y0 + by, x1 - by, y1 - by}; }
};

void fillRect(Bitmap& picture, Rect r, Rgb c);
// A border `thickness` pixels wide just inside r.
void frameRect(Bitmap& picture, Rect r, int thickness, Rgb c);
// A raised (or, with raised false, sunken) edge: light top and left, dark bottom and right.
void bevel(Bitmap& picture, Rect r, int thickness, bool raised);
void fillDisc(Bitmap& picture, double cx, double cy, double radius, Rgb c);
// Multiplies every pixel of r by 1 + amount * (noise - 0.5), noise with cells of `cell` pixels.
void mottle(Bitmap& picture, Rect r, const Noise& noise, int cell, double amount);
// A pane of glass: a sky-to-ground reflection with one light streak.
void glass(Bitmap& picture, Rect r, Rgb tint);

// The whole picture as a rectangle.
inline Rect whole(const Bitmap& picture) { return {0, 0, picture.width(), picture.height()}; }

}  // namespace appdir
