#include <algorithm>

#include "platform/vb/Integer.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

void Dx7D3drmSupport::SetTimer(scene::Animated& AnimateCallback, std::int32_t msec) {
    TimerRunning = true;
    if (msec == 0) scene::err::raise(vb::err::DivisionByZero);
    if (runningLoop_) {
        // A second loop would nest inside the first one's event dispatch; the
        // running loop takes over the new callback and starts afresh instead.
        *runningLoop_ = TimerLoop{&AnimateCallback, msec, 0};
        return;
    }

    TimerLoop loop{&AnimateCallback, msec, 0};
    runningLoop_ = &loop;
    struct Running {
        TimerLoop*& mark;
        ~Running() { mark = nullptr; }
    } running{runningLoop_};

    for (;;) {
        const std::int32_t q = vb::checked32(static_cast<long long>(host_.tickCount()) / loop.msec);
        if (q != loop.last) {
            loop.last = q;
            loop.callback->Animate();
        }
        // Until the next period boundary nothing is due: wait for an event or for it.
        const long long next = (static_cast<long long>(loop.last) + 1) * loop.msec;
        host_.waitForEvents(static_cast<std::int32_t>(std::max(0LL, next - host_.tickCount())));
        // A closed window takes its scene with it.
        if (OwnerWnd && OwnerWnd->closed()) Quit();
        if (!TimerRunning) return;
    }
}
