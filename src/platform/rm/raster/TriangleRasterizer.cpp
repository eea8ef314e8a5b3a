#include "platform/rm/raster/TriangleRasterizer.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/rm/core/Texture.h"
#include "platform/rm/raster/SpanShading.h"

namespace rm::raster {

namespace {

const Texture& emptyTexture() {
    static const Texture none(1, 1, {0xFFFFFFFFu});
    return none;
}

// The first x with a * x + k >= 0 (a > 0): a guess in floating point, then
// made exact with the integer edge function (no 64-bit division per row).
inline std::int64_t firstInside(std::int64_t a, std::int64_t k, double inverseA) {
    std::int64_t x = static_cast<std::int64_t>(-static_cast<double>(k) * inverseA);
    while (a * x + k < 0) ++x;
    while (a * (x - 1) + k >= 0) --x;
    return x;
}
// The last x with a * x + k >= 0 (a < 0).
inline std::int64_t lastInside(std::int64_t a, std::int64_t k, double inverseA) {
    std::int64_t x = static_cast<std::int64_t>(-static_cast<double>(k) * inverseA);
    while (a * x + k < 0) --x;
    while (a * (x + 1) + k >= 0) ++x;
    return x;
}

// Each row's span in turn, exact. A box at most eight pixels wide, as most
// small and thin triangles have, holds the edge functions of eight pixels
// side by side, relative to its first column so that they fit 32 bits: a row
// is three additions and one sign test; wider boxes (and processors without
// SSE2) solve each edge per row.
class SpanFinder {
public:
    SpanFinder(const SetupTriangle& t, int xl, int xr, int y0, int y1) : t_(t), xl_(xl), xr_(xr) {
#ifdef __SSE2__
        std::int64_t first[3], largest = 0;  // each edge function at (xl, y0); the largest any pixel reaches
        for (int e = 0; e < 3; ++e) {
            const std::int64_t a = t.A[e], b = t.B[e];
            first[e] = a * xl + b * y0 + t.C[e];
            largest = std::max(largest, std::abs(first[e]) + 7 * std::abs(a) + (y1 - y0) * std::abs(b));
        }
        narrow_ = xr - xl < 8 && largest <= 0x7FFFFFFF;
        if (narrow_) {
            for (int e = 0; e < 3; ++e) {
                const auto at = [&](int i) { return static_cast<int>(first[e] + t.A[e] * i); };
                edges_[e][0] = _mm_setr_epi32(at(0), at(1), at(2), at(3));
                edges_[e][1] = _mm_setr_epi32(at(4), at(5), at(6), at(7));
                steps_[e] = _mm_set1_epi32(static_cast<int>(t.B[e]));
            }
            columns_ = xr < xl ? 0 : (1 << std::min(xr - xl + 1, 8)) - 1;
            return;
        }
#else
        (void)y0;
        (void)y1;
#endif
        for (int e = 0; e < 3; ++e) inverseA_[e] = t.A[e] != 0 ? 1.0 / static_cast<double>(t.A[e]) : 0.0;
    }
    // The span lo .. hi of row y (none where lo > hi); rows asked for in order.
    void row(int y, int& lo, int& hi) {
#ifdef __SSE2__
        if (narrow_) {
            // A pixel is inside where no edge function has its sign bit set.
            __m128i outLo = _mm_or_si128(_mm_or_si128(edges_[0][0], edges_[1][0]), edges_[2][0]);
            __m128i outHi = _mm_or_si128(_mm_or_si128(edges_[0][1], edges_[1][1]), edges_[2][1]);
            const int out = _mm_movemask_ps(_mm_castsi128_ps(outLo)) | _mm_movemask_ps(_mm_castsi128_ps(outHi)) << 4;
            const int inside = ~out & columns_;
            for (int e = 0; e < 3; ++e) {
                edges_[e][0] = _mm_add_epi32(edges_[e][0], steps_[e]);
                edges_[e][1] = _mm_add_epi32(edges_[e][1], steps_[e]);
            }
            lo = inside ? xl_ + __builtin_ctz(static_cast<unsigned>(inside)) : xl_;
            hi = inside ? xl_ + 31 - __builtin_clz(static_cast<unsigned>(inside)) : xl_ - 1;
            return;
        }
#endif
        std::int64_t l = xl_, h = xr_;
        for (int e = 0; e < 3 && l <= h; ++e) {
            const std::int64_t c = t_.B[e] * y + t_.C[e];
            if (t_.A[e] > 0) l = std::max(l, firstInside(t_.A[e], c, inverseA_[e]));
            else if (t_.A[e] < 0) h = std::min(h, lastInside(t_.A[e], c, inverseA_[e]));
            else if (c < 0) h = l - 1;
        }
        lo = static_cast<int>(l);
        hi = static_cast<int>(h);
    }

private:
    const SetupTriangle& t_;
    int xl_, xr_;
    double inverseA_[3];
#ifdef __SSE2__
    bool narrow_;
    int columns_ = 0;
    __m128i edges_[3][2];
    __m128i steps_[3];
#endif
};

// Every plane's value at a pixel, all at once (the loop becomes a few wide
// operations): base + dx * fx + dy * fy, summed in that order.
inline void startValues(const Planes& p, float fx, float fy, float* out) {
    for (int i = 0; i < Attributes; ++i) out[i] = p.base[i] + p.dx[i] * fx + p.dy[i] * fy;
}

// A colour component 0 .. 1 as a weight 0 .. 256: clamped before the
// conversion, which is defined only in range (not a number: 0).
inline int toWeight(float c) {
    const float w = c * 256.0f + 0.5f;
    if (!(w > 0.0f)) return 0;
    return w >= 256.0f ? 256 : static_cast<int>(w);
}

// One pixel, in the integer arithmetic the wide paths (SpanShading) repeat
// exactly: colour weights 0 .. 256 times texel bytes (255 without texture),
// rounded; a blend weighs source and destination by alpha 0 .. 256.
template <bool Textured, bool Bilinear, bool Blend>
inline void shadePixel(const RowStart& s, const Steps& k, const TextureView& tex, int x, float depth,
                       std::uint32_t* row, float* drow) {
    const float d = static_cast<float>(x - s.x0);
    const int cr = toWeight(s.r + k.r * d), cg = toWeight(s.g + k.g * d), cb = toWeight(s.b + k.b * d);
    std::uint32_t texel = 0xFFFFFFFFu;
    if constexpr (Textured) {
        const float w = 1.0f / (s.w + k.w * d);
        const float u = (s.u + k.u * d) * w, v = (s.v + k.v * d) * w;
        texel = Bilinear ? sampleBilinear(tex, u, v) : sampleNearest(tex, u, v);
    }
    std::uint32_t r = (((texel >> 16) & 0xFF) * cr + 128) >> 8;
    std::uint32_t g = (((texel >> 8) & 0xFF) * cg + 128) >> 8;
    std::uint32_t b = ((texel & 0xFF) * cb + 128) >> 8;
    if constexpr (Blend) {
        const std::uint32_t a = static_cast<std::uint32_t>(toWeight(s.a + k.a * d)), keep = 256 - a;
        const std::uint32_t dst = row[x];
        r = (r * a + ((dst >> 16) & 0xFF) * keep + 128) >> 8;
        g = (g * a + ((dst >> 8) & 0xFF) * keep + 128) >> 8;
        b = (b * a + (dst & 0xFF) * keep + 128) >> 8;
    } else {
        drow[x] = depth;
    }
    row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
}

// The inner loop. Each row: the span of pixel centres inside all three edges
// (exact, from the same integer edge functions the fill rule uses); along it
// the depth test, several pixels at a time where it can (two rows' short spans
// together), and the shading of the pixels that pass: colour, texture
// (perspective correct), then a written opaque pixel with its depth, or a
// blend. Every value is the row's start value plus its step times the pixel's
// offset, in every path alike.
template <bool Textured, bool Bilinear, bool Blend, bool Once>
void drawSpans(const SetupTriangle& t, FrameBuffer& fb, const Rect& tile, RowSpans* spans, Lanes lanes) {
    const SpanShader wide = !Textured || Bilinear ? spanShader(lanes, Textured, Blend) : nullptr;
    const int y0 = std::max(t.minY, tile.y0), y1 = std::min(t.maxY, tile.y1 - 1);
    if (spans) {
        spans->y0 = y0;
        spans->rows = std::max(0, y1 - y0 + 1);
    }
    const int xl = std::max(t.minX, tile.x0), xr = std::min(t.maxX, tile.x1 - 1);
    const TextureView tex = Textured ? TextureView(*t.texture) : TextureView(emptyTexture());
    const float* dx = t.planes.dx;
    const Steps k{dx[Depth], dx[Red], dx[Green], dx[Blue], dx[Alpha], dx[InvW], dx[UW], dx[VW]};
    const int stride = fb.color.stride;
    SpanFinder finder(t, xl, xr, y0, y1);
    const auto rowStart = [&](int y, int x0) {
        float at[Attributes];
        startValues(t.planes, static_cast<float>(x0 - t.minX), static_cast<float>(y - t.minY), at);
        return RowStart{x0, at[Depth], at[Red], at[Green], at[Blue], at[Alpha], at[InvW], at[UW], at[VW]};
    };
    const auto spanAt = [&](int y, int lo, int hi) {
        const std::size_t first = static_cast<std::size_t>(y) * stride;
        return SpanAt{lo, hi, fb.color.pixels.data() + first, fb.depth.data() + first};
    };
    const auto shadeRow = [&](int y, int lo, int hi) {
        const RowStart s = rowStart(y, lo);
        const SpanAt span = spanAt(y, lo, hi);
        int x = lo;
        if (wide) x = wide(s, k, tex, x, hi, span.row, span.drow);
        for (; x <= hi; ++x) {
            const float depth = s.depth + k.depth * static_cast<float>(x - lo);
            if (depth > span.drow[x]) shadePixel<Textured, Bilinear, Blend>(s, k, tex, x, depth, span.row, span.drow);
        }
    };
    // A shadow darkens each pixel once (Once): its span is shaded in the runs
    // no other triangle of the shadow has covered.
    [[maybe_unused]] const auto shadeUncovered = [&](int y, int lo, int hi) {
        std::uint64_t& covered = t.covered[y - tile.y0];
        const int first = lo - tile.x0, last = hi - tile.x0;
        const std::uint64_t span = (last == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << last) - 1) &
                                   ~((std::uint64_t{1} << first) - 1);
        std::uint64_t open = span & ~covered;
        covered |= span;
        while (open != 0) {
            const int a = __builtin_ctzll(open);
            int b = a;
            while (b < 64 && (open >> b & 1) != 0) ++b;
            shadeRow(y, tile.x0 + a, tile.x0 + b - 1);
            open = b == 64 ? 0 : open & (~std::uint64_t{0} << b);
        }
    };
    // Most spans of small triangles are a few pixels: two rows of at most four share one group.
    const PairShader pair = wide && !Once ? pairShader(lanes, Textured, Blend) : nullptr;
    const auto nextSpan = [&](int y, int& lo, int& hi) {
        finder.row(y, lo, hi);
        if (spans) {
            spans->lo[y - y0] = lo;
            spans->hi[y - y0] = hi;
        }
    };
    int lo = 0, hi = -1;
    bool known = false;  // row y's span found already
    for (int y = y0; y <= y1; ++y) {
        if (!known) nextSpan(y, lo, hi);
        known = false;
        if (lo > hi) continue;
        if (pair && hi - lo < 4 && y < y1) {
            int nextLo, nextHi;
            nextSpan(y + 1, nextLo, nextHi);
            if (nextLo <= nextHi && nextHi - nextLo < 4) {
                pair(rowStart(y, lo), spanAt(y, lo, hi), rowStart(y + 1, nextLo), spanAt(y + 1, nextLo, nextHi), k, tex);
                ++y;
                continue;
            }
            shadeRow(y, lo, hi);
            lo = nextLo;
            hi = nextHi;
            known = true;
            continue;
        }
        if constexpr (Once) shadeUncovered(y, lo, hi);
        else shadeRow(y, lo, hi);
    }
}

// Opaque, blended, or blended where a shadow has not covered yet.
template <bool Textured, bool Bilinear>
void drawKind(const SetupTriangle& t, FrameBuffer& fb, const Rect& tile, RowSpans* spans, Lanes lanes) {
    if (!t.translucent) drawSpans<Textured, Bilinear, false, false>(t, fb, tile, spans, lanes);
    else if (t.covered) drawSpans<Textured, Bilinear, true, true>(t, fb, tile, spans, lanes);
    else drawSpans<Textured, Bilinear, true, false>(t, fb, tile, spans, lanes);
}

}  // namespace

void drawTriangle(const SetupTriangle& t, FrameBuffer& fb, const Rect& tile, RowSpans* spans, Lanes lanes) {
    if (spans && tile.height() > RowSpans::MaxRows)
        throw std::invalid_argument("a tile too tall for the spans it reports");
    if (t.covered && (tile.width() > 64 || tile.height() > 64))
        throw std::invalid_argument("a tile too large for the pixels a shadow has covered");
    if (!t.texture) drawKind<false, false>(t, fb, tile, spans, lanes);
    else if (t.bilinear) drawKind<true, true>(t, fb, tile, spans, lanes);
    else drawKind<true, false>(t, fb, tile, spans, lanes);
}

}  // namespace rm::raster
