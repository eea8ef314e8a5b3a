#include <vector>

#include "SceneFixture.h"

namespace {

// Records the clock at each call and runs an optional action.
struct Recorder : scene::Animated {
    explicit Recorder(FakeSceneWindow& w) : window(w) {}
    void Animate() override {
        calls.push_back(window.now);
        if (action) action();
    }
    FakeSceneWindow& window;
    std::vector<std::int32_t> calls;
    std::function<void()> action;
};

struct AnimationLoop : SceneFixture {
    // Each event run moves the clock by step ms; the loop is stopped once it reaches stopAt.
    void runClock(std::int32_t step, std::int32_t stopAt) {
        window.onEvents = [this, step, stopAt] {
            window.now += step;
            if (window.now >= stopAt) dx.KillTimer();
        };
    }
    Recorder animate{window};
};

TEST_F(AnimationLoop, AnimateRunsAtOnceAndThenOnEachPeriodBoundary) {
    window.now = 1000;
    runClock(7, 1100);
    dx.SetTimer(animate, 30);
    // 1000 lies in period 33; the passes after the boundaries 1020, 1050 and 1080 call again.
    EXPECT_EQ(animate.calls, (std::vector<std::int32_t>{1000, 1021, 1056, 1084}));
}

TEST_F(AnimationLoop, WaitsForTheFirstBoundaryWhileTheClockIsBelowOnePeriod) {
    runClock(10, 70);
    dx.SetTimer(animate, 30);
    EXPECT_EQ(animate.calls, (std::vector<std::int32_t>{30, 60}));
}

TEST_F(AnimationLoop, ASlowCallbackRunsOncePerPassWithoutCatchingUp) {
    window.now = 3000;
    animate.action = [this] { window.now += 70; };
    runClock(1, 3250);
    dx.SetTimer(animate, 30);
    EXPECT_EQ(animate.calls, (std::vector<std::int32_t>{3000, 3071, 3142, 3213}));
}

TEST_F(AnimationLoop, BetweenCallsEachPassWaitsForEventsUntilTheNextBoundary) {
    window.now = 1000;
    runClock(7, 1100);
    dx.SetTimer(animate, 30);
    ASSERT_FALSE(window.waits.empty());
    for (const auto& [at, ms] : window.waits) EXPECT_EQ(ms, 30 - at % 30) << "at " << at;

    // A callback that overruns the period leaves nothing to wait for.
    window.waits.clear();
    window.now = 3000;
    animate.action = [this] { window.now += 70; };
    runClock(1, 3250);
    dx.SetTimer(animate, 30);
    ASSERT_FALSE(window.waits.empty());
    for (const auto& [at, ms] : window.waits) EXPECT_EQ(ms, 0) << "at " << at;
}

TEST_F(AnimationLoop, AZeroPeriodIsTheDivisionErrorBeforeAnyCall) {
    EXPECT_EQ(errorOf([&] { dx.SetTimer(animate, 0); }), vb::err::DivisionByZero);
    EXPECT_TRUE(animate.calls.empty());
}

TEST_F(AnimationLoop, KillTimerBeforehandDoesNotStopALaterLoop) {
    dx.KillTimer();
    window.now = 300;
    runClock(30, 390);
    dx.SetTimer(animate, 30);
    EXPECT_EQ(animate.calls.size(), 3u);
}

TEST_F(AnimationLoop, ASecondStartHandsTheRunningLoopOverInsteadOfNesting) {
    Recorder second{window};
    int secondReturned = 0;
    window.now = 90;
    window.onEvents = [&] {
        window.now += 10;
        if (window.now == 130) {
            dx.SetTimer(second, 30);  // a motion switch from a click inside the loop
            ++secondReturned;
        }
        if (window.now >= 200) dx.KillTimer();  // one stop ends it all
    };
    dx.SetTimer(animate, 30);
    EXPECT_EQ(secondReturned, 1);
    EXPECT_EQ(animate.calls, (std::vector<std::int32_t>{90, 120}));
    // The new callback runs at once, then on the boundaries.
    EXPECT_EQ(second.calls, (std::vector<std::int32_t>{130, 150, 180}));
}

TEST_F(AnimationLoop, AnErrorInAnimateEndsTheLoopAndReachesTheCaller) {
    animate.action = [] { throw vb::RuntimeError(vb::err::Overflow); };
    window.onEvents = [this] { window.now += 30; };
    EXPECT_EQ(errorOf([&] { dx.SetTimer(animate, 30); }), vb::err::Overflow);
    EXPECT_EQ(animate.calls.size(), 1u);
    // The instance takes a new loop afterwards: calls at 30 and 60, stopped at 90.
    animate.action = nullptr;
    runClock(30, 90);
    dx.SetTimer(animate, 30);
    EXPECT_EQ(animate.calls.size(), 3u);
}

TEST_F(AnimationLoop, QuitFromAnEventEndsTheLoop) {
    ASSERT_TRUE(init());
    window.now = 30;
    window.onEvents = [this] {
        window.now += 30;
        if (window.now == 90) dx.Quit();
    };
    dx.SetTimer(animate, 30);
    EXPECT_EQ(animate.calls, (std::vector<std::int32_t>{30, 60}));
}

TEST_F(AnimationLoop, ClosingTheWindowEndsTheLoopAndReleasesTheScene) {
    ASSERT_TRUE(init());
    const std::weak_ptr<rm::Frame> sceneFrame = dx.Scene();
    window.now = 30;
    window.onEvents = [this] {
        window.now += 30;
        if (window.now == 90) window.isClosed = true;  // closed without a Quit of its own
    };
    dx.SetTimer(animate, 30);
    EXPECT_EQ(animate.calls, (std::vector<std::int32_t>{30, 60}));
    EXPECT_FALSE(dx.Initialized());
    EXPECT_TRUE(sceneFrame.expired());
}

}  // namespace
