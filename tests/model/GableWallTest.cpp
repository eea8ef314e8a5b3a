#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "ModelTestSupport.h"
#include "PlanSketch.h"
#include "SamplePlans.h"
#include "platform/rm/Frame.h"
#include "plans/SampleKinds.h"
#include "roof/RoofHeightQueries.h"
#include "roof/WallCrossing.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;
using namespace appdir;
using namespace appdir::sample;

constexpr int House = 3;  // modules on each side
// The gable lines run this far inside the end walls, so that their ends fall in the room.
const double In = 10.0 / ModuleUnits;

int wallTopOf(const fixtures::Plan& plan, int storey) {
    return plan.foundHeight + plan.beamHeights[static_cast<std::size_t>(storey - 1)];
}

struct GableLine {
    RoofPoint a, b;
};

// A square house of one room on storey `storey` under a lean-to roof that
// rises from the south eave to the north (or from the east eave to the west),
// with the given gable lines.
fixtures::Plan leanToHouse(int storey, const std::vector<GableLine>& gables, bool risesWest = false) {
    fixtures::Plan plan;
    plan.storeys.resize(static_cast<std::size_t>(storey));
    StoreySketch f(plan.storeys.back(), Origin);
    f.room(0, 0, House, House, Living);
    f.wallLine(0, 0, House, 0);
    f.wallLine(House, 0, House, House);
    f.wallLine(0, House, House, House);
    f.wallLine(0, 0, 0, House);
    const int top = wallTopOf(plan, storey);
    const Pitch pitch{top + RoofAboveWallTop, 0.4, plan.moduleLen};
    const double o = Overhang;
    RoofSketch roof(plan, static_cast<Int16>(storey), Origin);
    const int high = pitch.at(House + o), low = pitch.at(-o);
    if (risesWest)
        roof.face({{-o, -o, high}, {House + o, -o, low}, {House + o, House + o, low}, {-o, House + o, high}},
                  {Verge, Eave, Verge, Ridge});
    else
        roof.face({{-o, -o, high}, {House + o, -o, high}, {House + o, House + o, low}, {-o, House + o, low}},
                  {Ridge, Verge, Eave, Verge});
    for (const GableLine& g : gables) roof.line(g.a, g.b, GableWall);
    return plan;
}

// Scene units of a height in millimetres (both plans have a module of 1820 mm).
double scene(double mm) { return mm * 96 / 1820 / 10; }

// What the gable pass adds to the structure: the plan is built once without
// its gable lines and once with them; the second structure must start with
// the whole first one.
struct Gables {
    std::vector<rm::Vector> vertices;
    std::vector<rm::TextureCoordinates> uv;
    std::vector<rm::FaceRecord> faces;
};

struct RoofEdge {
    float x1, y1, z1, x2, y2, z2;
    int type;
};

RoofEdge roofEdge(int storey, int e) {
    const auto f = [&](int field) { return static_cast<float>(shared().YaneLineTbl(storey, field, e)); };
    return {f(1), f(2), f(3), f(4), f(5), f(6), static_cast<int>(f(7))};
}

std::vector<RoofEdge> wallUnderEdges(int storey) {
    std::vector<RoofEdge> edges;
    for (int e = 1; e <= shared().YaneLineCnt(storey); ++e)
        if (roofEdge(storey, e).type == YaneEdgeType::WallUnder) edges.push_back(roofEdge(storey, e));
    return edges;
}

// The roof over a point of a gable edge as the gable pass asks for it (storey Kai, edge e left out).
double roofOver(int storey, float x, float y, float xb, float yb, float atLeast, int e) {
    shared().Kai = static_cast<vb::Integer>(storey);
    const vb::Value r = roof::YchkLineXo(x, y, 0, xb, yb, atLeast, static_cast<vb::Integer>(e));
    return r.isEmpty() ? 0.0 : r.toDouble();
}

struct Piece {
    float x1, y1, x2, y2;
};

struct PieceRoof {
    double r1, rm, r2;
};

PieceRoof roofOverPiece(int storey, const Piece& p, double lo, double hi, int e) {
    vb::Single p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    roof::Hpxy(p.x1, p.y1, p.x2, p.y2, p1x, p1y, p2x, p2y);
    const float mx = (p.x1 + p.x2) / 2, my = (p.y1 + p.y2) / 2;
    return {roofOver(storey, p.x1, p.y1, p1x, p1y, static_cast<float>(lo), e),
            roofOver(storey, mx, my, mx, my, static_cast<float>((lo + hi) / 2), e),
            roofOver(storey, p.x2, p.y2, p2x, p2y, static_cast<float>(hi), e)};
}

// Checks the sloped box of eight vertices at `first`: level base 60 mm below the
// edge's lower height, tops h1 and h2 millimetres above that base at the
// piece's two ends, the higher end raised and the lower end lowered by six
// times the thickness-to-length ratio as every sloped wall box is.
void expectGableBox(const Gables& g, std::size_t first, const Piece& p, double lo, double h1, double h2) {
    ASSERT_GE(g.vertices.size(), first + 8);
    const double base = scene(lo - 60);
    const double t = shared().KaiTaka(8) * 0.5 * 96 / 1820 / 10;
    const bool alongZ = p.x1 == p.x2;
    const double length = alongZ ? std::fabs(p.y2 - p.y1) / 10 : std::fabs(p.x2 - p.x1) / 10;
    double top1 = scene(h1), top2 = scene(h2);
    if (t / length < 0.1 && std::fabs(top1 - top2) > 2) {
        const double d = 6 * t / length;
        (top1 > top2 ? top1 : top2) += d;
        (top1 > top2 ? top2 : top1) -= d;
    }
    // Sorted along the line, the first two top vertices stand at the end with the smaller coordinate.
    std::vector<rm::Vector> tops(g.vertices.begin() + static_cast<long>(first),
                                 g.vertices.begin() + static_cast<long>(first) + 4);
    const auto coord = [&](const rm::Vector& v) { return alongZ ? v.z : v.x; };
    std::sort(tops.begin(), tops.end(), [&](const rm::Vector& u, const rm::Vector& v) { return coord(u) < coord(v); });
    // Scene z runs with table y, scene x with table x.
    const bool firstIsSmaller = alongZ ? p.y1 < p.y2 : p.x1 < p.x2;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(tops[static_cast<std::size_t>(i)].y, base + ((i < 2) == firstIsSmaller ? top1 : top2), 1e-3)
            << "top vertex " << i;
    for (std::size_t i = first + 4; i < first + 8; ++i) EXPECT_NEAR(g.vertices[i].y, base, 1e-4) << "bottom " << i;
}

class GableWalls : public ModelTest {
protected:
    Gables gablesOf(const fixtures::Plan& plan) {
        fixtures::Plan bare = plan;
        std::erase_if(bare.roofLines,
                      [](const fixtures::RoofLine& l) { return YaneLineKind::of(l.lineCode) == GableWall; });
        buildPlan(bare);
        const rm::MeshData before = visual(1).data();
        buildPlan(plan);
        const rm::MeshData& after = visual(1).data();
        Gables g;
        EXPECT_GE(after.vertices.size(), before.vertices.size());
        if (after.vertices.size() < before.vertices.size()) return g;
        for (std::size_t i = 0; i < before.vertices.size(); ++i) {
            EXPECT_EQ(after.vertices[i].x, before.vertices[i].x);
            EXPECT_EQ(after.vertices[i].y, before.vertices[i].y);
            EXPECT_EQ(after.vertices[i].z, before.vertices[i].z);
        }
        g.vertices.assign(after.vertices.begin() + static_cast<long>(before.vertices.size()), after.vertices.end());
        if (after.textureCoordinates.size() == after.vertices.size())
            g.uv.assign(after.textureCoordinates.begin() + static_cast<long>(before.vertices.size()),
                        after.textureCoordinates.end());
        g.faces.assign(after.faces.begin() + static_cast<long>(before.faces.size()), after.faces.end());
        return g;
    }
};

// The plan's one gable line, as the roof builder stored it, and the roof over it.
struct Edge {
    Piece line;
    double lo, hi;
    int index;
};

Edge onlyGable(int storey) {
    for (int e = 1; e <= shared().YaneLineCnt(storey); ++e) {
        const RoofEdge r = roofEdge(storey, e);
        if (r.type == YaneEdgeType::WallUnder)
            return {{r.x1, r.y1, r.x2, r.y2}, std::min(r.z1, r.z2), std::max(r.z1, r.z2), e};
    }
    ADD_FAILURE() << "no gable edge on storey " << storey;
    return {};
}

// A gable line along the west end wall, inside the room, level at the wall top.
GableLine westGable(int top) { return {{In, In, top}, {In, House - In, top}}; }

class GableOnStorey : public GableWalls, public ::testing::WithParamInterface<int> {};

// Under a lean-to roof the west gable is one sloped box from just below the
// wall top up to the roof at both ends; storey 2 stands on an empty storey 1.
TEST_P(GableOnStorey, RisesFromTheEdgeToTheRoofOverIt) {
    const int storey = GetParam();
    const fixtures::Plan plan = leanToHouse(storey, {westGable(wallTopOf(fixtures::Plan{}, storey))});
    const Gables g = gablesOf(plan);
    ASSERT_EQ(g.vertices.size(), 8u);
    EXPECT_EQ(g.faces.size(), 12u);  // six sides, each from both sides

    const Edge e = onlyGable(storey);
    EXPECT_EQ(e.lo, e.hi);
    const PieceRoof r = roofOverPiece(storey, e.line, e.lo, e.hi, e.index);
    ASSERT_GT(r.r1, r.r2);  // the north end is the higher one
    ASSERT_GT(r.r2, e.lo);
    expectGableBox(g, 0, e.line, e.lo, r.r1 - e.lo + 60, r.r2 - e.lo + 60);

    // The top is straight from end to end, so over the middle it meets the roof there too.
    float top = -1e9f, low = 1e9f;
    for (int i = 0; i < 4; ++i) top = std::max(top, g.vertices[static_cast<std::size_t>(i)].y);
    for (int i = 0; i < 4; ++i) low = std::min(low, g.vertices[static_cast<std::size_t>(i)].y);
    EXPECT_NEAR((top + low) / 2, scene(r.rm), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Storeys, GableOnStorey, ::testing::Values(1, 2));

struct LineCase {
    const char* what;
    GableLine line;  // heights relative to the wall top
    std::size_t boxes;
    bool risesWest = false;  // the roof's slope runs along x instead of y
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }
};

class GableLines : public GableWalls, public ::testing::WithParamInterface<LineCase> {};

TEST_P(GableLines, BuildOnlyWhereTheRoofIsOverBothEnds) {
    const LineCase c = GetParam();
    const int top = wallTopOf(fixtures::Plan{}, 1);
    GableLine line = c.line;
    line.a.mm += top;
    line.b.mm += top;
    const Gables g = gablesOf(leanToHouse(1, {line}, c.risesWest));
    ASSERT_EQ(g.vertices.size(), 8 * c.boxes) << c.what;
    if (c.boxes == 0) return;

    const Edge e = onlyGable(1);
    Piece piece = e.line;
    // A line running out under the eave is cut where it crosses it; only the part under the roof stands.
    vb::Single xo = 0, yo = 0, xn = 0, yn = 0;
    shared().Kai = 1;
    if (roof::YchkLineTo(piece.x1, piece.y1, piece.x2, piece.y2, xo, yo, xn, yn).toInteger() == 1)
        piece = {piece.x1, piece.y1, xo, yo};
    const PieceRoof r = roofOverPiece(1, piece, e.lo, e.hi, e.index);
    expectGableBox(g, 0, piece, e.lo, r.r1 - e.lo + 60, r.r2 - e.lo + 60);
}

const double Out = 0.1;  // modules outside the walls, still under the overhang

INSTANTIATE_TEST_SUITE_P(
    Cases, GableLines,
    ::testing::Values(LineCase{"level, in the room", {{In, In, 0}, {In, House - In, 0}}, 1},
                      // The base stays level at the lower end's height.
                      LineCase{"sloping", {{In, In, 100}, {In, House - In, 0}}, 1},
                      LineCase{"sloping the other way", {{In, In, 0}, {In, House - In, 100}}, 1},
                      // The wall fits under the roof whichever way its line was drawn.
                      LineCase{"drawn towards smaller y", {{In, House - In, 0}, {In, In, 0}}, 1},
                      LineCase{"along x", {{In, In, 0}, {House - In, In, 0}}, 1, true},
                      LineCase{"along x, drawn towards smaller x", {{House - In, In, 0}, {In, In, 0}}, 1, true},
                      // The second end only counts roofs above the edge's higher height,
                      // and the eave over it is lower than that.
                      LineCase{"sloping above the eave", {{In, In, 400}, {In, House - In, 0}}, 0},
                      LineCase{"first end outside the room", {{In, -Out, 0}, {In, House - In, 0}}, 1},
                      LineCase{"both ends outside every room", {{-Out, In, 0}, {-Out, House - In, 0}}, 0},
                      LineCase{"beyond the roof", {{-1, In, 0}, {-1, House - In, 0}}, 0},
                      LineCase{"running out past the eave", {{In, In, 0}, {In, House + 1, 0}}, 1}));

struct ModeCase {
    int drawMode;  // SetVal(13)
    std::size_t boxes;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << "drawing mode " << c.drawMode; }
};

class GableModes : public GableWalls, public ::testing::WithParamInterface<ModeCase> {};

// Only walls switched off altogether leave the gables out; pillar mode keeps them.
TEST_P(GableModes, ExceptWithWallsOff) {
    shared().SetVal(13) = GetParam().drawMode;
    const Gables g = gablesOf(leanToHouse(1, {westGable(wallTopOf(fixtures::Plan{}, 1))}));
    EXPECT_EQ(g.vertices.size(), 8 * GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Modes, GableModes, ::testing::Values(ModeCase{1, 1}, ModeCase{0, 0}, ModeCase{2, 1}));

// With the upper limit on, an end may rise at most lo - the beam height of the
// storey above the edge's base line: on storey 1 that is lo itself, which a
// gable at the wall top never reaches; on storey 2 it is the foundation height.
TEST_F(GableWalls, UpperLimitHoldsTheEndsDown) {
    for (int storey : {1, 2}) {
        SCOPED_TRACE(storey);
        const fixtures::Plan plan = leanToHouse(storey, {westGable(wallTopOf(fixtures::Plan{}, storey))});
        shared().SetVal(15) = 1;
        const Gables free = gablesOf(plan);
        shared().SetVal(15) = 0;
        const Gables held = gablesOf(plan);
        ASSERT_EQ(held.vertices.size(), 8u);

        const Edge e = onlyGable(storey);
        const double limit = storey == 1 ? e.lo : e.lo - shared().KaiTaka(storey + 1);
        const PieceRoof r = roofOverPiece(storey, e.line, e.lo, e.hi, e.index);
        const double h1 = std::min(r.r1 - e.lo + 60, limit), h2 = std::min(r.r2 - e.lo + 60, limit);
        expectGableBox(held, 0, e.line, e.lo, h1, h2);
        if (storey == 1) {
            for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(held.vertices[i].y, free.vertices[i].y);
        } else {
            EXPECT_NEAR(limit, plan.foundHeight, 2);  // the roof table keeps heights to a code step
            EXPECT_LT(h1, r.r1 - e.lo + 60);  // the high end is held down
            EXPECT_EQ(h2, r.r2 - e.lo + 60);  // the low end is not
        }
    }
}

// The sample gable house: each end gable crosses the ridge and is built in two
// pieces, the far one first, each rising to the roof on its side. The
// furniture, built after the gables, is left out.
TEST_F(GableWalls, EdgesAreCutAtTheRidge) {
    fixtures::Plan plan = sampleNamed("000001").plan;
    plan.storeys[0].symbols.clear();
    const Gables g = gablesOf(plan);
    const std::vector<RoofEdge> edges = wallUnderEdges(1);
    ASSERT_EQ(edges.size(), 2u);
    ASSERT_EQ(g.vertices.size(), 8u * 4);
    EXPECT_EQ(g.faces.size(), 12u * 4);
    std::size_t box = 0;
    for (int e = 1; e <= shared().YaneLineCnt(1); ++e) {
        const RoofEdge edge = roofEdge(1, e);
        if (edge.type != YaneEdgeType::WallUnder) continue;
        const double lo = std::min(edge.z1, edge.z2), hi = std::max(edge.z1, edge.z2);
        vb::Single xo = 0, yo = 0, xn = 0, yn = 0;
        shared().Kai = 1;
        ASSERT_EQ(roof::YchkLineTo(edge.x1, edge.y1, edge.x2, edge.y2, xo, yo, xn, yn).toInteger(), 1);
        for (const Piece& piece : {Piece{xn, yn, edge.x2, edge.y2}, Piece{edge.x1, edge.y1, xo, yo}}) {
            const PieceRoof r = roofOverPiece(1, piece, lo, hi, e);
            expectGableBox(g, 8 * box++, piece, lo, r.r1 - lo + 60, r.r2 - lo + 60);
        }
        // The two pieces meet at the ridge.
        EXPECT_NEAR(std::hypot(xn - xo, yn - yo), 2, 1e-3);
    }
}

// The storey's exterior wall picture repeats with height from the ground; a
// missing picture leaves the wall colour and the build goes on.
TEST_F(GableWalls, TakeTheStoreyWallPictureOrTheWallColour) {
    const fixtures::Plan plan = leanToHouse(1, {westGable(wallTopOf(fixtures::Plan{}, 1))});
    const Gables pictured = gablesOf(plan);
    ASSERT_EQ(pictured.uv.size(), 8u);
    for (const rm::FaceRecord& f : pictured.faces) EXPECT_TRUE(f.texture);
    const double S = 9600.0 / 1820;
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(pictured.uv[i].v, 1 - pictured.vertices[i].y / S, 1e-5);
    // u is one value for the top and bottom of each corner.
    for (auto [a, b] : {std::pair{7, 3}, {2, 6}, {4, 0}, {1, 5}})
        EXPECT_EQ(pictured.uv[static_cast<std::size_t>(a)].u, pictured.uv[static_cast<std::size_t>(b)].u);

    shared().TexName(0) = shared().AppDir + "no such picture.bmp";
    const Gables coloured = gablesOf(plan);
    ASSERT_EQ(coloured.faces.size(), 12u);
    const Shared& s = shared();
    for (const rm::FaceRecord& f : coloured.faces) {  // colours are kept to 8 bits a channel
        EXPECT_FALSE(f.texture);
        EXPECT_NEAR(f.color.red, s.ColTbl(3, 0), 1.0 / 255);
        EXPECT_NEAR(f.color.green, s.ColTbl(3, 1), 1.0 / 255);
        EXPECT_NEAR(f.color.blue, s.ColTbl(3, 2), 1.0 / 255);
    }
}

}  // namespace
