#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "ModelTestSupport.h"
#include "PlanSketch.h"
#include "plans/SampleKinds.h"
#include "platform/rm/Frame.h"
#include "shell/Shared.h"

namespace {

using namespace modeltest;
using namespace appdir;
using namespace appdir::sample;

constexpr int StoreyMm = 3000;  // every storey of the default plan
constexpr double Width = 3, RidgeAt = 1.5;  // modules

// Whether the segment from p to q passes through a face of the mesh.
bool crosses(const rm::MeshBuilder& mesh, rm::Vector p, rm::Vector q) {
    const rm::MeshData& d = mesh.data();
    const rm::Vector dir = q - p;
    const auto cross = [](rm::Vector a, rm::Vector b) {
        return rm::Vector{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const auto dot = [](rm::Vector a, rm::Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    for (const rm::FaceRecord& f : d.faces) {
        const auto corner = [&](std::uint32_t k) { return d.vertices[d.corners[f.firstCorner + k].vertex]; };
        for (std::uint32_t k = 1; k + 1 < f.cornerCount; ++k) {
            const rm::Vector a = corner(0), e1 = corner(k) - a, e2 = corner(k + 1) - a;
            const rm::Vector h = cross(dir, e2);
            const float det = dot(e1, h);
            if (std::fabs(det) < 1e-9f) continue;
            const rm::Vector s = p - a;
            const float u = dot(s, h) / det;
            const rm::Vector g = cross(s, e1);
            const float v = dot(dir, g) / det;
            const float t = dot(e2, g) / det;
            if (u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1) return true;
        }
    }
    return false;
}

// A stretch of a wall line in modules, along x at y = `at` or along y at x = `at`.
struct Stretch {
    bool alongX;
    double at, from, to;
};

struct HeadCase {
    const char* what;
    int storey;
    Int16 headMm;
    bool chain;  // a bay-window chain whose low-wall head is probed instead of a single opening
    friend void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.what; }
};

// A house of three modules by three under a gable roof whose ridge runs along
// x: the south wall is an eave wall, the west wall a gable end without a line
// for a wall under the roof. Each of the two holds an opening (or a chain)
// with its head at `headMm`; the stretches returned are the parts above which
// a wall must stand.
fixtures::Plan gableRoofHouse(const HeadCase& c, std::vector<Stretch>& probed) {
    fixtures::Plan plan;
    plan.storeys.resize(static_cast<std::size_t>(c.storey));
    StoreySketch f(plan.storeys.back(), Origin);
    f.room(0, 0, Width, Width, Living);
    const auto openings = [&](double headFrom) -> std::vector<Opening> {
        if (!c.chain) return {exterior(Door, 1, 2, fitSpec(PlainSash), 1100, c.headMm)};
        // The chain head keeps heights of its own; the member sets the chain's head line.
        return {{headFrom, 1, 318, 11, 300, 600}, {1, 2, 304, 11, 1100, c.headMm}};
    };
    f.wallLine(0, 0, Width, 0, openings(0.5));
    f.wallLine(Width, 0, Width, Width);
    f.wallLine(0, Width, Width, Width);
    f.wallLine(0, 0, 0, Width, openings(0.25));
    probed = c.chain ? std::vector<Stretch>{{true, 0, 0.5, 1}, {false, 0, 0.25, 1}}
                     : std::vector<Stretch>{{true, 0, 1, 2}, {false, 0, 1, 2}};

    const int wallTop = plan.foundHeight + plan.beamHeights[static_cast<std::size_t>(c.storey - 1)];
    const Pitch pitch{wallTop + RoofAboveWallTop, 0.4, plan.moduleLen};
    const double o = Overhang;
    RoofSketch roof(plan, static_cast<Int16>(c.storey), Origin);
    roof.face({{-o, -o, pitch.at(-o)}, {Width + o, -o, pitch.at(-o)}, {Width + o, RidgeAt, pitch.at(RidgeAt)},
               {-o, RidgeAt, pitch.at(RidgeAt)}},
              {Eave, Verge, Ridge, Verge});
    roof.face({{Width + o, Width + o, pitch.at(-o)}, {-o, Width + o, pitch.at(-o)}, {-o, RidgeAt, pitch.at(RidgeAt)},
               {Width + o, RidgeAt, pitch.at(RidgeAt)}},
              {Eave, Verge, Ridge, Verge});
    return plan;
}

class WallAboveHead : public ModelTest, public ::testing::WithParamInterface<HeadCase> {
protected:
    // Scene height of a level `mm` above the ground (module 1820 mm).
    static double height(double mm) { return mm * 96 / 1820 / 10; }
    // The scene point of a plan point in modules.
    rm::Vector at(double x, double y, double mm) const {
        return {static_cast<float>((Origin + x * ModuleUnits) / 100 - build->OrgX), static_cast<float>(height(mm)),
                static_cast<float>(-(Origin + y * ModuleUnits) / 100 - build->OrgZ)};
    }
};

// With the upper limit at the roof the walls beside an opening rise to the
// roof; so must the wall above its head, even from a head at the storey top:
// no horizontal sight line through the wall between the head and the roof,
// in the eave wall (a band of 150 mm) or in the gable end (up to the ridge).
TEST_P(WallAboveHead, LeavesNoSightLineUpToTheRoof) {
    const HeadCase& c = GetParam();
    std::vector<Stretch> probed;
    const fixtures::Plan plan = gableRoofHouse(c, probed);
    buildPlan(plan);
    const int floorMm = plan.foundHeight + (c.storey == 1 ? 0 : plan.beamHeights[static_cast<std::size_t>(c.storey - 2)]);
    const int wallTop = floorMm + StoreyMm;
    const Pitch pitch{wallTop + RoofAboveWallTop, 0.4, plan.moduleLen};
    const double through = 2 * shared().KaiTaka(8) / 1820.0;  // modules either side of the wall line
    for (const Stretch& s : probed)
        for (double along : {0.1, 0.3, 0.7, 0.9}) {
            const double u = s.from + along * (s.to - s.from);
            // Over the gable end the roof rises to the ridge; over the eave wall it is level.
            const double roofMm = s.alongX ? pitch.at(0) : pitch.at(std::min(u, Width - u));
            for (double up : {0.1, 0.5, 0.9}) {
                const double mm = floorMm + c.headMm + up * (roofMm - floorMm - c.headMm);
                const rm::Vector p = s.alongX ? at(u, s.at - through, mm) : at(s.at - through, u, mm);
                const rm::Vector q = s.alongX ? at(u, s.at + through, mm) : at(s.at + through, u, mm);
                EXPECT_TRUE(crosses(visual(1), p, q))
                    << (s.alongX ? "eave wall" : "gable end") << " at " << u << " modules, " << mm << " mm";
            }
        }

    // Up to the beam height nothing rises above the storey top.
    shared().SetVal(15) = 0;
    buildPlan(plan);
    float top = -1e9f;
    for (int i = 0; i < visual(1).vertexCount(); ++i) top = std::max(top, visual(1).vertex(i).y);
    EXPECT_NEAR(top, height(wallTop), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, WallAboveHead,
    ::testing::Values(HeadCase{"head at the storey top", 1, StoreyMm, false},
                      HeadCase{"head 10 mm below the storey top", 1, StoreyMm - 10, false},
                      HeadCase{"head at the storey top, storey 2", 2, StoreyMm, false},
                      HeadCase{"head 10 mm below the storey top, storey 2", 2, StoreyMm - 10, false},
                      HeadCase{"chain head line at the storey top", 1, StoreyMm, true},
                      HeadCase{"chain head line 10 mm below the storey top", 1, StoreyMm - 10, true},
                      HeadCase{"chain head line at the storey top, storey 2", 2, StoreyMm, true}));

}  // namespace
