#include "model/WallChains.h"

#include <algorithm>
#include <array>
#include <vector>

#include "elements/ElementMesh.h"
#include "elements/Fittings.h"
#include "elements/WallBoxes.h"
#include "model/Assembly.h"
#include "model/GlazedFitting.h"
#include "model/Units.h"
#include "model/WallAboveHead.h"
#include "model/WallPieces.h"
#include "platform/vb/Table.h"
#include "shell/ChainMembers.h"
#include "shell/Codes.h"
#include "shell/Helpers.h"
#include "shell/Shared.h"

namespace model {

namespace {

using vb::Integer;

struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A chain as collected: record numbers in slots 0 .. ChainLast (11 slots, a
// twelfth entry is the subscript error) and its outline points.
struct KabeChain {
    vb::Table<Integer, 1> ChainList{{0, 10}};
    int ChainLast = 0;
    std::array<Point, 12> ChainPts{};
    Integer ChainOpenHeight = 0;
    Integer ChainHeadHeight = 0;
};

Point endOf(int kai, int j, int fx, int fy) {
    const Shared& s = shared();
    return {s.KabeTbl(fx, kai, j) / 10.0f, -(s.KabeTbl(fy, kai, j) / 10.0f)};
}

bool isListed(const KabeChain& c, int j) {
    for (int k = 1; k <= c.ChainLast; ++k)
        if (c.ChainList(k) == j) return true;
    return false;
}

// Joins the members end to end from the head, pass after pass over the table
// in order, until a pass adds none or the chain closes; within a pass each
// member found moves the end on, and the search goes on after it. The members
// with an end at the chain's end come from the storey's index, in table order.
KabeChain collect(ChainMembers& members, int kai, int headIndex) {
    const Shared& s = shared();
    KabeChain c;
    c.ChainList(0) = static_cast<Integer>(headIndex);
    const Point start = c.ChainPts[0] = endOf(kai, headIndex, 1, 2);
    Point end = c.ChainPts[1] = endOf(kai, headIndex, 3, 4);
    bool again = true;
    while (again) {
        again = false;
        for (int j = members.next(s, kai, end.x, end.y, 1); j != 0; j = members.next(s, kai, end.x, end.y, j + 1)) {
            if (j == headIndex || j == c.ChainList(c.ChainLast)) continue;
            const Point p = endOf(kai, j, 1, 2), q = endOf(kai, j, 3, 4);
            // A member already listed: the outline came back to one of its inner
            // points or lists a record twice. The chain ends before it repeats.
            if (isListed(c, j)) return c;
            end = end == p ? q : p;
            ++c.ChainLast;
            c.ChainList(c.ChainLast) = static_cast<Integer>(j);
            c.ChainPts[static_cast<std::size_t>(c.ChainLast + 1)] = end;
            c.ChainOpenHeight = std::max(c.ChainOpenHeight, s.KabeTbl(7, kai, j));
            c.ChainHeadHeight = std::max(c.ChainHeadHeight, s.KabeTbl(8, kai, j));
            if (!(end == start)) again = true;
        }
    }
    return c;
}

// The chain's shared values for building its entries.
struct ChainLevels {
    Integer O, H;  // sill-to-head height and head height, mm
    Integer Lv;    // storey floor level, mm
    double t;      // half wall thickness, tenth units
};

double m(double mm) { return tenths(mm) / 10; }

void buildPanel(Assembly& a, const WallRecord& r, const ChainLevels& l) {
    const Box box = lineBox(r, m(l.O) - l.t / 15, l.t / 15);
    colouredBox(a, box, 3, r.PX1 / 10, r.KaiBase / 10 + m(l.H - l.O / 2.0), r.PY2 / 10, *a.FitMesh);
}

void cutForChain(WallRecord& r, const ChainLevels& l) {
    LineCut(r.PX1, r.PY1, r.PX2, r.PY2, static_cast<vb::Single>(l.t / 4));
}

void buildSliding(Assembly& a, WallRecord& r, const ChainLevels& l) {
    cutForChain(r, l);
    Hiki(a.b, 0, r.PX1, r.PX2, r.PY1, r.PY2, l.O, vb::add16(l.H, l.Lv), FitCode::sashCount(r.FitSpec), r.WallHalf,
         r.FitSpec);
    a.groupToFit();
}

void buildGlazed(Assembly& a, WallRecord& r, const ChainLevels& l) {
    cutForChain(r, l);
    r.HeadHeight = l.H;
    r.OpenHeight = l.O;
    buildFrame(a, r, 0, false);
    buildPane(a, r, 0);
}

// A low-wall entry: roof-clipped wall above the head line, solid wall below the sill line.
void buildLowWallEntry(Assembly& a, WallRecord& r, const ChainLevels& l) {
    buildWallAboveHead(
        a, r, l.H, [&] { return tenths(vb::sub16(storeyHeightMm(shared().Kai), l.H)); }, 2 * r.BarHalf);
    const Integer open = vb::abs16(l.O);
    if (open >= l.H) return;
    const double C = tenths(vb::sub16(l.H, open));
    if (wallMode()) {
        level(a, r, C, r.KaiBase / 10 + C / 20);
        return;
    }
    const double half = l.t / 10 - 0.05;
    colouredBox(a, lineBox(r, l.t / 5 - 0.1, half), 4, r.PX1 / 10, r.KaiBase / 10 + C / 10 - half, r.PY2 / 10,
                *a.StructMesh);
}

// One level slab through the outline points: two layers, each a two-sided face.
void buildOutlineSlab(Assembly& a, const KabeChain& c, int n, float first, float second) {
    elements::newElementMesh(a.b);
    rm::MeshBuilder& slab = *a.b.MBuild;
    for (float y : {first, second})
        for (int k = 0; k < n; ++k) {
            const Point& p = c.ChainPts[static_cast<std::size_t>(k)];
            slab.addVertex(p.x / 10 - a.b.OrgX, y, p.y / 10 - a.b.OrgZ);
        }
    for (int layer = 0; layer < 2; ++layer) {
        std::vector<std::int32_t> corners;
        for (int k = 0; k < n; ++k) corners.push_back(layer * n + k);
        a.dx.AddFace2(a.b.MBuild, corners);
    }
    slab.setColorRGB(0.8f, 0.6f, 0.0f);
    a.toStruct();
}

// The boards along the outline, closing from the last point to the first, at height y.
void buildRim(Assembly& a, const KabeChain& c, int n, double t, double y) {
    for (int k = 0; k < n; ++k) {
        const Point& p = c.ChainPts[static_cast<std::size_t>(k)];
        const Point& q = c.ChainPts[static_cast<std::size_t>((k + 1) % n)];
        Sikaku(a.b, p.x / 10, q.x / 10, p.y / 10, q.y / 10, 0.2f, static_cast<float>(t / 20));
        a.b.MBuild->setColorRGB(0.8f, 0.6f, 0.0f);
        a.place(p.x / 10, static_cast<float>(y), q.y / 10);
        a.toFit();
    }
}

void buildClosingPieces(Assembly& a, KabeChain& c, const ChainLevels& l, double kaiBase) {
    const double yH = m(vb::add16(l.H, l.Lv));
    const double yS = m(vb::add16(vb::sub16(l.H, l.O), l.Lv));
    if (c.ChainPts[static_cast<std::size_t>(c.ChainLast + 1)] == c.ChainPts[0]) --c.ChainLast;
    const int n = c.ChainLast + 2;
    buildRim(a, c, n, l.t, kaiBase / 10 + m(l.H));
    buildRim(a, c, n, l.t, kaiBase / 10 + m(vb::sub16(l.H, l.O)));
    buildOutlineSlab(a, c, n, static_cast<float>(yH + 0.1), static_cast<float>(yH - 0.1));
    buildOutlineSlab(a, c, n, static_cast<float>(yS), static_cast<float>(yS + 0.2));
}

}  // namespace

void buildWallChain(Assembly& a, const WallRecord& head) {
    const Shared& s = shared();
    const int kai = s.Kai;
    KabeChain c = collect(a.b.chainMembers(), kai, s.ElmNo);
    const ChainLevels l{c.ChainOpenHeight, c.ChainHeadHeight, floorLevelMm(kai), head.WallHalf};
    const bool fittings = s.SetVal(11) == 1;
    for (int k = 0; k <= c.ChainLast; ++k) {
        const int j = c.ChainList(k);
        WallRecord r = head;
        const Point p = endOf(kai, j, 1, 2), q = endOf(kai, j, 3, 4);
        r.PX1 = p.x;
        r.PY1 = p.y;
        r.PX2 = q.x;
        r.PY2 = q.y;
        switch (KabeKind::of(s.KabeTbl(5, kai, j))) {
            case KabeKind::Wall:
                if (fittings) buildPanel(a, r, l);
                break;
            case KabeKind::HikiFitting:
                if (fittings) buildSliding(a, r, l);
                break;
            case KabeKind::DoorWindow:
            case KabeKind::Fix:
                if (fittings) buildGlazed(a, r, l);
                break;
            case KabeKind::LowWall: buildLowWallEntry(a, r, l); break;
            default: break;
        }
    }
    if (c.ChainLast > 1 && fittings) buildClosingPieces(a, c, l, head.KaiBase);
}

}  // namespace model
