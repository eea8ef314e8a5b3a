// Whole model builds, the closing render included: the capacity plan (every
// plan table full) and each sample plan. Each build's time is split into its
// phases, as the progress texts mark them; the summary prints every phase and
// the whole build beside the goal.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppFolder.h"
#include "BlockPlan.h"
#include "FakeSceneWindow.h"
#include "SamplePlans.h"
#include "model/ModelAssembly.h"
#include "platform/rm/Frame.h"
#include "scene/ModelBuild.h"
#include "shell/BuildProgress.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kCapacityPlanNo = "CAP001";
constexpr double kGoalSeconds = 1.0;

// The phases of a build, in the order they first run.
enum Phase { SetUp, Floors, Foundation, Roofs, Walls, Furniture, FinalRender, PhaseCount };
constexpr std::array<const char*, PhaseCount> kPhaseNames{"set-up", "floors", "foundation", "roofs",
                                                          "walls",  "furniture", "final render"};

Phase phaseOf(const std::string& text) {
    const auto has = [&](const char* part) { return text.find(part) != std::string::npos; };
    if (has("床・天井")) return Floors;
    if (has("基礎部")) return Foundation;
    if (has("屋根")) return Roofs;
    if (has("壁・建具")) return Walls;
    if (has("什器")) return Furniture;
    return SetUp;
}

// Charges the time between phase texts to the phase that was running. What
// follows the last item of the last phase is the model's assembly and its render.
class PhaseClock final : public BuildProgress {
public:
    void start() {
        current_ = SetUp;
        mark_ = lastItem_ = Clock::now();
    }
    void finish() {
        charge(lastItem_);
        seconds[FinalRender] += seconds_(Clock::now() - lastItem_);
    }
    void setPhaseText(const std::string& text) override {
        const auto now = Clock::now();
        const Phase next = phaseOf(text);
        // The roof builder reloads the plan and tidies the wall table before it
        // shows its first text: that time follows the foundation's last item.
        if (current_ == Foundation && next == Roofs) {
            charge(lastItem_);
            current_ = Roofs;
        }
        charge(now);
        current_ = next;
    }
    void setCounterText(const std::string&) override {}
    void setBarMin(float) override {}
    void setBarMax(float) override {}
    void setBarValue(float) override {}
    void letEventsRun() override { lastItem_ = Clock::now(); }

    std::array<double, PhaseCount> seconds{};

private:
    static double seconds_(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
    void charge(Clock::time_point until) {
        seconds[current_] += seconds_(until - mark_);
        mark_ = until;
    }
    Phase current_ = SetUp;
    Clock::time_point mark_, lastItem_;
};

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The program folder with the sample plans, their textures and the capacity plan, made once.
struct ProgramFolder {
    fs::path dir;
    ProgramFolder() {
        dir = fs::temp_directory_path() / ("mrn3d-model-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        appdir::writeSampleData(dir);
        appdir::writeTextures(dir);
        fixtures::writePlan((dir / "DATA").string(), kCapacityPlanNo, fixtures::capacityPlan());
    }
    ~ProgramFolder() { fs::remove_all(dir); }
};

const ProgramFolder& folder() {
    static const ProgramFolder instance;
    return instance;
}

// Per plan: the mean time of each phase and the mean wall and processor time of a build.
struct Figures {
    std::array<double, PhaseCount> phases{};
    double wall = 0, cpu = 0;
};
std::map<std::string, Figures>& figures() {
    static std::map<std::string, Figures> all;
    return all;
}

// Every plan table full, and a roof built over every storey.
bool holdsCapacity(const ModelBuild& build) {
    const Shared& s = shared();
    if (s.KaiTaka(9) != 5 || s.YaneDataCnt != 501 || s.YaneFlg != 1) return false;
    for (int st = 1; st <= 5; ++st)
        if (s.KabeCnt(st) != 3011 || s.KigoCnt(st) != 4511 || s.HeyaCnt(st) != 1011 || s.YaneMenCnt(st) == 0)
            return false;
    return build.BildFrame && build.BildFrame->visuals().at(2)->faceCount() > 0;
}

void BM_Build(benchmark::State& state, const std::string& planNo) {
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, folder().dir.string());
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    setDefaultDataFolder(s);
    s.PlanNo = planNo;
    int errors = 0;
    PlanLoad([&](std::int32_t) {
        ++errors;
        return 0;
    });
    if (errors != 0) {
        state.SkipWithError("the plan did not load");
        return;
    }

    FakeSceneWindow window;
    PhaseClock clock;
    ModelBuild build(window, window, clock, [](std::int32_t) { return vb::answer::Leave; });
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const double cpu0 = processSeconds();
        const auto wall0 = Clock::now();
        clock.start();
        aaa(build);
        clock.finish();
        wall += std::chrono::duration<double>(Clock::now() - wall0).count();
        cpu += processSeconds() - cpu0;
        benchmark::DoNotOptimize(build.BildFrame);
    }
    if (planNo == kCapacityPlanNo && !holdsCapacity(build)) {
        state.SkipWithError("the capacity plan did not fill every table or lost its roofs");
        return;
    }
    const auto n = static_cast<double>(state.iterations());
    Figures& f = figures()[planNo];
    for (int p = 0; p < PhaseCount; ++p) {
        f.phases[static_cast<std::size_t>(p)] = clock.seconds[static_cast<std::size_t>(p)] / n;
        state.counters[kPhaseNames[static_cast<std::size_t>(p)]] = f.phases[static_cast<std::size_t>(p)] * 1e3;
    }
    f.wall = wall / n;
    f.cpu = cpu / n;
    state.counters["cpu_ms"] = f.cpu * 1e3;
    resetShared();
}

void registerBuilds() {
    benchmark::RegisterBenchmark("BM_Build/capacity", BM_Build, std::string(kCapacityPlanNo))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    for (const appdir::SamplePlan& sample : appdir::samplePlans())
        benchmark::RegisterBenchmark(("BM_Build/" + sample.entry.planNo).c_str(), BM_Build, sample.entry.planNo)
            ->Unit(benchmark::kMillisecond);
}

void printSummary() {
    for (const auto& [planNo, f] : figures()) {
        const bool capacity = planNo == kCapacityPlanNo;
        std::printf("%s plan %s:", capacity ? "capacity" : "sample", planNo.c_str());
        for (int p = 0; p < PhaseCount; ++p)
            std::printf(" %s %.1f ms,", kPhaseNames[static_cast<std::size_t>(p)], f.phases[static_cast<std::size_t>(p)] * 1e3);
        std::printf(" whole build %.1f ms (processor time %.1f ms)", f.wall * 1e3, f.cpu * 1e3);
        if (capacity) std::printf(" (goal: whole build under %.0f ms of compute)", kGoalSeconds * 1e3);
        std::printf("\n");
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerBuilds();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
