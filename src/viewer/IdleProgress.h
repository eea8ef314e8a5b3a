#pragma once

// The progress target of a 3D window between builds: nothing is shown, so a
// stray report never reaches a progress window that has already gone.

#include "shell/BuildProgress.h"

class IdleProgress final : public BuildProgress {
public:
    void setPhaseText(const std::string&) override {}
    void setCounterText(const std::string&) override {}
    void setBarMin(float) override {}
    void setBarMax(float) override {}
    void setBarValue(float) override {}
    void letEventsRun() override {}
};
