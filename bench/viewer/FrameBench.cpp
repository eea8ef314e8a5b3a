// A frame of the turning sample house 000002 in the real 3D window, offscreen
// (QT_QPA_PLATFORM=offscreen is set unless given): the window is built at
// 1920 x 1080 and at 1802 x 982 (the largest the opener gives on a 1920 x 1080
// screen), set turning as the panel's left arrow does, and driven through a
// fixed number of motion ticks back to back. Each tick is what the motion
// loop does once: Animate (move and render), then the window's events (the
// paint of the picture). Prints frames/s, ms per frame and the share of
// render, paint and the rest, with the goal beside it: under 16 ms per frame.
// Then the motion loop itself runs for a few seconds on its 30 ms tick: the
// share of the time the loop's thread is busy shows that it waits between
// ticks instead of spinning.
//   FRAME_BENCH_TICKS=N  ticks per size (default 200)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/rm/Device.h"
#include "scene/Dx7D3drmSupport.h"
#include "shell/BuildProgress.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"
#include "viewer/Form3d.h"
#include "model/ModelAssembly.h"

namespace {

constexpr double GoalMs = 16.0;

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

void loadSample() {
    resetShared();
    Shared& s = shared();
    setProgramFolder(s, MRN3D_APP_DIR);
    createDisplaySettings(s);
    createPlanTables(s);
    fillTextureTable(s);
    setDefaultDataFolder(s);
    s.PlanNo = "000002";
    PlanLoad([](std::int32_t number) {
        std::fprintf(stderr, "plan load error %d\n", number);
        return 0;
    });
    s.Kai = 1;
    s.ElmNo = 0;
}

// The CPU time of the calling thread, in ms.
double threadCpuMs() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_utime.tv_sec * 1e3 + use.ru_utime.tv_usec / 1e3 + use.ru_stime.tv_sec * 1e3 +
           use.ru_stime.tv_usec / 1e3;
}

// The built sample house, turning, in a window of that size.
void open(TimedView& view, int width, int height) {
    loadSample();
    view.resize(width, height);
    view.show();
    QCoreApplication::processEvents();
    NoProgress progress;
    view.aaa(progress);
    view.lfdsp();
}

void measure(int width, int height, int ticks) {
    TimedView view;
    open(view, width, height);
    // Warm up: the first frames allocate.
    for (int i = 0; i < 5; ++i) {
        view.Animate();
        QCoreApplication::processEvents();
    }
    view.paintMs = 0;
    double animateMs = 0, eventsMs = 0;
    std::vector<double> frames;
    QElapsedTimer t;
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
    const double total = animateMs + eventsMs, ms = total / ticks;
    std::sort(frames.begin(), frames.end());
    const std::shared_ptr<rm::Device> device = view.build().DxSup().Device();
    std::printf("%4dx%-5d %7d %8.1f %8.2f %8.2f %7.1f%% %7.1f%% %7.1f%%   < %.0f ms  %s\n", device->width(),
                device->height(), device->threadCount(), 1000 / ms, ms, frames[frames.size() * 95 / 100],
                100 * animateMs / total, 100 * view.paintMs / total, 100 * (eventsMs - view.paintMs) / total, GoalMs,
                ms < GoalMs ? "met" : "NOT MET");
    view.build().DxSup().Quit();
}

// The real motion loop for `seconds`: ticks per second and how busy its thread is.
void motionLoop(int seconds) {
    TimedView view;
    open(view, 1920, 1080);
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
    std::printf("Sample house 000002 turning in the 3D window, %d motion ticks back to back\n\n", ticks);
    std::printf("%-10s %7s %8s %8s %8s %8s %8s %8s   %-8s\n", "size", "threads", "frames/s", "ms", "95% ms", "render",
                "paint", "rest", "goal");
    measure(1920, 1080, ticks);
    measure(1802, 982, ticks);
    std::printf("render = the tick (move and render the scene); paint = the window's paint of the picture; rest = "
                "the other window events\n");
    motionLoop(3);
    return 0;
}
