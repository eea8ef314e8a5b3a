// A frame of a turning house in the real 3D window, offscreen
// (QT_QPA_PLATFORM=offscreen is set unless given): the sample house 000002 and
// the capacity plan (every plan table full), each built at 1920 x 1080 and at
// 1802 x 982 (the largest the opener gives on a 1920 x 1080 screen), set
// turning as the panel's left arrow does, and driven through a fixed number of
// motion ticks back to back. Each tick is what the motion loop does once:
// Animate (move and render), then the window's events (the paint of the
// picture). Prints frames/s, the median and 95th percentile frame, the frames
// over 16 ms, the processor time of all threads per frame (what a loaded
// machine's other work takes turns with) and the share of render, paint and
// the rest, with the goal beside it: the 95th percentile under 16 ms.
// Then the motion loop itself runs for a few seconds on its 30 ms tick: the
// share of the time the loop's thread is busy shows that it waits between
// ticks instead of spinning.
//   FRAME_BENCH_TICKS=N  ticks per size (default 200)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BlockPlan.h"
#include "platform/rm/Device.h"
#include "scene/Dx7D3drmSupport.h"
#include "shell/BuildProgress.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"
#include "viewer/Form3d.h"
#include "model/ModelAssembly.h"

namespace {

namespace fs = std::filesystem;

constexpr double GoalMs = 16.0;
constexpr const char* SamplePlanNo = "000002";
constexpr const char* CapacityPlanNo = "CAP001";

// The 3D window with its paints timed.
class TimedView : public Form3d {
public:
    TimedView() : Form3d(::aaa) {}
    double paintMs = 0;
    double animateMs = 0;
    int ticks = 0;

    void Animate() override {
        QElapsedTimer t;
        t.start();
        Form3d::Animate();
        animateMs += static_cast<double>(t.nsecsElapsed()) / 1e6;
        ++ticks;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QElapsedTimer t;
        t.start();
        Form3d::paintEvent(event);
        paintMs += static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
};

// The capacity plan's files, written once beside the sample program folder's.
struct CapacityFolder {
    fs::path dir = fs::temp_directory_path() / ("mrn3d-frame-bench-" + std::to_string(::getpid()));
    CapacityFolder() {
        fs::create_directories(dir);
        fixtures::writePlan(dir.string(), CapacityPlanNo, fixtures::capacityPlan());
    }
    ~CapacityFolder() { fs::remove_all(dir); }
};

// The plan loaded from the sample program folder, or the capacity plan from its own folder.
void loadPlan(const std::string& planNo, const CapacityFolder& capacity) {
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, MRN3D_APP_DIR);
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    setDefaultDataFolder(s);
    if (planNo == CapacityPlanNo) s.DataPath(1) = capacity.dir.string() + "/";
    s.PlanNo = planNo;
    PlanLoad([](std::int32_t number) {
        std::fprintf(stderr, "plan load error %d\n", number);
        return 0;
    });
    s.Kai = 1;
    s.ElmNo = 0;
}

// The CPU time of the whole process (every thread), in ms.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The CPU time of the calling thread, in ms.
double threadCpuMs() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_utime.tv_sec * 1e3 + use.ru_utime.tv_usec / 1e3 + use.ru_stime.tv_sec * 1e3 +
           use.ru_stime.tv_usec / 1e3;
}

// The built house, turning, in a window of that size.
void open(TimedView& view, const std::string& planNo, const CapacityFolder& capacity, int width, int height) {
    loadPlan(planNo, capacity);
    view.resize(width, height);
    view.show();
    QCoreApplication::processEvents();
    NoProgress progress;
    view.aaa(progress);
    view.lfdsp();
}

void measure(const std::string& planNo, const CapacityFolder& capacity, int width, int height, int ticks) {
    TimedView view;
    open(view, planNo, capacity, width, height);
    // Warm up: the first frames allocate.
    for (int i = 0; i < 5; ++i) {
        view.Animate();
        QCoreApplication::processEvents();
    }
    view.paintMs = 0;
    double animateMs = 0, eventsMs = 0;
    std::vector<double> frames;
    QElapsedTimer t;
    const double cpu0 = processCpuMs();
    for (int i = 0; i < ticks; ++i) {
        t.start();
        view.Animate();
        const double a = static_cast<double>(t.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        const double all = static_cast<double>(t.nsecsElapsed()) / 1e6;
        animateMs += a;
        eventsMs += all - a;
        frames.push_back(all);
    }
    const double cpuMs = (processCpuMs() - cpu0) / ticks;
    const double total = animateMs + eventsMs, ms = total / ticks;
    const auto over = std::count_if(frames.begin(), frames.end(), [](double f) { return f > GoalMs; });
    std::sort(frames.begin(), frames.end());
    const double p95 = frames[frames.size() * 95 / 100];
    const std::shared_ptr<rm::Device> device = view.build().DxSup().Device();
    const std::string size = std::to_string(device->width()) + "x" + std::to_string(device->height());
    std::printf("%-8s %-10s %7d %8.1f %7.2f %7.2f %7.2f %5ld/%-5d %7.1f %6.1f%% %6.1f%% %6.1f%%   < %.0f ms  %s\n",
                planNo == CapacityPlanNo ? "capacity" : planNo.c_str(), size.c_str(), device->threadCount(),
                1000 / ms, ms, frames[frames.size() / 2], p95, static_cast<long>(over), ticks, cpuMs,
                100 * animateMs / total, 100 * view.paintMs / total, 100 * (eventsMs - view.paintMs) / total, GoalMs,
                p95 < GoalMs ? "met" : "NOT MET");
    view.build().DxSup().Quit();
}

// The real motion loop for `seconds`: ticks per second and how busy its thread is.
void motionLoop(const CapacityFolder& capacity, int seconds) {
    TimedView view;
    open(view, SamplePlanNo, capacity, 1920, 1080);
    view.ticks = 0;
    view.animateMs = 0;
    QTimer::singleShot(seconds * 1000, &view, [&view] { view.AnimaKill(); });
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuMs();
    view.bbb();
    const double cpu = threadCpuMs() - cpu0, ms = static_cast<double>(wall.elapsed());
    std::printf("\nMotion loop at 1920x1080 for %d s: %.1f ticks/s (the tick is 30 ms: 33.3/s); the ticks took "
                "%.1f%% of the time, and the loop's thread used the CPU %.1f%% of the time (spinning: 100%%)\n",
                seconds, view.ticks * 1000.0 / ms, 100 * view.animateMs / ms, 100 * cpu / ms);
    view.build().DxSup().Quit();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* ticksText = std::getenv("FRAME_BENCH_TICKS");
    const int ticks = ticksText ? std::max(1, std::atoi(ticksText)) : 200;
    const CapacityFolder capacity;
    std::printf("The sample house %s and the capacity plan turning in the 3D window, %d motion ticks back to back\n\n",
                SamplePlanNo, ticks);
    std::printf("%-8s %-10s %7s %8s %7s %7s %7s %11s %7s %7s %7s %7s   %-8s\n", "plan", "size", "threads",
                "frames/s", "mean ms", "median", "95%", "over 16 ms", "cpu ms", "render", "paint", "rest", "goal: 95%");
    for (const char* planNo : {SamplePlanNo, CapacityPlanNo}) {
        measure(planNo, capacity, 1920, 1080, ticks);
        measure(planNo, capacity, 1802, 982, ticks);
    }
    std::printf("cpu ms = processor time of all threads per frame; render = the tick (move and render the scene); "
                "paint = the window's paint of the picture; rest = the other window events\n");
    motionLoop(capacity, 3);
    return 0;
}
