#include "roof/PlanReload.h"

#include <optional>

#include "platform/vb/RuntimeError.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace roof {

namespace {

// Whether the plan tables hold no item yet: the loader empties them all before
// it takes the first one.
bool nothingTaken(const Shared& s) {
    if (s.YaneDataCnt != 1) return false;
    for (int storey = 1; storey <= 5; ++storey)
        if (s.KabeCnt(storey) != 1 || s.KigoCnt(storey) != 1 || s.HeyaCnt(storey) != 1) return false;
    return true;
}

}  // namespace

int ReloadAnswers::operator()(std::int32_t number) {
    if (const auto given = given_.find(number); given != given_.end()) return given->second;
    const int answer = ask_(number);
    if (answer != vb::answer::Retry) given_[number] = answer;
    return answer;
}

void reloadPlan(const vb::ErrorAsker& ask) {
    std::optional<std::int32_t> unread;
    PlanLoad([&](std::int32_t number) {
        if (!nothingTaken(shared())) return ask(number);
        unread = number;
        return vb::answer::Leave;
    });
    if (unread) throw vb::RuntimeError(*unread);
}

}  // namespace roof
