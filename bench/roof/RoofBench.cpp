// The roof builder on a storey at its capacities, and the roof queries at full
// tables as the wall pass asks them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "PlanWriter.h"
#include "RoofDoubles.h"
#include "roof/PieceQueries.h"
#include "roof/RoofBuildTarget.h"
#include "roof/RoofHeightQueries.h"
#include "roof/RoofMeshes.h"
#include "roof/RoofTables.h"
#include "roof/WallCrossing.h"
#include "roof/Yane.h"
#include "platform/vb/Steps.h"
#include "shell/BuildProgress.h"
#include "shell/Shared.h"

namespace {

using fixtures::Int16;

constexpr int ModuleLen = 1920;
constexpr int Gables = 25;        // 2 pieces each: 50 pieces
constexpr int OpenHeightLines = 50;  // with the gables' 125 lines and 25 cut lines: 200 edges
constexpr int RoofLines = 500;

// The plans here read whole; a failed re-read would be answered OK.
const vb::ErrorAsker answerOk = [](std::int32_t) { return vb::answer::Leave; };

Int16 code(int mm) { return fixtures::heightCode(mm, ModuleLen); }

fixtures::RoofLine line(int x1, int y1, int z1, int x2, int y2, int z2, Int16 kind) {
    return {static_cast<Int16>(x1 * 10), static_cast<Int16>(-y1 * 10), code(z1), static_cast<Int16>(x2 * 10),
            static_cast<Int16>(-y2 * 10), code(z2), kind, 1};
}

// One storey at its capacities: 25 gable outlines, then open chains that never
// close (50 height lines, the rest lines that give no edge) up to 500 lines.
fixtures::Plan fullPlan() {
    fixtures::Plan plan;
    plan.moduleLen = ModuleLen;
    plan.foundHeight = 0;
    plan.storeys.resize(1);
    for (int g = 0; g < Gables; ++g) {
        const int x = g * 120;
        const int pts[5][3] = {{x + 100, 0, 3000}, {x, 0, 3000}, {x, 50, 4000}, {x + 50, 100, 4800}, {x + 100, 50, 4000}};
        for (int k = 0; k < 5; ++k) {
            const auto& a = pts[k];
            const auto& b = pts[(k + 1) % 5];
            plan.roofLines.push_back(line(a[0], a[1], a[2], b[0], b[1], b[2], 3));
        }
    }
    // Zigzags of three lines, each apart from the next.
    for (int i = 0; static_cast<int>(plan.roofLines.size()) < RoofLines; ++i) {
        const Int16 kind = i < OpenHeightLines ? 3 : 8;
        const int x = (i / 3) * 20, k = i % 3;
        plan.roofLines.push_back(line(x + k * 5, 200 + (k % 2) * 5, 3000, x + (k + 1) * 5, 200 + ((k + 1) % 2) * 5, 3000, kind));
    }
    return plan;
}


class NoMeshes : public roof::RoofMeshes {
public:
    void newGroup() override {}
    void addSideBand(const std::vector<roof::RoofPoint>&) override {}
    void addPiece(const roof::RoofPiece&) override {}
};

// The shared state with the start-up defaults and the full plan as the current plan.
struct Workspace {
    Workspace() {
        folder = (std::filesystem::temp_directory_path() / ("mrn3d-roof-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
        rooftest::startWithDefaults(folder, "B1");
        fixtures::writePlan(folder, "B1", fullPlan());
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
};

void checkCapacities(benchmark::State& state) {
    const Shared& s = shared();
    state.counters["edges"] = s.YaneLineCnt(1);
    state.counters["pieces"] = s.YaneMenCnt(1);
    state.counters["lines"] = s.YaneDataCnt - 1;
}

void BM_RoofBuildTables(benchmark::State& state) {
    Workspace w;
    NoProgress progress;
    NoMeshes meshes;
    for (auto _ : state) {
        roof::redimRoofTables(1, roof::EdgesBeforeRoofBuild);
        roof::Yane(progress, meshes, answerOk);
    }
    checkCapacities(state);
}
BENCHMARK(BM_RoofBuildTables)->Unit(benchmark::kMillisecond);

void BM_RoofBuildWithMeshes(benchmark::State& state) {
    Workspace w;
    NoProgress progress;
    rooftest::RootScene scene;
    std::shared_ptr<rm::MeshBuilder> mbuild, mgroup;
    roof::RoofBuildTarget target{scene, mbuild, mgroup, 0, 0, progress, answerOk};
    for (auto _ : state) {
        roof::redimRoofTables(1, roof::EdgesBeforeRoofBuild);
        roof::Yane(target);
    }
    checkCapacities(state);
    state.counters["group vertices"] = mgroup ? mgroup->vertexCount() : 0;
}
BENCHMARK(BM_RoofBuildWithMeshes)->Unit(benchmark::kMillisecond);

// The wall pass: 3010 walls of a storey, each asking at its ends.
constexpr int Walls = 3010;

struct WallEnd {
    float x, y, xb, yb;
};

std::vector<WallEnd> wallEnds() {
    std::vector<WallEnd> ends;
    for (int i = 0; i < Walls; ++i) {
        const float x = static_cast<float>((i * 37) % 3000) / 1.0f;
        const float y = static_cast<float>((i * 13) % 110);
        ends.push_back({x, y, x + 6, y});
    }
    return ends;
}

// The full plan with its roof built, storey 1 current, for the queries.
struct BuiltRoof {
    BuiltRoof() {
        roof::redimRoofTables(1, roof::EdgesBeforeRoofBuild);
        roof::Yane(progress, meshes, answerOk);
        shared().Kai = 1;
    }
    Workspace w;
    NoProgress progress;
    NoMeshes meshes;
};

void BM_YchkLineFullTables(benchmark::State& state) {
    const BuiltRoof roof;
    const std::vector<WallEnd> ends = wallEnds();
    for (auto _ : state) {
        for (const WallEnd& e : ends) {
            float h = 0;
            benchmark::DoNotOptimize(roof::YchkLine(e.x, e.y, h, e.xb, e.yb));
        }
    }
    checkCapacities(state);
    state.counters["per YchkLine"] =
        benchmark::Counter(Walls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_YchkLineFullTables)->Unit(benchmark::kMillisecond);

void BM_YchkLineToFullTables(benchmark::State& state) {
    const BuiltRoof roof;
    const std::vector<WallEnd> ends = wallEnds();
    for (auto _ : state) {
        for (const WallEnd& e : ends) {
            float x3, y3, x4, y4;
            benchmark::DoNotOptimize(roof::YchkLineTo(e.x, e.y, e.x + 40, e.y, x3, y3, x4, y4));
        }
    }
    state.counters["per YchkLineTo"] =
        benchmark::Counter(Walls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_YchkLineToFullTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
