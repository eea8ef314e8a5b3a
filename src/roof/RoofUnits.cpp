/*
 * Scales plan coordinates and height codes to the whole numbers of the roof tables; plan x 25
 * becomes 2 and 35 becomes 4.
 */
#include "roof/RoofUnits.h"

#include "shell/Shared.h"

namespace roof {

vb::Integer roofX(vb::Integer planX) { return vb::cint(planX / 10.0); }

vb::Integer roofY(vb::Integer planY) { return vb::cint(vb::neg16(planY) / 10.0); }

vb::Integer roofHeight(vb::Integer heightCode) {
    // With ModuleLen 1000, code 5190 gives 960 × 1000 / 960 = 1000 mm; higher codes mean lower
    // points.
    const double factor = shared().ModuleLen / 960.0;
    return vb::cint(factor * vb::sub16(6150, heightCode));
}

namespace {
// xField is the first of three consecutive fields: x, y and height code.
RoofPoint roofLineEndAt(int n, int xField) {
    const Shared& s = shared();
    return {roofX(s.YaneDataTbl(xField, n)), roofY(s.YaneDataTbl(xField + 1, n)),
            roofHeight(s.YaneDataTbl(xField + 2, n))};
}
}  // namespace

RoofPoint roofLineStart(int n) { return roofLineEndAt(n, 1); }
RoofPoint roofLineEnd(int n) { return roofLineEndAt(n, 4); }

}  // namespace roof
