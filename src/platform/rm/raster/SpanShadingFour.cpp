/*
 * Shades one row's span four pixels at a time with SSE2, as one of the wide paths that must match
 * the scalar pixel arithmetic bit for bit. The span loop tests four depths together and skips a
 * group where none passes; otherwise the group gets its colour weights, its bilinear texels if
 * textured and its blend if asked for, and only the passing lanes change in the frame. Values come
 * from the row's start plus step times offset, never from a running sum, so they do not depend on
 * the grouping. Pixels that fill no whole group are left to the caller.
 */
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
    // Clamped to 0 .. 256 before the conversion, as toWeight does (not a number: 0).
    auto weight = [&](float base, float step) {
        const __m128 c = _mm_add_ps(_mm_set1_ps(base), _mm_mul_ps(_mm_set1_ps(step), d));
        const __m128 w = _mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(256.0f)), _mm_set1_ps(0.5f));
        // The operand order matters: _mm_max_ps returns its second operand when either is not a
        // number, which turns such a weight into 0.
        return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(w, _mm_setzero_ps()), _mm_set1_ps(256.0f)));
    };
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    // Colour weights as 16-bit lanes b, g, r, 0 per pixel: pixels 0, 1 and 2, 3.
    const __m128i bg = _mm_packs_epi32(weight(s.b, k.b), weight(s.g, k.g));  // b0..b3 g0..g3
    const __m128i r0 = _mm_packs_epi32(weight(s.r, k.r), zero);              // r0..r3 0..
    const __m128i bgi = _mm_unpacklo_epi16(bg, _mm_srli_si128(bg, 8));      // b0 g0 b1 g1 ..
    const __m128i ri = _mm_unpacklo_epi16(r0, zero);                         // r0 0 r1 0 ..
    // Each pixel now reads b, g, r, 0, matching the byte order of 0xFFRRGGBB in memory once
    // widened to 16 bits.
    const __m128i colLo = _mm_unpacklo_epi32(bgi, ri), colHi = _mm_unpackhi_epi32(bgi, ri);

    // Without a texture each channel counts as 255, so a full weight keeps it: (255 * 256 + 128)
    // >> 8 = 255. That sum, 65408, fits 16 bits only as unsigned, hence the logical shifts below.
    __m128i texLo = _mm_set1_epi16(255), texHi = texLo;
    if constexpr (Textured) {
        // u and v are stepped already multiplied by the interpolated w term, so dividing by it at
        // each pixel gives the perspective correct position.
        const __m128 w = _mm_div_ps(_mm_set1_ps(1.0f), _mm_add_ps(_mm_set1_ps(s.w), _mm_mul_ps(_mm_set1_ps(k.w), d)));
        const __m128 u = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(s.u), _mm_mul_ps(_mm_set1_ps(k.u), d)), w);
        const __m128 v = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(s.v), _mm_mul_ps(_mm_set1_ps(k.v), d)), w);
        auto fraction4 = [](__m128 a) {
            // Comparisons with not a number are false, so such lanes and those beyond 1e9 become 0
            // here, before a conversion to int that could not hold them.
            const __m128 inRange = _mm_and_ps(_mm_cmpgt_ps(a, _mm_set1_ps(-1e9f)), _mm_cmplt_ps(a, _mm_set1_ps(1e9f)));
            a = _mm_and_ps(a, inRange);
            __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(a));
            // Truncation goes towards zero, so negative values need one less: -0.25 truncates to
            // 0, is corrected to -1 and leaves the fraction 0.75.
            whole = _mm_sub_ps(whole, _mm_and_ps(_mm_cmpgt_ps(whole, a), _mm_set1_ps(1.0f)));
            const __m128 f = _mm_sub_ps(a, whole);
            // A tiny negative input can round to exactly 1 after the subtraction; it wraps to 0.
            return _mm_andnot_ps(_mm_cmpge_ps(f, _mm_set1_ps(1.0f)), f);
        };
        // Positions in 1/256 texel, shifted by half a texel to count from texel centres. With
        // width 4, u = 0.5 gives 512 - 128 = 384: column 1, weight 128. u = 0 gives -128: column
        // -1, the wrapped one, also with weight 128.
        const __m128i fx = _mm_sub_epi32(_mm_cvttps_epi32(_mm_mul_ps(fraction4(u), _mm_set1_ps(tex.fwidth * 256.0f))),
                                         _mm_set1_epi32(128));
        const __m128i fy = _mm_sub_epi32(_mm_cvttps_epi32(_mm_mul_ps(fraction4(v), _mm_set1_ps(tex.fheight * 256.0f))),
                                         _mm_set1_epi32(128));
        // Each pixel's 2 x 2 texels in one load from the texture's quads, as texelQuad reads them.
        auto column = [&](__m128i i, int size) {
            const __m128i out = _mm_or_si128(_mm_cmplt_epi32(i, _mm_set1_epi32(-1)), _mm_cmpgt_epi32(i, _mm_set1_epi32(size - 1)));
            return _mm_or_si128(out, i);  // -1 where out
        };
        const __m128i x0 = column(_mm_srai_epi32(fx, 8), tex.width), y0 = column(_mm_srai_epi32(fy, 8), tex.height);
        const __m128i pitch = _mm_set1_epi32(tex.pitch);
        // SSE2 has no 32-bit low multiply, so lanes 0, 2 and 1, 3 are multiplied apart. The low 32
        // bits are the same for signed and unsigned factors, so row -1 correctly gives -pitch.
        const __m128i even = _mm_mul_epu32(y0, pitch), odd = _mm_mul_epu32(_mm_srli_si128(y0, 4), pitch);
        const __m128i rows = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                                _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        alignas(16) std::int32_t at[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_add_epi32(rows, x0));
        // Weights 0 .. 255 per pixel: pairs of 16-bit lanes, w0 w0 w1 w1 w2 w2 w3 w3.
        const __m128i mask8 = _mm_set1_epi32(255);
        auto pairs = [&](__m128i f) {
            const __m128i w16 = _mm_packs_epi32(_mm_and_si128(f, mask8), zero);
            return _mm_unpacklo_epi16(w16, w16);
        };
        const __m128i wx = pairs(fx), wy = pairs(fy);
        const __m128i rounding = _mm_set1_epi16(128);
        auto lerp = [&](__m128i a, __m128i b, __m128i wt) {  // (a * (256 - wt) + b * wt + 128) >> 8, 16-bit lanes
            const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(full, wt)), _mm_mullo_epi16(b, wt));
            return _mm_srli_epi16(_mm_add_epi16(sum, rounding), 8);
        };
        // Pixel i's top and bottom blends across its rows.
        auto acrossRows = [&](int i, __m128i w) {
            // The low half holds column x0 and the high half column x0 + 1, each with its top
            // texel first. One lerp therefore yields the top blend in the low 64 bits and the
            // bottom one in the high 64.
            const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tex.quads + at[i]));
            return lerp(_mm_unpacklo_epi8(q, zero), _mm_unpackhi_epi8(q, zero), w);
        };
        const __m128i r0 = acrossRows(0, _mm_shuffle_epi32(wx, _MM_SHUFFLE(0, 0, 0, 0)));
        const __m128i r1 = acrossRows(1, _mm_shuffle_epi32(wx, _MM_SHUFFLE(1, 1, 1, 1)));
        const __m128i r2 = acrossRows(2, _mm_shuffle_epi32(wx, _MM_SHUFFLE(2, 2, 2, 2)));
        const __m128i r3 = acrossRows(3, _mm_shuffle_epi32(wx, _MM_SHUFFLE(3, 3, 3, 3)));
        // The low halves gather two pixels' top blends and the high halves their bottom ones,
        // which wy then mixes.
        texLo = lerp(_mm_unpacklo_epi64(r0, r1), _mm_unpackhi_epi64(r0, r1), _mm_unpacklo_epi32(wy, wy));
        texHi = lerp(_mm_unpacklo_epi64(r2, r3), _mm_unpackhi_epi64(r2, r3), _mm_unpackhi_epi32(wy, wy));
    }
    const __m128i half = _mm_set1_epi16(128);
    __m128i outLo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(texLo, colLo), half), 8);
    __m128i outHi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(texHi, colHi), half), 8);
    // All four pixels are read and stored back, even the failing ones, so x .. x + 3 must lie
    // wholly inside the span.
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    if constexpr (Blend) {
        __m128i aLo, aHi;
        const __m128i a32 = weight(s.a, k.a);
        {
            const __m128i w16 = _mm_packs_epi32(a32, a32);
            const __m128i pairs = _mm_unpacklo_epi16(w16, w16);
            aLo = _mm_unpacklo_epi32(pairs, pairs);
            aHi = _mm_unpackhi_epi32(pairs, pairs);
        }
        const __m128i dstLo = _mm_unpacklo_epi8(old, zero), dstHi = _mm_unpackhi_epi8(old, zero);
        // The two weights add up to 256, so the sum cannot overflow 16 bits. Source 200 over 100
        // at alpha 64: (12800 + 19200 + 128) >> 8 = 125.
        outLo = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(outLo, aLo), _mm_mullo_epi16(dstLo, _mm_sub_epi16(full, aLo))), half), 8);
        outHi = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(outHi, aHi), _mm_mullo_epi16(dstHi, _mm_sub_epi16(full, aHi))), half), 8);
    } else {
        // Only opaque pixels write their depth; blended ones are tested against it but leave it as
        // it was.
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
    // Returns the first x not handled: for 10 .. 19 the groups start at 10 and 14, and 18 and 19
    // remain for the caller.
    for (; x + 3 <= x1; x += 4) {
        const __m128 offsets = _mm_add_ps(_mm_set1_ps(static_cast<float>(x - s.x0)), _mm_set_ps(3, 2, 1, 0));
        const __m128 depths = _mm_add_ps(base, _mm_mul_ps(slope, offsets));
        // Strictly greater: an equal depth keeps the earlier pixel.
        const __m128 pass = _mm_cmpgt_ps(depths, _mm_loadu_ps(drow + x));
        if (_mm_movemask_ps(pass) == 0) continue;
        shadeFour<Textured, Blend>(s, k, tex, x, depths, pass, row, drow);
    }
    return x;
}

}  // namespace

// The textured variants always filter bilinearly, so a triangle sampled by nearest texel must not
// use them.
SpanShader fourLaneShader(bool textured, bool blend) {
    if (textured) return blend ? shadeSpan<true, true> : shadeSpan<true, false>;
    return blend ? shadeSpan<false, true> : shadeSpan<false, false>;
}
#else
SpanShader fourLaneShader(bool, bool) { return nullptr; }
#endif

}  // namespace rm::raster
