/*
 * Chooses shaders by lane count; Lanes::Eight may be passed on only when widestLanes answered it,
 * since those shaders execute AVX2 instructions that other processors lack.
 */
#include "platform/rm/raster/SpanShading.h"

namespace rm::raster {

Lanes widestLanes() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx2")) return Lanes::Eight;
#endif
    return Lanes::Four;
}

SpanShader spanShader(Lanes lanes, bool textured, bool blend) {
    return lanes == Lanes::Eight ? eightLaneShader(textured, blend) : fourLaneShader(textured, blend);
}

PairShader pairShader(Lanes lanes, bool textured, bool blend) {
    return lanes == Lanes::Eight ? eightLanePairShader(textured, blend) : nullptr;
}

}  // namespace rm::raster
