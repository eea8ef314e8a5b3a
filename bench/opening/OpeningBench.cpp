// The first build of a plan as the program runs it: start-up with the plan on
// the command line, the real opener with its settings dialog, the real
// progress window and the final render, in a main window as a window manager
// maximises it on a 1920 x 1080 screen. The clock starts when Return confirms
// the settings and stops once the 3D window has painted its first picture.
// That time is split into:
//   model     the model assembly, without what follows
//   progress  the progress window: shown and hidden by the build driver, and
//             every step the builders show on it (with the events it lets run)
//   render    the render that ends the build, with the model's last assembly
//             before it, and the 3D window's paint of the picture
//   other     the settings dialog's closing, the rest of the build driver
//             and the opener
// Offscreen unless QT_QPA_PLATFORM says otherwise; under a virtual X display
// (xcb) the progress window and the picture really go to the display.
//   OPENING_BENCH_ROUNDS=N  rounds of each plan (default 3)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "BlockPlan.h"
#include "SamplePlans.h"
#include "model/ModelAssembly.h"
#include "platform/ui/InstanceLock.h"
#include "scene/ModelBuild.h"
#include "shell/BuildProgress.h"
#include "shell/Shared.h"
#include "shell/Startup.h"
#include "viewer/CGStart.h"
#include "viewer/Form3d.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* CapacityPlanNo = "CAP001";
constexpr double GoalMs = 1000.0;
// The main window maximised under a window manager on a 1920 x 1080 screen
// (its title bar takes the rest).
const QSize MainWindowSize(1920, 1061);

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Passes every step on to the progress window and times it there.
class TimedProgress final : public BuildProgress {
public:
    explicit TimedProgress(BuildProgress& shown) : shown_(shown) {}
    double ms = 0;
    Clock::time_point lastStepEnd;

    void setPhaseText(const std::string& text) override {
        timed([&] { shown_.setPhaseText(text); });
    }
    void setCounterText(const std::string& text) override {
        timed([&] { shown_.setCounterText(text); });
    }
    void setBarMin(float value) override {
        timed([&] { shown_.setBarMin(value); });
    }
    void setBarMax(float value) override {
        timed([&] { shown_.setBarMax(value); });
    }
    void setBarValue(float value) override {
        timed([&] { shown_.setBarValue(value); });
    }
    void letEventsRun() override {
        timed([&] { shown_.letEventsRun(); });
    }

private:
    template <class Step>
    void timed(Step step) {
        const auto start = Clock::now();
        // The step's time counts also when it ends the build.
        struct Charge {
            TimedProgress& p;
            Clock::time_point start;
            ~Charge() {
                p.lastStepEnd = Clock::now();
                p.ms += msBetween(start, p.lastStepEnd);
            }
        } charge{*this, start};
        step();
    }
    BuildProgress& shown_;
};

// One opening, from Return to the first picture.
struct Opening {
    double totalMs = 0, modelMs = 0, progressMs = 0, renderMs = 0, otherMs = 0;
    QSize view;
    bool pictured = false;
};

// Presses Return in the settings dialog once it is on screen.
class SettingsConfirmer : public QObject {
public:
    explicit SettingsConfirmer(Clock::time_point& pressed) : pressed_(pressed) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->windowTitle() != QStringLiteral("３Ｄ－ＣＧ設定")) return;
            if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
            timer_.stop();
            pressed_ = Clock::now();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        timer_.start();
    }

private:
    QTimer timer_;
    Clock::time_point& pressed_;
};

// Watches the 3D window's paints and the progress window coming and going.
class WindowWatch : public QObject {
public:
    int paints = 0;
    Clock::time_point progressShown, progressHidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString name = watched->objectName();
        if (event->type() == QEvent::Paint && name == QStringLiteral("Form3d")) ++paints;
        if (name == QStringLiteral("FormBild")) {
            if (event->type() == QEvent::Show) progressShown = Clock::now();
            if (event->type() == QEvent::Hide) progressHidden = Clock::now();
        }
        return false;
    }
};

Opening openPlan(const QString& programFolder, const QString& runFolder, const std::string& planNo) {
    resetShared();
    Opening o;
    Clock::time_point returnPressed, buildStart, buildEnd, lastStep;
    double stepsMs = 0;

    const ModelAssembler timedAaa = [&](ModelBuild& build) {
        buildStart = Clock::now();
        BuildProgress& shown = build.progress();
        TimedProgress timed(shown);
        timed.lastStepEnd = buildStart;
        build.setProgress(timed);
        struct Restore {
            ModelBuild& build;
            BuildProgress& shown;
            ~Restore() { build.setProgress(shown); }
        } restore{build, shown};
        aaa(build);
        buildEnd = Clock::now();
        stepsMs = timed.ms;
        lastStep = timed.lastStepEnd;
    };
    const ViewOpener opener = [&](MDIKForm& main) {
        main.resize(MainWindowSize);
        QCoreApplication::processEvents();
        const SettingsConfirmer confirmer(returnPressed);
        CGStartWith(main, timedAaa);
    };

    ui::InstanceLock lock(runFolder, QStringLiteral("Mrn3d.lock"));
    const QString commandLine = programFolder + QStringLiteral("/DATA\\") + QString::fromStdString(planNo);
    WindowWatch watch;
    qApp->installEventFilter(&watch);
    std::unique_ptr<MDIKForm> main = Main(lock, {programFolder, commandLine, opener, [] {}});
    const auto opened = Clock::now();
    const int paintsBefore = watch.paints;
    QElapsedTimer waited;
    waited.start();
    while (watch.paints == paintsBefore && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const auto pictured = Clock::now();
    qApp->removeEventFilter(&watch);

    if (Form3d* view = main ? main->findChild<Form3d*>() : nullptr) {
        o.view = view->size();
        o.pictured = watch.paints > paintsBefore && view->build().hasDxSup() && view->build().BildFrame != nullptr;
    }
    o.totalMs = msBetween(returnPressed, pictured);
    const double tailMs = msBetween(lastStep, buildEnd);
    // The build driver shows the progress window and lets it paint before the
    // build, and hides it after.
    o.progressMs = stepsMs + msBetween(watch.progressShown, buildStart) + msBetween(buildEnd, watch.progressHidden);
    o.renderMs = tailMs + msBetween(opened, pictured);
    o.modelMs = msBetween(buildStart, buildEnd) - stepsMs - tailMs;
    o.otherMs = o.totalMs - o.modelMs - o.progressMs - o.renderMs;

    // "閉じる" of a command-line start would end the program: the view goes with its main window.
    shared().EndFlg = 1;
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetShared();
    return o;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const std::string& planNo, const std::vector<Opening>& rounds) {
    const auto of = [&](double Opening::*field) {
        std::vector<double> v;
        for (const Opening& o : rounds) v.push_back(o.*field);
        return v;
    };
    const std::vector<double> totals = of(&Opening::totalMs);
    const double total = median(totals);
    const auto share = [&](double Opening::*field) { return 100 * median(of(field)) / total; };
    const bool pictured = std::all_of(rounds.begin(), rounds.end(), [](const Opening& o) { return o.pictured; });
    std::printf("%-8s %4dx%-4d %8.1f %6.1f-%-7.1f %6.1f%% %6.1f%% %6.1f%% %6.1f%%   ", planNo.c_str(),
                rounds.front().view.width(), rounds.front().view.height(), total,
                *std::min_element(totals.begin(), totals.end()), *std::max_element(totals.begin(), totals.end()),
                share(&Opening::modelMs), share(&Opening::progressMs), share(&Opening::renderMs),
                share(&Opening::otherMs));
    if (pictured)
        std::printf("< %.0f ms  %s\n", GoalMs, total < GoalMs ? "met" : "NOT MET");
    else
        std::printf("NO PICTURE\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const char* roundsText = std::getenv("OPENING_BENCH_ROUNDS");
    const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 3;

    QTemporaryDir folder;
    const QString programFolder = folder.filePath(QStringLiteral("app"));
    const QString runFolder = folder.filePath(QStringLiteral("run"));
    QDir().mkpath(runFolder);
    appdir::writeSampleData(programFolder.toStdString());
    appdir::writeTextures(programFolder.toStdString());
    fixtures::writePlan((programFolder + QStringLiteral("/DATA")).toStdString(), CapacityPlanNo,
                        fixtures::capacityPlan());

    std::vector<std::string> plans{CapacityPlanNo};
    for (const appdir::SamplePlan& sample : appdir::samplePlans()) plans.push_back(sample.entry.planNo);

    std::printf("From Return in the settings dialog to the first picture, %d rounds each, on the %s platform\n\n",
                rounds, qPrintable(QGuiApplication::platformName()));
    std::printf("%-8s %-9s %8s %-14s %7s %7s %7s %7s   %s\n", "plan", "view", "ms", "range", "model", "progress",
                "render", "other", "goal");
    for (const std::string& planNo : plans) {
        std::vector<Opening> done;
        for (int r = 0; r < rounds; ++r) done.push_back(openPlan(programFolder, runFolder, planNo));
        report(planNo, done);
    }
    std::printf("\nms = the median round; model = the model assembly; progress = the progress window, shown, hidden "
                "and stepped through; render = the closing render (with the model's last assembly) and the paint of "
                "the picture; other = the settings dialog's closing and the rest. The goal is the capacity plan's "
                "(%s: every plan table full); the samples are held to it too.\n",
                CapacityPlanNo);
    return 0;
}
