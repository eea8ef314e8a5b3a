#pragma once

// StepLog: the collected failures of a set-up or mode change. Every step is
// attempted; one that fails is skipped and remembered, and the outcome is
// judged once at the end.

#include <exception>

namespace scene {

class StepLog {
public:
    template <typename Step>
    void operator()(Step&& step) {
        try {
            step();
        } catch (const std::exception&) {
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

}  // namespace scene
