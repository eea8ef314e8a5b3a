// Loading a plan that fills every table to capacity, from the page cache,
// against a plain read of the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "PlanWriter.h"
#include "platform/vb/Steps.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlanNo = "FULL01";

fixtures::Plan fullPlan() {
    using fixtures::Int16;
    const auto at = [](std::size_t i) { return static_cast<Int16>(i % 20000); };
    fixtures::Plan plan;
    plan.storeys.resize(5);
    for (fixtures::Storey& storey : plan.storeys) {
        for (std::size_t i = 0; i < 3010; ++i)
            storey.walls.push_back({at(i), at(i + 1), at(i + 2), at(i + 3), 1, 2, 3, 4, 5});
        for (std::size_t i = 0; i < 4510; ++i) storey.symbols.push_back({at(i), at(i), at(i + 5), at(i + 5), 14, 80, 90});
        for (std::size_t i = 0; i < 1010; ++i) storey.rooms.push_back({at(i), at(i), at(i + 9), at(i + 9), 3});
    }
    for (std::size_t i = 0; i < 500; ++i) plan.roofLines.push_back({at(i), 0, 5000, at(i + 1), 0, 5000, 3, 1});
    return plan;
}

// The plan files, written once; they stay in the page cache between runs.
struct PlanFolder {
    fs::path dir;
    PlanFolder() {
        dir = fs::temp_directory_path() / ("planload-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fixtures::writePlan(dir.string(), kPlanNo, fullPlan());
    }
    ~PlanFolder() { fs::remove_all(dir); }
    std::vector<std::string> files() const {
        return {(dir / (std::string(kPlanNo) + ".M1")).string(), (dir / (std::string(kPlanNo) + ".M2")).string()};
    }
};

const PlanFolder& folder() {
    static const PlanFolder instance;
    return instance;
}

void BM_PlanLoad(benchmark::State& state) {
    resetShared();
    Shared& s = shared();
    createPlanTables(s);
    s.DataPath(1) = folder().dir.string() + "/";
    int errors = 0;
    const vb::ErrorAsker ask = [&](std::int32_t) {
        ++errors;
        return vb::answer::Leave;
    };
    for (auto _ : state) {
        s.PlanNo = kPlanNo;
        PlanLoad(ask);
        benchmark::DoNotOptimize(s.KabeCnt(5));
    }
    const bool full = s.KabeCnt(5) == 3011 && s.KigoCnt(5) == 4511 && s.HeyaCnt(5) == 1011 && s.YaneDataCnt == 501;
    if (errors != 0 || !full) state.SkipWithError("the plan did not load to capacity");
}

void BM_PlainRead(benchmark::State& state) {
    const std::vector<std::string> files = folder().files();
    std::vector<char> buffer(std::size_t{1} << 21);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& path : files) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                state.SkipWithError("cannot open a plan file");
                return;
            }
            for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
                total += static_cast<std::size_t>(got);
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(buffer.data());
    }
}

BENCHMARK(BM_PlanLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

// Keeps the real time per iteration of every benchmark, to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e-6;  // reported in µs
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto load = reporter.seconds.find("BM_PlanLoad");
    const auto plain = reporter.seconds.find("BM_PlainRead");
    if (load == reporter.seconds.end() || plain == reporter.seconds.end() || plain->second <= 0) return 0;
    std::printf("plan load %.1f us, plain read %.1f us: %.1fx the plain read (goal: within 10x)\n",
                load->second * 1e6, plain->second * 1e6, load->second / plain->second);
    std::fflush(stdout);
    return 0;
}
