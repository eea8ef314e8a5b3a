#pragma once

// What the builders write into the progress window while they build, and the
// protocol every phase follows. The progress window implements it; a build
// without a window (tests) can use any other implementation.

#include <string>

// Thrown by a progress step once the program has ended meanwhile: the build
// unwinds at once instead of running on unseen. It is no failure of the plan
// and no error handler takes it.
struct BuildStopped {};

class BuildProgress {
public:
    virtual ~BuildProgress() = default;

    virtual void setPhaseText(const std::string& text) = 0;    // the phase line
    virtual void setCounterText(const std::string& text) = 0;  // the counter line
    virtual void setBarMin(float value) = 0;
    virtual void setBarMax(float value) = 0;
    virtual void setBarValue(float value) = 0;
    // Lets pending window events run, so that the window repaints. A window
    // may pass over a call that comes too soon after the last to be seen.
    virtual void letEventsRun() = 0;
};

// A progress target that shows nothing: for builds without a progress window
// and for a 3D window between builds.
class NoProgress final : public BuildProgress {
public:
    void setPhaseText(const std::string&) override {}
    void setCounterText(const std::string&) override {}
    void setBarMin(float) override {}
    void setBarMax(float) override {}
    void setBarValue(float) override {}
    void letEventsRun() override {}
};

// Starts a phase of `items` items: the phase text, the bar's range when there
// are at least two items, then pending events.
void beginPhase(BuildProgress& progress, const std::string& text, int items);
// Shows item i of n: the counter "i/n", the bar's value, then pending events.
void showItem(BuildProgress& progress, int i, int n);
