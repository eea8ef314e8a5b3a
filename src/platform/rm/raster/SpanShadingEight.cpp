#include "platform/rm/raster/SpanShading.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace rm::raster {

#if defined(__x86_64__) || defined(__i386__)
namespace {

// Compiled for AVX2 whatever the build's flags: called only where the
// processor has it (widestLanes). No FMA, so that every product is rounded
// before its sum, as in the other paths. Each 256-bit register holds two
// 128-bit halves laid out as the four-lane path lays out its registers:
// pixels 0 .. 3 in the low half, 4 .. 7 in the high one.
#define MRN3D_AVX2 gnu::target("avx2"), gnu::always_inline

// The eight lanes' start values: one row's, or two rows' (the first's in the
// low half, the second's in the high one).
struct Starts {
    __m256 depth, r, g, b, a, w, u, v;
};
[[MRN3D_AVX2]] inline __m256 halves(float lo, float hi) { return _mm256_setr_m128(_mm_set1_ps(lo), _mm_set1_ps(hi)); }
[[MRN3D_AVX2]] inline Starts startsOf(const RowStart& lo, const RowStart& hi) {
    return {halves(lo.depth, hi.depth), halves(lo.r, hi.r), halves(lo.g, hi.g), halves(lo.b, hi.b),
            halves(lo.a, hi.a),         halves(lo.w, hi.w), halves(lo.u, hi.u), halves(lo.v, hi.v)};
}

// A colour component as a weight, clamped to 0 .. 256 before the conversion,
// as toWeight does (not a number: 0).
[[MRN3D_AVX2]] inline __m256i weight(__m256 base, float step, __m256 d) {
    const __m256 c = _mm256_add_ps(base, _mm256_mul_ps(_mm256_set1_ps(step), d));
    const __m256 w = _mm256_add_ps(_mm256_mul_ps(c, _mm256_set1_ps(256.0f)), _mm256_set1_ps(0.5f));
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(w, _mm256_setzero_ps()), _mm256_set1_ps(256.0f)));
}

// a - floor(a), 0 for what is not a number or lies far out (where every
// float is a whole number already; the difference of infinities is no number).
[[MRN3D_AVX2]] inline __m256 fraction(__m256 a) {
    const __m256 f = _mm256_sub_ps(a, _mm256_round_ps(a, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
    return _mm256_and_ps(f, _mm256_cmp_ps(f, _mm256_set1_ps(1.0f), _CMP_LT_OQ));
}

// A texel column or row -1 .. size - 1; anything else counts as -1, as texelQuad has it.
[[MRN3D_AVX2]] inline __m256i clampTexel(__m256i i, int size) {
    const __m256i out = _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(-1), i),
                                        _mm256_cmpgt_epi32(i, _mm256_set1_epi32(size - 1)));
    return _mm256_or_si256(out, i);
}

// Weights per pixel spread over its four 16-bit lanes: pixels 0, 1 | 4, 5 (lo)
// and 2, 3 | 6, 7 (hi), as the colours lie.
[[MRN3D_AVX2]] inline void spread(__m256i w, __m256i& lo, __m256i& hi) {
    lo = _mm256_shuffle_epi8(w, _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1,
                                                 4, 5, 4, 5, 4, 5, 4, 5));
    hi = _mm256_shuffle_epi8(w, _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8,
                                                 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
}

// (a * (256 - w) + b * w + 128) >> 8 in 16-bit lanes, given w * 128: the same
// as a + ((b - a) * w + 128) >> 8, which the rounding high multiply gives at once.
[[MRN3D_AVX2]] inline __m256i lerp(__m256i a, __m256i b, __m256i w128) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), w128));
}

// The 2 x 2 texels of pixels K (low half) and K + 4 (high half), one load
// each, and of each row the two texels blended by the pixel's weight in wx:
// per pixel its top blend and its bottom one, 16-bit lanes.
template <int K>
[[MRN3D_AVX2]] inline __m256i acrossRows(const TextureView& tex, const std::int32_t* at, __m256i wx) {
    const __m256i texels =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tex.quads + at[K]))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(tex.quads + at[K + 4])), 1);
    const __m256i zero = _mm256_setzero_si256();
    constexpr char a = 4 * K, b = 4 * K + 1;
    const __m256i w = _mm256_shuffle_epi8(wx, _mm256_setr_epi8(a, b, a, b, a, b, a, b, a, b, a, b, a, b, a, b, a, b, a, b,
                                                              a, b, a, b, a, b, a, b, a, b, a, b));
    return lerp(_mm256_unpacklo_epi8(texels, zero), _mm256_unpackhi_epi8(texels, zero), w);
}

// The bilinear texels of eight pixels as 16-bit lanes, laid out like the colours.
[[MRN3D_AVX2]] inline void sample(const Starts& s, const Steps& k, const TextureView& tex, __m256 d, __m256i& lo,
                                  __m256i& hi) {
    const __m256 w = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_add_ps(s.w, _mm256_mul_ps(_mm256_set1_ps(k.w), d)));
    const __m256 u = _mm256_mul_ps(_mm256_add_ps(s.u, _mm256_mul_ps(_mm256_set1_ps(k.u), d)), w);
    const __m256 v = _mm256_mul_ps(_mm256_add_ps(s.v, _mm256_mul_ps(_mm256_set1_ps(k.v), d)), w);
    const __m256i half = _mm256_set1_epi32(128);
    const __m256i fx =
        _mm256_sub_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(fraction(u), _mm256_set1_ps(tex.fwidth * 256.0f))), half);
    const __m256i fy =
        _mm256_sub_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(fraction(v), _mm256_set1_ps(tex.fheight * 256.0f))), half);
    const __m256i x0 = clampTexel(_mm256_srai_epi32(fx, 8), tex.width);
    const __m256i y0 = clampTexel(_mm256_srai_epi32(fy, 8), tex.height);
    alignas(32) std::int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                       _mm256_add_epi32(_mm256_mullo_epi32(y0, _mm256_set1_epi32(tex.pitch)), x0));
    // The low eight bits of the positions weigh the texels, here times 128.
    const __m256i mask8 = _mm256_set1_epi32(255);
    const __m256i wx = _mm256_slli_epi32(_mm256_and_si256(fx, mask8), 7);
    __m256i wyLo, wyHi;
    spread(_mm256_slli_epi32(_mm256_and_si256(fy, mask8), 7), wyLo, wyHi);
    const __m256i r0 = acrossRows<0>(tex, at, wx), r1 = acrossRows<1>(tex, at, wx);
    const __m256i r2 = acrossRows<2>(tex, at, wx), r3 = acrossRows<3>(tex, at, wx);
    lo = lerp(_mm256_unpacklo_epi64(r0, r1), _mm256_unpackhi_epi64(r0, r1), wyLo);
    hi = lerp(_mm256_unpacklo_epi64(r2, r3), _mm256_unpackhi_epi64(r2, r3), wyHi);
}

// Where a group's pixels lie: eight neighbours of one row (Partial: a group at
// the span's end, read and written only in its lanes, as the pixels after the
// span may belong to a tile another thread draws), or four of each of two rows.
template <bool Partial>
struct OneRow {
    std::uint32_t* row;  // at the group's first pixel
    float* drow;
    [[MRN3D_AVX2]] __m256 depths(__m256i lanes) const {
        return Partial ? _mm256_maskload_ps(drow, lanes) : _mm256_loadu_ps(drow);
    }
    [[MRN3D_AVX2]] __m256i colors(__m256i lanes) const {
        return Partial ? _mm256_maskload_epi32(reinterpret_cast<const int*>(row), lanes)
                       : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
    }
    template <bool WithDepth>
    [[MRN3D_AVX2]] void write(__m256i out, __m256 depth, __m256 pass) const {
        const __m256i lanes = _mm256_castps_si256(pass);
        auto* at = reinterpret_cast<__m256i*>(row);
        if constexpr (Partial) {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(row), lanes, out);
            if constexpr (WithDepth) _mm256_maskstore_ps(drow, lanes, depth);
        } else {
            _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_loadu_si256(at), out, lanes));
            if constexpr (WithDepth) _mm256_storeu_ps(drow, _mm256_blendv_ps(_mm256_loadu_ps(drow), depth, pass));
        }
    }
};
struct TwoRows {
    std::uint32_t* row[2];  // at each row's first pixel
    float* drow[2];
    [[MRN3D_AVX2]] __m256 depths(__m256i lanes) const {
        return _mm256_setr_m128(_mm_maskload_ps(drow[0], _mm256_castsi256_si128(lanes)),
                                _mm_maskload_ps(drow[1], _mm256_extracti128_si256(lanes, 1)));
    }
    [[MRN3D_AVX2]] __m256i colors(__m256i lanes) const {
        return _mm256_setr_m128i(_mm_maskload_epi32(reinterpret_cast<const int*>(row[0]), _mm256_castsi256_si128(lanes)),
                                 _mm_maskload_epi32(reinterpret_cast<const int*>(row[1]), _mm256_extracti128_si256(lanes, 1)));
    }
    template <bool WithDepth>
    [[MRN3D_AVX2]] void write(__m256i out, __m256 depth, __m256 pass) const {
        const __m256i lanes = _mm256_castps_si256(pass);
        const __m128i lo = _mm256_castsi256_si128(lanes), hi = _mm256_extracti128_si256(lanes, 1);
        _mm_maskstore_epi32(reinterpret_cast<int*>(row[0]), lo, _mm256_castsi256_si128(out));
        _mm_maskstore_epi32(reinterpret_cast<int*>(row[1]), hi, _mm256_extracti128_si256(out, 1));
        if constexpr (WithDepth) {
            _mm_maskstore_ps(drow[0], lo, _mm256_castps256_ps128(depth));
            _mm_maskstore_ps(drow[1], hi, _mm256_extractf128_ps(depth, 1));
        }
    }
};

// The eight pixels of a group, those in `pass` written.
template <bool Textured, bool Blend, class Target>
[[MRN3D_AVX2]] inline void shadeEight(const Starts& s, const Steps& k, const TextureView& tex, __m256 d, __m256 depths,
                                      __m256 pass, const Target& at) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(256);
    const __m256i bg = _mm256_packs_epi32(weight(s.b, k.b, d), weight(s.g, k.g, d));
    const __m256i r0 = _mm256_packs_epi32(weight(s.r, k.r, d), zero);
    const __m256i bgi = _mm256_unpacklo_epi16(bg, _mm256_srli_si256(bg, 8));
    const __m256i ri = _mm256_unpacklo_epi16(r0, zero);
    const __m256i colLo = _mm256_unpacklo_epi32(bgi, ri), colHi = _mm256_unpackhi_epi32(bgi, ri);

    __m256i texLo = _mm256_set1_epi16(255), texHi = texLo;
    if constexpr (Textured) sample(s, k, tex, d, texLo, texHi);
    const __m256i half = _mm256_set1_epi16(128);
    __m256i outLo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(texLo, colLo), half), 8);
    __m256i outHi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(texHi, colHi), half), 8);
    if constexpr (Blend) {
        const __m256i old = at.colors(_mm256_castps_si256(pass));
        __m256i aLo, aHi;
        spread(weight(s.a, k.a, d), aLo, aHi);
        const __m256i dstLo = _mm256_unpacklo_epi8(old, zero), dstHi = _mm256_unpackhi_epi8(old, zero);
        outLo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(outLo, aLo),
                                                                    _mm256_mullo_epi16(dstLo, _mm256_sub_epi16(full, aLo))),
                                                   half),
                                  8);
        outHi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(outHi, aHi),
                                                                    _mm256_mullo_epi16(dstHi, _mm256_sub_epi16(full, aHi))),
                                                   half),
                                  8);
    }
    const __m256i out = _mm256_or_si256(_mm256_packus_epi16(outLo, outHi), _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    at.template write<!Blend>(out, depths, pass);
}

// The whole span, eight pixels at a time; a short group at its end masked.
template <bool Textured, bool Blend>
[[gnu::target("avx2")]] int shadeSpan(const RowStart& s, const Steps& k, const TextureView& tex, int x, int x1,
                                      std::uint32_t* row, float* drow) {
    const Starts starts = startsOf(s, s);
    const __m256 slope = _mm256_set1_ps(k.depth);
    const __m256 laneOffsets = _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i laneNumbers = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    for (; x <= x1; x += 8) {
        const __m256 d = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x - s.x0)), laneOffsets);
        const __m256 depths = _mm256_add_ps(starts.depth, _mm256_mul_ps(slope, d));
        if (x + 7 <= x1) {
            const OneRow<false> at{row + x, drow + x};
            const __m256 pass = _mm256_cmp_ps(depths, at.depths(_mm256_setzero_si256()), _CMP_GT_OQ);
            if (_mm256_movemask_ps(pass) != 0) shadeEight<Textured, Blend>(starts, k, tex, d, depths, pass, at);
        } else {
            const OneRow<true> at{row + x, drow + x};
            const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(x1 - x + 1), laneNumbers);
            const __m256 pass = _mm256_and_ps(_mm256_cmp_ps(depths, at.depths(inside), _CMP_GT_OQ), _mm256_castsi256_ps(inside));
            if (_mm256_movemask_ps(pass) != 0) shadeEight<Textured, Blend>(starts, k, tex, d, depths, pass, at);
        }
    }
    return x1 + 1;
}

// Two rows' short spans in one group: four lanes each.
template <bool Textured, bool Blend>
[[gnu::target("avx2")]] void shadeTwo(const RowStart& a, const SpanAt& sa, const RowStart& b, const SpanAt& sb,
                                      const Steps& k, const TextureView& tex) {
    const Starts starts = startsOf(a, b);
    const __m256 laneOffsets = _mm256_set_ps(3, 2, 1, 0, 3, 2, 1, 0);
    const __m256i laneNumbers = _mm256_set_epi32(3, 2, 1, 0, 3, 2, 1, 0);
    const __m256 d = _mm256_add_ps(halves(static_cast<float>(sa.x - a.x0), static_cast<float>(sb.x - b.x0)), laneOffsets);
    const __m256 depths = _mm256_add_ps(starts.depth, _mm256_mul_ps(_mm256_set1_ps(k.depth), d));
    const TwoRows at{{sa.row + sa.x, sb.row + sb.x}, {sa.drow + sa.x, sb.drow + sb.x}};
    const __m256i inside = _mm256_cmpgt_epi32(
        _mm256_setr_m128i(_mm_set1_epi32(sa.x1 - sa.x + 1), _mm_set1_epi32(sb.x1 - sb.x + 1)), laneNumbers);
    const __m256 pass = _mm256_and_ps(_mm256_cmp_ps(depths, at.depths(inside), _CMP_GT_OQ), _mm256_castsi256_ps(inside));
    if (_mm256_movemask_ps(pass) != 0) shadeEight<Textured, Blend>(starts, k, tex, d, depths, pass, at);
}

#undef MRN3D_AVX2

}  // namespace

SpanShader eightLaneShader(bool textured, bool blend) {
    if (textured) return blend ? shadeSpan<true, true> : shadeSpan<true, false>;
    return blend ? shadeSpan<false, true> : shadeSpan<false, false>;
}
PairShader eightLanePairShader(bool textured, bool blend) {
    if (textured) return blend ? shadeTwo<true, true> : shadeTwo<true, false>;
    return blend ? shadeTwo<false, true> : shadeTwo<false, false>;
}
#else
SpanShader eightLaneShader(bool, bool) { return nullptr; }
PairShader eightLanePairShader(bool, bool) { return nullptr; }
#endif

}  // namespace rm::raster
