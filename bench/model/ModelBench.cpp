// A whole model build of the largest sample plan, the closing render included.

#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "AppFolder.h"
#include "FakeSceneWindow.h"
#include "model/ModelAssembly.h"
#include "scene/ModelBuild.h"
#include "shell/BuildProgress.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace {


void BM_BuildTwoStoreyHouse(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("mrn3d-model-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    appdir::writeSampleData(folder);
    appdir::writeTextures(folder);
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, folder.string());
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    setDefaultDataFolder(s);
    s.PlanNo = "000002";
    PlanLoad([](std::int32_t) { return 0; });

    FakeSceneWindow window;
    NoProgress progress;
    ModelBuild build(window, window, progress);
    for (auto _ : state) {
        aaa(build);
        benchmark::DoNotOptimize(build.BildFrame);
    }
    resetShared();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildTwoStoreyHouse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
