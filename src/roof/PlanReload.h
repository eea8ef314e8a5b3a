#pragma once

// The plan read again for a build, so that every build starts from the plan
// as stored.

#include <cstdint>
#include <map>

#include "platform/vb/Steps.h"

namespace roof {

// The answers of one build to the failures of its re-reads. The user is asked
// once about a failure; a later re-read of the same build that fails alike is
// given the same answer without asking, so that every re-read of one build
// leaves the same tables. A Retry is not kept: a failure after it asks again.
class ReloadAnswers {
public:
    explicit ReloadAnswers(vb::ErrorAsker ask) : ask_(std::move(ask)) {}

    int operator()(std::int32_t number);

private:
    vb::ErrorAsker ask_;
    std::map<std::int32_t, int> given_;
};

// Reads the current plan into the plan tables. A failure goes to `ask` as the
// loader's failures do, and the build goes on with the tables as the loader
// left them: a damaged item costs what follows it, not the house. Only a
// failure before any item of the plan was taken ends the build: it is raised
// as the run-time error it was, without asking, for the build's own handler.
void reloadPlan(const vb::ErrorAsker& ask);

}  // namespace roof
