/*
 * Cuts a triangle by one plane of the view volume after another, each pass reading the polygon the
 * last one left. Working before the divide by W lets position and attributes be interpolated
 * linearly together. Corners keep their order around the polygon, and out is written only when at
 * least three remain.
 */
#include "platform/rm/raster/Clipper.h"

#include <utility>

namespace rm::raster {

namespace {

ClipVertex lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    return {l(a.X, b.X), l(a.Y, b.Y), l(a.W, b.W), l(a.z, b.z), l(a.r, b.r),
            l(a.g, b.g), l(a.b, b.b), l(a.a, b.a), l(a.u, b.u), l(a.v, b.v)};
}

}  // namespace

int clipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const ClipVolume& volume,
                 ClipVertex (&out)[MaxClippedCorners + 3]) {
    using namespace clipping;
    // Each plane adds at most one corner to a convex polygon, so 3 grows to at most 9.
    ClipVertex bufA[MaxClippedCorners + 3];
    ClipVertex bufB[MaxClippedCorners + 3];
    ClipVertex* in = bufA;
    ClipVertex* next = bufB;
    int count = 3;
    in[0] = a;
    in[1] = b;
    in[2] = c;
    for (std::uint32_t plane = Near; plane <= Bottom; plane <<= 1) {
        int n = 0;
        float dPrev = distance(in[count - 1], plane, volume);
        for (int i = 0; i < count; ++i) {
            const ClipVertex& prev = in[(i + count - 1) % count];
            const ClipVertex& cur = in[i];
            const float dCur = distance(cur, plane, volume);
            const bool prevIn = dPrev >= 0.0f, curIn = dCur >= 0.0f;
            // The signs differ, so the divisor is never zero: distances 3 and -1 cut at t = 0.75.
            if (prevIn != curIn) {
                // Always from the inside end, so that neighbours cut the same point.
                if (prevIn)
                    next[n++] = lerp(prev, cur, dPrev / (dPrev - dCur));
                else
                    next[n++] = lerp(cur, prev, dCur / (dCur - dPrev));
            }
            if (curIn) next[n++] = cur;
            dPrev = dCur;
        }
        std::swap(in, next);
        count = n;
        if (count < 3) return 0;
    }
    for (int i = 0; i < count; ++i) out[i] = in[i];
    return count;
}

}  // namespace rm::raster
