/*
 * Converts stored millimetres to model units and derives storey levels from KaiTaka, using the
 * shared ModuleLen at each call.
 */
#include "model/Units.h"

#include "shell/Shared.h"

namespace model {

double tenths(double mm) { return mm * (96.0 / shared().ModuleLen); }

double textureRepeat() { return 9600.0 / shared().ModuleLen; }

vb::Integer storeyHeightMm(int s) {
    const Shared& sh = shared();
    return s == 1 ? sh.KaiTaka(2) : vb::sub16(sh.KaiTaka(s + 1), sh.KaiTaka(s));
}

vb::Integer floorLevelMm(int s) {
    const Shared& sh = shared();
    // Levels above storey 1 count from the storey-1 floor, so KaiTaka(1) is added: 500 + 2900
    // gives 3400.
    return s == 1 ? sh.KaiTaka(1) : vb::add16(sh.KaiTaka(1), sh.KaiTaka(s));
}

double kaiBase(int s) { return tenths(floorLevelMm(s)); }

float wallHalf() { return static_cast<float>(tenths(shared().KaiTaka(8) * 0.5)); }

std::string storeyText(int s, const char* text) { return std::to_string(s) + text; }

}  // namespace model
