#include "platform/rm/raster/SpanShading.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rm::raster {

#ifdef __SSE2__
namespace {

// Four neighbouring pixels x .. x + 3 of a span at once, those in `pass` (the
// depth test's lanes) written; the same arithmetic as shadePixel.
template <bool Textured, bool Blend>
inline void shadeFour(const RowStart& s, const Steps& k, const TextureView& tex, int x, __m128 depths, __m128 pass,
                      std::uint32_t* row, float* drow) {
    const __m128 d = _mm_add_ps(_mm_set1_ps(static_cast<float>(x - s.x0)), _mm_set_ps(3, 2, 1, 0));
    auto weight = [&](float base, float step) {
        const __m128 c = _mm_add_ps(_mm_set1_ps(base), _mm_mul_ps(_mm_set1_ps(step), d));
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(256.0f)), _mm_set1_ps(0.5f)));
    };
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    // Colour weights as 16-bit lanes b, g, r, 0 per pixel: pixels 0, 1 and 2, 3.
    const __m128i bg = _mm_packs_epi32(weight(s.b, k.b), weight(s.g, k.g));  // b0..b3 g0..g3
    const __m128i r0 = _mm_packs_epi32(weight(s.r, k.r), zero);              // r0..r3 0..
    const __m128i bgi = _mm_unpacklo_epi16(bg, _mm_srli_si128(bg, 8));      // b0 g0 b1 g1 ..
    const __m128i ri = _mm_unpacklo_epi16(r0, zero);                         // r0 0 r1 0 ..
    __m128i colLo = _mm_unpacklo_epi32(bgi, ri), colHi = _mm_unpackhi_epi32(bgi, ri);
    colLo = _mm_min_epi16(_mm_max_epi16(colLo, zero), full);
    colHi = _mm_min_epi16(_mm_max_epi16(colHi, zero), full);

    __m128i texLo = _mm_set1_epi16(255), texHi = texLo;
    if constexpr (Textured) {
        const __m128 w = _mm_div_ps(_mm_set1_ps(1.0f), _mm_add_ps(_mm_set1_ps(s.w), _mm_mul_ps(_mm_set1_ps(k.w), d)));
        const __m128 u = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(s.u), _mm_mul_ps(_mm_set1_ps(k.u), d)), w);
        const __m128 v = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(s.v), _mm_mul_ps(_mm_set1_ps(k.v), d)), w);
        auto fraction4 = [](__m128 a) {
            const __m128 inRange = _mm_and_ps(_mm_cmpgt_ps(a, _mm_set1_ps(-1e9f)), _mm_cmplt_ps(a, _mm_set1_ps(1e9f)));
            a = _mm_and_ps(a, inRange);
            __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(a));
            whole = _mm_sub_ps(whole, _mm_and_ps(_mm_cmpgt_ps(whole, a), _mm_set1_ps(1.0f)));
            const __m128 f = _mm_sub_ps(a, whole);
            return _mm_andnot_ps(_mm_cmpge_ps(f, _mm_set1_ps(1.0f)), f);
        };
        const __m128i fx = _mm_sub_epi32(_mm_cvttps_epi32(_mm_mul_ps(fraction4(u), _mm_set1_ps(tex.fwidth * 256.0f))),
                                         _mm_set1_epi32(128));
        const __m128i fy = _mm_sub_epi32(_mm_cvttps_epi32(_mm_mul_ps(fraction4(v), _mm_set1_ps(tex.fheight * 256.0f))),
                                         _mm_set1_epi32(128));
        // The four texels of each pixel, wrapped as texelQuad wraps them, four lanes at once.
        const __m128i one = _mm_set1_epi32(1);
        auto wrap = [&](__m128i i, int size, __m128i& next) {
            const __m128i n = _mm_set1_epi32(size), last = _mm_sub_epi32(n, one);
            const __m128i out = _mm_or_si128(_mm_cmplt_epi32(i, zero), _mm_cmpgt_epi32(i, last));
            i = _mm_or_si128(_mm_and_si128(out, last), _mm_andnot_si128(out, i));
            next = _mm_add_epi32(i, one);
            next = _mm_andnot_si128(_mm_cmpeq_epi32(next, n), next);
            return i;
        };
        auto timesWidth = [&](__m128i row) {
            const __m128i w = _mm_set1_epi32(tex.width);
            const __m128i even = _mm_mul_epu32(row, w), odd = _mm_mul_epu32(_mm_srli_si128(row, 4), w);
            return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                      _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        };
        __m128i x1, y1;
        const __m128i x0 = wrap(_mm_srai_epi32(fx, 8), tex.width, x1);
        const __m128i y0 = wrap(_mm_srai_epi32(fy, 8), tex.height, y1);
        const __m128i row0 = timesWidth(y0), row1 = timesWidth(y1);
        alignas(16) std::int32_t i00[4], i10[4], i01[4], i11[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(i00), _mm_add_epi32(row0, x0));
        _mm_store_si128(reinterpret_cast<__m128i*>(i10), _mm_add_epi32(row0, x1));
        _mm_store_si128(reinterpret_cast<__m128i*>(i01), _mm_add_epi32(row1, x0));
        _mm_store_si128(reinterpret_cast<__m128i*>(i11), _mm_add_epi32(row1, x1));
        // Gathered into registers: four narrow stores read back as one vector would stall.
        auto gather = [&](const std::int32_t* at) {
            const std::uint32_t* t = tex.texels;
            return _mm_set_epi32(static_cast<int>(t[at[3]]), static_cast<int>(t[at[2]]), static_cast<int>(t[at[1]]),
                                 static_cast<int>(t[at[0]]));
        };
        // Weights 0 .. 255 per pixel, spread over its four 16-bit lanes.
        auto spread = [](__m128i w32, __m128i& lo, __m128i& hi) {
            const __m128i w16 = _mm_packs_epi32(w32, w32);
            const __m128i pairs = _mm_unpacklo_epi16(w16, w16);  // w0 w0 w1 w1 w2 w2 w3 w3
            lo = _mm_unpacklo_epi32(pairs, pairs);
            hi = _mm_unpackhi_epi32(pairs, pairs);
        };
        const __m128i mask8 = _mm_set1_epi32(255);
        __m128i wxLo, wxHi, wyLo, wyHi;
        spread(_mm_and_si128(fx, mask8), wxLo, wxHi);
        spread(_mm_and_si128(fy, mask8), wyLo, wyHi);
        const __m128i rounding = _mm_set1_epi16(128);
        auto lerp = [&](__m128i a, __m128i b, __m128i wt) {  // (a * (256 - wt) + b * wt + 128) >> 8, 16-bit lanes
            const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(full, wt)), _mm_mullo_epi16(b, wt));
            return _mm_srli_epi16(_mm_add_epi16(sum, rounding), 8);
        };
        const __m128i a00 = gather(i00), a10 = gather(i10), a01 = gather(i01), a11 = gather(i11);
        const __m128i topLo = lerp(_mm_unpacklo_epi8(a00, zero), _mm_unpacklo_epi8(a10, zero), wxLo);
        const __m128i topHi = lerp(_mm_unpackhi_epi8(a00, zero), _mm_unpackhi_epi8(a10, zero), wxHi);
        const __m128i botLo = lerp(_mm_unpacklo_epi8(a01, zero), _mm_unpacklo_epi8(a11, zero), wxLo);
        const __m128i botHi = lerp(_mm_unpackhi_epi8(a01, zero), _mm_unpackhi_epi8(a11, zero), wxHi);
        texLo = lerp(topLo, botLo, wyLo);
        texHi = lerp(topHi, botHi, wyHi);
    }
    const __m128i half = _mm_set1_epi16(128);
    __m128i outLo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(texLo, colLo), half), 8);
    __m128i outHi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(texHi, colHi), half), 8);
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    if constexpr (Blend) {
        __m128i aLo, aHi;
        const __m128i a32 = _mm_min_epi16(_mm_max_epi16(weight(s.a, k.a), _mm_setzero_si128()), _mm_set1_epi32(256));
        {
            const __m128i w16 = _mm_packs_epi32(a32, a32);
            const __m128i pairs = _mm_unpacklo_epi16(w16, w16);
            aLo = _mm_unpacklo_epi32(pairs, pairs);
            aHi = _mm_unpackhi_epi32(pairs, pairs);
        }
        const __m128i dstLo = _mm_unpacklo_epi8(old, zero), dstHi = _mm_unpackhi_epi8(old, zero);
        outLo = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(outLo, aLo), _mm_mullo_epi16(dstLo, _mm_sub_epi16(full, aLo))), half), 8);
        outHi = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(outHi, aHi), _mm_mullo_epi16(dstHi, _mm_sub_epi16(full, aHi))), half), 8);
    } else {
        const __m128 oldDepth = _mm_loadu_ps(drow + x);
        _mm_storeu_ps(drow + x, _mm_or_ps(_mm_and_ps(pass, depths), _mm_andnot_ps(pass, oldDepth)));
    }
    const __m128i out = _mm_or_si128(_mm_packus_epi16(outLo, outHi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i lanes = _mm_castps_si128(pass);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                     _mm_or_si128(_mm_and_si128(lanes, out), _mm_andnot_si128(lanes, old)));
}

// Four pixels at a time while four are left.
template <bool Textured, bool Blend>
int shadeSpan(const RowStart& s, const Steps& k, const TextureView& tex, int x, int x1, std::uint32_t* row,
              float* drow) {
    const __m128 base = _mm_set1_ps(s.depth), slope = _mm_set1_ps(k.depth);
    for (; x + 3 <= x1; x += 4) {
        const __m128 offsets = _mm_add_ps(_mm_set1_ps(static_cast<float>(x - s.x0)), _mm_set_ps(3, 2, 1, 0));
        const __m128 depths = _mm_add_ps(base, _mm_mul_ps(slope, offsets));
        const __m128 pass = _mm_cmpgt_ps(depths, _mm_loadu_ps(drow + x));
        if (_mm_movemask_ps(pass) == 0) continue;
        shadeFour<Textured, Blend>(s, k, tex, x, depths, pass, row, drow);
    }
    return x;
}

}  // namespace

SpanShader fourLaneShader(bool textured, bool blend) {
    if (textured) return blend ? shadeSpan<true, true> : shadeSpan<true, false>;
    return blend ? shadeSpan<false, true> : shadeSpan<false, false>;
}
#else
SpanShader fourLaneShader(bool, bool) { return nullptr; }
#endif

}  // namespace rm::raster
