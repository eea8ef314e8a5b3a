// The build-progress window and the phase protocol the builders follow on it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/vb/RuntimeError.h"
#include "shell/FormBild.h"

namespace {

// Expects a label of that name in the window, as the findChild result is dereferenced directly.
QString text(const FormBild& w, const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); }

// How full the bar is, in whole percent of its range, with the fraction cut off by integer
// division. A bar running from 1 to 17 that stands at 9 gives 100 * 8 / 16 = 50. The range must
// not be empty, or the divisor is zero.
int barShare(const FormBild& w) {
    const auto* bar = w.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    return 100 * (bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum());
}

struct Range {
    float min, max, value;
};

Range rangeOf(const FormBild& w) { return {w.barMin(), w.barMax(), w.barValue()}; }

// Steps shown within one frame wait for the next: a step after a frame shows them.
void stepAfterAFrame(FormBild& w) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    w.letEventsRun();
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

TEST(ProgressWindow, LoadsCentredWithEmptyLinesAndTheStoredRange) {
    QMainWindow main;
    main.setGeometry(100, 50, 800, 600);
    FormBild window(&main);
    EXPECT_EQ(text(window, "Label1"), QString());
    EXPECT_EQ(text(window, "Label2"), QString());
    EXPECT_EQ(window.barMin(), 0.0f);
    EXPECT_EQ(window.barMax(), 100.0f);
    EXPECT_EQ(window.barValue(), 0.0f);
    EXPECT_EQ(window.size(), QSize(260, 87));
    EXPECT_EQ(window.geometry().center().x(), main.frameGeometry().center().x());
}

TEST(ProgressWindow, PhasesSetTextRangeAndCounter) {
    FormBild window(nullptr);
    beginPhase(window, "2階の床・天井整理中", 17);
    EXPECT_EQ(text(window, "Label1"), QStringLiteral("2階の床・天井整理中"));
    EXPECT_EQ(window.barMin(), 1.0f);
    EXPECT_EQ(window.barMax(), 17.0f);
    showItem(window, 9, 17);
    stepAfterAFrame(window);
    EXPECT_EQ(text(window, "Label2"), QStringLiteral("9/17"));
    EXPECT_EQ(barShare(window), 50);
    for (int i = 1; i <= 17; ++i) showItem(window, i, 17);

    // One item: the range stays, only the value and counter move. The new
    // phase shows at once, with the last counter of the one before.
    beginPhase(window, "3階の床・天井整理中", 1);
    EXPECT_EQ(text(window, "Label1"), QStringLiteral("3階の床・天井整理中"));
    EXPECT_EQ(text(window, "Label2"), QStringLiteral("17/17"));
    EXPECT_EQ(barShare(window), 100);
    showItem(window, 1, 1);
    stepAfterAFrame(window);
    EXPECT_EQ(window.barMin(), 1.0f);
    EXPECT_EQ(window.barMax(), 17.0f);
    EXPECT_EQ(text(window, "Label2"), QStringLiteral("1/1"));
    EXPECT_EQ(barShare(window), 0);
}

TEST(ProgressWindow, ALongPhaseRepaintsAndRunsEventsAboutOnceAFrame) {
    FormBild window(nullptr);
    window.show();
    QCoreApplication::processEvents();
    const PaintCounter counter(window.findChild<QLabel*>(QStringLiteral("Label2")));
    int timersRun = 0;
    QElapsedTimer clock;
    clock.start();
    beginPhase(window, "1階の壁・建具整理中", 1000);
    // Far more steps than frames, for at least a few frames.
    int steps = 0;
    while (clock.elapsed() < 100 || steps < 100000) {
        if (steps % 1000 == 0) QTimer::singleShot(0, [&] { ++timersRun; });
        showItem(window, steps % 1000 + 1, 1000);
        ++steps;
    }
    const qint64 frames = clock.elapsed() / 16 + 1;
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, frames + 1);
    // Events still ran during the phase: the window stays alive.
    EXPECT_GE(timersRun, 1);
}

TEST(ProgressWindow, RefusesRangesAndValuesOutsideTheRules) {
    FormBild window(nullptr);
    window.setBarMin(1);
    window.setBarMax(5);
    window.setBarValue(3);
    const Range before = rangeOf(window);
    // Runs one setter and expects error 380 with nothing changed. The range is compared after the
    // catch, so a setter that accepts its value is reported both as accepted and by what it
    // altered.
    const auto refused = [&](auto set) {
        try {
            set();
            ADD_FAILURE() << "accepted";
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), 380);
        }
        const Range after = rangeOf(window);
        EXPECT_EQ(after.min, before.min);
        EXPECT_EQ(after.max, before.max);
        EXPECT_EQ(after.value, before.value);
    };
    refused([&] { window.setBarMin(5); });   // the minimum must stay below the maximum
    refused([&] { window.setBarMax(1); });
    // With the range at 1 to 5, 5.5 lies just above it and 0.5 just below.
    refused([&] { window.setBarValue(5.5f); });
    refused([&] { window.setBarValue(0.5f); });

    // Narrowing the range takes the value along.
    window.setBarMax(2);
    // The value was 3, above the new maximum of 2.
    EXPECT_EQ(window.barValue(), 2.0f);
}

TEST(ProgressWindow, HasNoCaptionNoSizeButtonsAndStaysUntilItsBuildEnds) {
    QMainWindow main;
    FormBild window(&main);
    window.show();
    // One blank: an empty title would show the program's name.
    EXPECT_TRUE(window.windowTitle().trimmed().isEmpty());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // close() returns false when the window ignores the close event, and the window then stays on
    // screen.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

TEST(ProgressWindow, AStepAfterAStopRequestEndsTheBuild) {
    bool stop = false;
    FormBild window(nullptr, [&] { return stop; });
    beginPhase(window, "初期設定中", 0);
    showItem(window, 1, 3);
    stop = true;
    // At once, within the frame.
    EXPECT_THROW(showItem(window, 2, 3), BuildStopped);
}
