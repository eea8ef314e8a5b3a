/*
 * Turns outlines in roof-table units into plan files, runs the roof builder on them and reads its
 * tables back for comparison. An outline becomes roof lines in a plan; build() writes that plan
 * and dimensions the tables before Yane runs; the results then come from the shared state and from
 * what the recorders were handed. Both the shared state and the data folder are prepared by
 * SetUp(), which has to come before a build.
 */
#include "RoofTestSupport.h"

#include "RoofDoubles.h"

#include <atomic>
#include <filesystem>
#include <ostream>

#include <unistd.h>

#include "roof/RoofTables.h"
#include "roof/Yane.h"
#include "shell/Shared.h"

namespace rooftest {

fixtures::Plan emptyPlan(int storeys, int moduleLen) {
    fixtures::Plan plan;
    plan.moduleLen = static_cast<fixtures::Int16>(moduleLen);
    plan.storeys.resize(static_cast<std::size_t>(storeys));
    return plan;
}

std::vector<fixtures::RoofLine> outlineLines(const std::vector<RoofPoint>& points, int storey, int moduleLen,
                                             fixtures::Int16 lineCode) {
    std::vector<fixtures::RoofLine> lines;
    const auto code = [&](int mm) { return fixtures::heightCode(mm, moduleLen); };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RoofPoint& a = points[i];
        const RoofPoint& b = points[(i + 1) % points.size()];
        // Plan coordinates are ten times the table's, with y reversed: (200, 50) becomes (2000,
        // −500). An Int16 holds this up to about ±3276 table units.
        lines.push_back({static_cast<fixtures::Int16>(a.x * 10), static_cast<fixtures::Int16>(-a.y * 10), code(a.z),
                         static_cast<fixtures::Int16>(b.x * 10), static_cast<fixtures::Int16>(-b.y * 10), code(b.z),
                         lineCode, static_cast<fixtures::Int16>(storey)});
    }
    return lines;
}

void addOutline(fixtures::Plan& plan, const std::vector<RoofPoint>& points, int storey, fixtures::Int16 lineCode) {
    // Height codes depend on the module length, so plan.moduleLen must be set before outlines are
    // added.
    const auto lines = outlineLines(points, storey, plan.moduleLen, lineCode);
    plan.roofLines.insert(plan.roofLines.end(), lines.begin(), lines.end());
}

void addOutline(fixtures::Plan& plan, const std::vector<RoofPoint>& points, int storey,
                const std::vector<fixtures::Int16>& lineCodes) {
    auto lines = outlineLines(points, storey, plan.moduleLen);
    // With fewer codes than lines, the remaining lines keep the default code 3; surplus codes are
    // ignored.
    for (std::size_t k = 0; k < lines.size() && k < lineCodes.size(); ++k) lines[k].lineCode = lineCodes[k];
    plan.roofLines.insert(plan.roofLines.end(), lines.begin(), lines.end());
}

// The storey is not passed in, so it is taken from Kai at the moment of the call; Kai has moved on
// by the end of a build.
void RecordingMeshes::addSideBand(const std::vector<RoofPoint>& outline) {
    sideBands.push_back({shared().Kai, outline});
}

void RecordingMeshes::addPiece(const RoofPiece& piece) { pieces.push_back({shared().Kai, cornersOf(piece)}); }

void RoofTest::SetUp() {
    // A test may start afresh inside its body: the folder of the earlier start goes first.
    removeFolder();
    static std::atomic<int> serial{0};
    // The process id and the serial number keep folders apart between parallel test processes and
    // between starts in one process.
    folder = (std::filesystem::temp_directory_path() /
              ("mrn3d-roof-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
                 .string();
    std::filesystem::create_directories(folder);
    meshes = RecordingMeshes{};
    reloadErrors.clear();
    progress = RecordingProgress{};
    startWithDefaults(folder, "P1");
}

void RoofTest::TearDown() {
    removeFolder();
    resetShared();
}

void RoofTest::removeFolder() {
    // SetUp() and TearDown() may run several times within one test; the name cleared below makes a
    // repeated call do nothing.
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}

void RoofTest::writePlan(const fixtures::Plan& plan) { fixtures::writePlan(folder, "P1", plan); }

void RoofTest::build(const fixtures::Plan& plan) {
    writePlan(plan);
    roof::redimRoofTables(static_cast<int>(plan.storeys.size()), roof::EdgesBeforeRoofBuild);
    roof::Yane(progress, meshes, recordReloadError);
}

std::vector<RoofPiece> RoofTest::pieces(int storey) const {
    std::vector<RoofPiece> result;
    for (int j = 1; j <= shared().YaneMenCnt(storey); ++j) result.push_back(roof::roofPieceAt(storey, j));
    return result;
}

std::vector<RoofTest::Edge> RoofTest::edges(int storey, int type) const {
    const Shared& s = shared();
    std::vector<Edge> result;
    for (int e = 1; e <= s.YaneLineCnt(storey); ++e) {
        // Fields 1 to 3 and 4 to 6 are the two end points, field 7 is the type; a requested type
        // of 0 lets every edge through.
        const auto f = [&](int field) { return s.YaneLineTbl(storey, field, e); };
        if (type != 0 && f(7) != type) continue;
        result.push_back({{f(1), f(2), f(3)}, {f(4), f(5), f(6)}, f(7)});
    }
    return result;
}

RoofPiece quad(RoofPoint a, RoofPoint b, RoofPoint c, RoofPoint d) { return {4, {a, b, c, d}}; }
RoofPiece tri(RoofPoint a, RoofPoint b, RoofPoint c) { return {3, {a, b, c, RoofPoint{}}}; }

long long doubleArea(const std::vector<RoofPoint>& polygon) {
    long long sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const RoofPoint& a = polygon[i];
        const RoofPoint& b = polygon[(i + 1) % polygon.size()];
        // The casts come before the products, so these are taken in 64 bits. A 40 × 20 rectangle
        // walked from +x towards +y gives 800 + 800 = 1600, and −1600 the other way round.
        sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return sum;
}

std::vector<RoofPoint> cornersOf(const RoofPiece& piece) {
    // Leaves out the unused fourth corner that tri() fills in.
    return {piece.p.begin(), piece.p.begin() + piece.corners};
}

}  // namespace rooftest

namespace roof {
// The printers stand in the namespace of their types, where GoogleTest finds them by
// argument-dependent lookup.
void PrintTo(const RoofPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }
void PrintTo(const RoofPiece& p, std::ostream* os) {
    *os << (p.corners == 4 ? "quad" : p.corners == 3 ? "tri" : "piece") << "[";
    for (int k = 0; k < p.corners; ++k) {
        if (k) *os << ", ";
        PrintTo(p.p[static_cast<std::size_t>(k)], os);
    }
    *os << "]";
}
}  // namespace roof
