#pragma once

// SpanShading: the wide part of a row of one triangle, several pixels at
// once, with the very same arithmetic as the rasterizer's pixel at a time.
//   RowStart, Steps   a row's values at its first pixel x0, and their steps per pixel
//   Lanes             how many pixels go at once: four (SSE2) or eight (AVX2,
//                     where the processor has it; widestLanes asks it once)
//   SpanShader        shades x .. x1 of a row in groups, each pixel depth tested
//                     and, where it passes, written (opaque, with its depth) or
//                     blended; answers the first pixel it left for one at a time
//   spanShader        the shader for a kind of triangle (textured ones bilinear), or
//                     nullptr where there is none for it
//   PairShader        shades two rows' spans of at most four pixels each at once
//                     (eight lanes only: pairShader answers nullptr for four)

#include <cstdint>

#include "platform/rm/raster/TextureSampler.h"

namespace rm::raster {

struct RowStart {
    int x0;
    float depth, r, g, b, a, w, u, v;
};
struct Steps {
    float depth, r, g, b, a, w, u, v;
};

enum class Lanes { Four, Eight };
Lanes widestLanes();

using SpanShader = int (*)(const RowStart& s, const Steps& k, const TextureView& tex, int x, int x1,
                           std::uint32_t* row, float* drow);
SpanShader spanShader(Lanes lanes, bool textured, bool blend);

// A span x .. x1 of a row of pixels and depths.
struct SpanAt {
    int x, x1;
    std::uint32_t* row;
    float* drow;
};
using PairShader = void (*)(const RowStart& a, const SpanAt& sa, const RowStart& b, const SpanAt& sb, const Steps& k,
                            const TextureView& tex);
PairShader pairShader(Lanes lanes, bool textured, bool blend);

// The shaders of each width, for spanShader.
SpanShader fourLaneShader(bool textured, bool blend);
SpanShader eightLaneShader(bool textured, bool blend);
PairShader eightLanePairShader(bool textured, bool blend);

}  // namespace rm::raster
