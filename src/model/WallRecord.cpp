/*
 * Gathers one table record and its storey's levels into a WallRecord.
 */
#include "model/WallRecord.h"

#include "model/Units.h"
#include "shell/Shared.h"

namespace model {

WallRecord readWallRecord(int s, int n) {
    const Shared& sh = shared();
    const auto f = [&](int field) { return sh.KabeTbl(field, s, n); };
    const float half = wallHalf();
    // Values are matched to the struct's fields by position, so both orders must change together.
    // Dividing by 10.0f keeps the fraction: 15 gives 1.5.
    return {tenths(storeyHeightMm(s)),
            kaiBase(s),
            half,
            half - 0.5,
            f(1) / 10.0f,
            f(2) / 10.0f,
            f(3) / 10.0f,
            f(4) / 10.0f,
            f(6),
            f(7),
            f(8)};
}

}  // namespace model
