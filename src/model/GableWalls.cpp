#include "model/GableWalls.h"

#include <algorithm>
#include <utility>

#include "elements/ElementMesh.h"
#include "elements/RoomTest.h"
#include "elements/WallBoxes.h"
#include "model/Assembly.h"
#include "model/SurfaceFinish.h"
#include "model/Units.h"
#include "roof/RoofHeightQueries.h"
#include "roof/WallCrossing.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

using vb::Single;

struct Stretch {
    Single x1, y1, x2, y2;
};

double number(const vb::Value& v) { return v.isEmpty() ? 0.0 : v.toDouble(); }

// The roof over a point of the edge, leaving the edge itself out; mm above the ground.
double roofOver(RoofIndex& roofs, Single x, Single y, Single xb, Single yb, Single atLeast, int edge) {
    return number(roof::YchkLineXo(x, y, 0, xb, yb, atLeast, static_cast<vb::Integer>(edge), &roofs));
}

// The storey's exterior wall picture, or the wall colour.
void finishGable(Assembly& a) {
    const Shared& s = shared();
    rm::MeshBuilder& m = *a.b.MBuild;
    const int slot = s.Kai - 1;
    auto texture = finishTexture(a.b, s.TexOn(slot) == 1, s.TexName(slot));
    if (!texture) {
        elements::colourRow(m, 3);
        return;
    }
    m.setTexture(texture);
    // Vertical pairs of one corner.
    const int pairs[4][2] = {{7, 3}, {2, 6}, {4, 0}, {1, 5}};
    wallTextureCoordinates(m, pairs);
}

// Sikaku2 stands its first height at the smaller-x end along x and at the
// larger-z end along z (the table's y is the scene's z): on a line drawn the
// other way the roof heights are exchanged, so that each stands at the end it
// was measured at.
bool drawnAgainstTheAxis(const Stretch& st) {
    return st.y1 == st.y2 ? st.x2 < st.x1 : st.x1 == st.x2 && st.y1 < st.y2;
}

void buildPiece(Assembly& a, const Stretch& st, double lo, double r1, double r2, double limit) {
    const Shared& s = shared();
    if (drawnAgainstTheAxis(st)) std::swap(r1, r2);
    double H1 = tenths(r1 - lo + 60), H2 = tenths(r2 - lo + 60);
    if (s.SetVal(15) == 0) {
        H1 = std::min(H1, limit);
        H2 = std::min(H2, limit);
    }
    float h1 = static_cast<float>(H1 / 10), h2 = static_cast<float>(H2 / 10);
    Sikaku2(a.b, st.x1 / 10, st.x2 / 10, st.y1 / 10, st.y2 / 10, h1, h2, wallHalf() / 10);
    a.place(st.x1 / 10, static_cast<float>(tenths(lo - 60) / 10), st.y2 / 10);
    finishGable(a);
    a.toStruct();
}

// Works the edge from its far end towards its start, one stretch per roof crossing.
void buildEdge(Assembly& a, int edge, Stretch st, double lo, double hi) {
    const Shared& s = shared();
    const int kai = s.Kai;
    const double limit = kai == 1 ? tenths(lo) : tenths(lo - s.KaiTaka(kai + 1));
    for (;;) {
        const Single startX = st.x1, startY = st.y1;
        Single p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        roof::Hpxy(st.x1, st.y1, st.x2, st.y2, p1x, p1y, p2x, p2y);
        if (roofOver(a.b.roofs(), st.x1, st.y1, p1x, p1y, static_cast<Single>(lo), edge) == 0 &&
            roofOver(a.b.roofs(), st.x2, st.y2, p2x, p2y, static_cast<Single>(hi), edge) == 0)
            return;
        Single xo = 0, yo = 0, xn = 0, yn = 0;
        const bool crossing = roof::YchkLineTo(st.x1, st.y1, st.x2, st.y2, xo, yo, xn, yn).toInteger() == 1;
        if (crossing) {
            st.x1 = xn;
            st.y1 = yn;
        }
        roof::Hpxy(st.x1, st.y1, st.x2, st.y2, p1x, p1y, p2x, p2y);
        const Single mx = (st.x1 + st.x2) / 2, my = (st.y1 + st.y2) / 2;
        double r1 = roofOver(a.b.roofs(), st.x1, st.y1, p1x, p1y, static_cast<Single>(lo), edge);
        double rm = roofOver(a.b.roofs(), mx, my, mx, my, static_cast<Single>((lo + hi) / 2), edge);
        double r2 = roofOver(a.b.roofs(), st.x2, st.y2, p2x, p2y, static_cast<Single>(hi), edge);
        if (HYchk(st.x1, st.y1) == 0 && HYchk(st.x2, st.y2) == 0) r1 = r2 = rm = 0;
        if (r1 != 0 && r2 != 0 && rm != 0) buildPiece(a, st, lo, r1, r2, limit);
        if (!crossing) return;
        st = {startX, startY, xo, yo};
    }
}

}  // namespace

void buildGableWalls(Assembly& a) {
    Shared& s = shared();
    const int kai = s.Kai;
    const int edges = s.YaneLineCnt(kai);
    if (edges < 2 || s.SetVal(13) == 0) return;
    for (int e = 1; e <= edges; ++e) {
        s.ElmNo = static_cast<vb::Integer>(e);
        const auto f = [&](int field) { return s.YaneLineTbl(kai, field, e); };
        const vb::Integer type = f(7);
        if (type != YaneEdgeType::Height && type != YaneEdgeType::WallUnder) continue;
        if (type == YaneEdgeType::Height && f(3) != f(6)) continue;
        const double lo = type == YaneEdgeType::WallUnder ? std::min(f(3), f(6)) : f(3);
        const double hi = type == YaneEdgeType::WallUnder ? std::max(f(3), f(6)) : f(3);
        buildEdge(a, e,
                  {static_cast<Single>(f(1)), static_cast<Single>(f(2)), static_cast<Single>(f(4)),
                   static_cast<Single>(f(5))},
                  lo, hi);
    }
}

}  // namespace model
