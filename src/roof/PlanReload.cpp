#include "roof/PlanReload.h"

#include <cstdint>
#include <optional>

#include "platform/vb/RuntimeError.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace roof {

namespace {

// Whether a load left one of the plan tables with its count past its last item.
bool aPlanTableIsFull(const Shared& s) {
    if (s.YaneDataCnt > s.YaneDataTbl.upper(1)) return true;
    for (int storey = 1; storey <= 5; ++storey)
        if (s.KabeCnt(storey) > s.KabeTbl.upper(2) || s.KigoCnt(storey) > s.KigoTbl.upper(2) ||
            s.HeyaCnt(storey) > s.HeyaTbl.upper(2))
            return true;
    return false;
}

}  // namespace

void reloadPlan() {
    std::optional<std::int32_t> failure;
    PlanLoad([&](std::int32_t number) {
        failure = number;
        return vb::answer::Leave;
    });
    if (!failure) return;
    if (*failure == vb::err::Subscript && aPlanTableIsFull(shared())) return;
    throw vb::RuntimeError(*failure);
}

}  // namespace roof
