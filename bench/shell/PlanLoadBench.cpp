// Loading the capacity plan (every table full, and a model can be built from
// it), from the page cache, against a plain read of the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BlockPlan.h"
#include "PlanWriter.h"
#include "platform/vb/Steps.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlanNo = "FULL01";

// The plan files, written once; they stay in the page cache between runs.
struct PlanFolder {
    fs::path dir;
    PlanFolder() {
        dir = fs::temp_directory_path() / ("planload-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fixtures::writePlan(dir.string(), kPlanNo, fixtures::capacityPlan());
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

void prepareTables() {
    resetShared();
    Shared& s = shared();
    createPlanTables(s);
    s.DataPath(1) = folder().dir.string() + "/";
}

// One load of the plan; false when it did not fill every table.
bool loadOnce() {
    Shared& s = shared();
    int errors = 0;
    const vb::ErrorAsker ask = [&](std::int32_t) {
        ++errors;
        return vb::answer::Leave;
    };
    s.PlanNo = kPlanNo;
    PlanLoad(ask);
    benchmark::DoNotOptimize(s.KabeCnt(5));
    return errors == 0 && s.KabeCnt(5) == 3011 && s.KigoCnt(5) == 4511 && s.HeyaCnt(5) == 1011 &&
           s.YaneDataCnt == 501;
}

// One plain read of the same files into a buffer; false when a file would not open.
bool readOnce(std::vector<char>& buffer) {
    std::size_t total = 0;
    for (const std::string& path : folder().files()) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(got);
        ::close(fd);
    }
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(buffer.data());
    return true;
}

void BM_PlanLoad(benchmark::State& state) {
    prepareTables();
    bool full = true;
    for (auto _ : state) full = loadOnce() && full;
    if (!full) state.SkipWithError("the plan did not load to capacity");
}

void BM_PlainRead(benchmark::State& state) {
    std::vector<char> buffer(std::size_t{1} << 21);
    for (auto _ : state)
        if (!readOnce(buffer)) {
            state.SkipWithError("cannot open a plan file");
            return;
        }
}

BENCHMARK(BM_PlanLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

// The ratio measured fairly on a busy machine: rounds that each time a batch
// of loads and then a batch of plain reads, so that both see the same load;
// the figure is the median of the rounds' ratios, beside the best and worst.
struct Ratio {
    double median, best, worst, loadMicros, readMicros;
};

Ratio interleavedRatio(int rounds, int batch) {
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::duration d, int n) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    prepareTables();
    std::vector<char> buffer(std::size_t{1} << 21);
    std::vector<double> ratios, loads, reads;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) loadOnce();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) readOnce(buffer);
        const auto t2 = Clock::now();
        loads.push_back(micros(t1 - t0, batch));
        reads.push_back(micros(t2 - t1, batch));
        ratios.push_back(loads.back() / reads.back());
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    return {median(ratios), *lo, *hi, median(loads), median(reads)};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    prepareTables();
    if (!loadOnce()) {
        std::printf("the plan did not load to capacity\n");
        return 1;
    }
    const Ratio r = interleavedRatio(31, 20);
    std::printf("plan load %.1f us, plain read %.1f us (medians of 31 interleaved rounds of 20): "
                "%.1fx the plain read, rounds from %.1fx to %.1fx (goal: within 10x)\n",
                r.loadMicros, r.readMicros, r.median, r.best, r.worst);
    std::fflush(stdout);
    return 0;
}
