/*
 * Computes colours and repeatable noise and paints basic shapes into a Bitmap. Colour results pass
 * through channel(), which keeps them in range. Noise is a pure function of seed and position:
 * at() hashes one wrapped point, smooth() blends four of them and cloudy() sums several sizes. The
 * shapes clip to the picture, so a rectangle may reach beyond its edges.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>

namespace appdir {

namespace {

// Rounds before clamping: 249.6 becomes 250, and 300 becomes 255.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

std::uint32_t hash(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
    std::uint32_t h = seed ^ (a * 0x9E3779B1u) ^ (b * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The % operator keeps the sign of v, so the period is added once: -1 with period 64 gives -1 + 64
// = 63.
int wrap(int v, int period) { return ((v % period) + period) % period; }

// The slope is 0 at both ends, which hides the lattice lines where neighbouring cells meet.
double smoothStep(double t) { return t * t * (3 - 2 * t); }

}  // namespace

Rgb shade(Rgb c, double f) { return {channel(c.r * f), channel(c.g * f), channel(c.b * f)}; }

Rgb mix(Rgb a, Rgb b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

std::uint32_t seedOf(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char ch : name) {
        // The cast makes bytes above 127 hash alike whether char is signed or not.
        h ^= static_cast<std::uint8_t>(ch);
        h *= 16777619u;
    }
    return h;
}

Noise::Noise(std::uint32_t seed, int periodX, int periodY) : seed_(seed), periodX_(periodX), periodY_(periodY) {}

double Noise::at(int x, int y) const {
    const std::uint32_t h = hash(static_cast<std::uint32_t>(wrap(x, periodX_)), static_cast<std::uint32_t>(wrap(y, periodY_)), seed_);
    // Keeps 24 bits and divides by 2 to the 24th, so the result can be 0 but not 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

double Noise::smooth(double x, double y, int cell) const {
    const double fx = x / cell, fy = y / cell;
    // floor, not a plain cast, keeps the fraction in 0..1 for negative coordinates too. For x = 24
    // and cell 16, fx is 1.5, ix is 1 and tx is 0.5.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = smoothStep(fx - ix), ty = smoothStep(fy - iy);
    // Lattice points are spaced `cell` apart, so the lattice repeats with the picture.
    const auto lattice = [&](int i, int j) { return at(i * cell, j * cell); };
    // Blends along x on the upper and lower lattice rows, then between the two along y. With
    // period 64 and cell 16, point 4 lies at 64 and wraps to 0, so the right edge meets the left.
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::cloudy(double x, double y, int cell) const {
    double sum = 0, weight = 0, amplitude = 1;
    // Cell 16 gives octaves of 16, 8 and 4 pixels with weights 1, 0.5 and 0.25. Dividing by their
    // sum, 1.75, keeps the result in 0..1. A small cell yields fewer octaves, and a cell below 1
    // would leave the sum without a weight.
    for (int octave = 0; octave < 3 && cell >= 1; ++octave, cell /= 2, amplitude /= 2) {
        sum += smooth(x, y, cell) * amplitude;
        weight += amplitude;
    }
    return sum / weight;
}

void fillRect(Bitmap& picture, Rect r, Rgb c) {
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, picture.height()); ++y)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, picture.width()); ++x) picture.at(x, y) = c;
}

void frameRect(Bitmap& picture, Rect r, int thickness, Rgb c) {
    fillRect(picture, {r.x0, r.y0, r.x1, r.y0 + thickness}, c);
    fillRect(picture, {r.x0, r.y1 - thickness, r.x1, r.y1}, c);
    fillRect(picture, {r.x0, r.y0, r.x0 + thickness, r.y1}, c);
    fillRect(picture, {r.x1 - thickness, r.y0, r.x1, r.y1}, c);
}

void bevel(Bitmap& picture, Rect r, int thickness, bool raised) {
    const double light = raised ? 1.25 : 0.75, dark = raised ? 0.7 : 1.2;
    for (int t = 0; t < thickness; ++t) {
        for (int x = r.x0 + t; x < r.x1 - t; ++x) {
            if (picture.contains(x, r.y0 + t)) picture.at(x, r.y0 + t) = shade(picture.at(x, r.y0 + t), light);
            if (picture.contains(x, r.y1 - 1 - t)) picture.at(x, r.y1 - 1 - t) = shade(picture.at(x, r.y1 - 1 - t), dark);
        }
        // The columns leave out the corners, which the rows above have already shaded; shading
        // multiplies, so a second pass would show.
        for (int y = r.y0 + t + 1; y < r.y1 - t - 1; ++y) {
            if (picture.contains(r.x0 + t, y)) picture.at(r.x0 + t, y) = shade(picture.at(r.x0 + t, y), light);
            if (picture.contains(r.x1 - 1 - t, y)) picture.at(r.x1 - 1 - t, y) = shade(picture.at(r.x1 - 1 - t, y), dark);
        }
    }
}

void fillDisc(Bitmap& picture, double cx, double cy, double radius, Rgb c) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius) + 1; ++y)
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius) + 1; ++x) {
            // Measures from the pixel's centre. A disc of radius 1.5 around (8, 8) covers the four
            // pixels that touch that point.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius && picture.contains(x, y)) picture.at(x, y) = c;
        }
}

void mottle(Bitmap& picture, Rect r, const Noise& noise, int cell, double amount) {
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, picture.height()); ++y)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, picture.width()); ++x)
            picture.at(x, y) = shade(picture.at(x, y), 1 + amount * (noise.cloudy(x, y, cell) - 0.5));
}

void glass(Bitmap& picture, Rect r, Rgb tint) {
    const Rgb sky = mix(tint, Rgb{235, 245, 255}, 0.5);
    const Rgb ground = shade(tint, 0.55);
    for (int y = r.y0; y < r.y1; ++y) {
        // Runs from 0 in the top row to 1 in the last; the maximum avoids a division by zero for a
        // pane one row high.
        const double t = double(y - r.y0) / std::max(1, r.height() - 1);
        // Both halves meet at the plain tint where t is 0.55, so no edge shows there.
        const Rgb row = t < 0.55 ? mix(sky, tint, t / 0.55) : mix(tint, ground, (t - 0.55) / 0.45);
        for (int x = r.x0; x < r.x1; ++x) {
            // One diagonal streak of reflected light.
            const double streak = std::abs((x - r.x0) + 0.6 * (y - r.y0) - 0.45 * (r.width() + 0.6 * r.height()));
            // For a pane of 100 by 100 the streak's middle runs from x = 72 at the top to about 12
            // at the bottom, and it reaches 8 to each side.
            const Rgb c = streak < r.width() * 0.08 ? mix(row, Rgb{255, 255, 255}, 0.45) : row;
            if (picture.contains(x, y)) picture.at(x, y) = c;
        }
    }
}

}  // namespace appdir
