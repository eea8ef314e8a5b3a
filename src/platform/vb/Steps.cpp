/*
 * Repeats a step until it succeeds or the answer ends the loop. A failed allocation is reported as
 * err::OutOfMemory; exceptions other than these two kinds pass through to the caller.
 */
#include "platform/vb/Steps.h"

#include <new>

#include "platform/vb/RuntimeError.h"

namespace vb {

bool Steps::operator()(const std::function<void()>& step) const {
    for (;;) {
        std::int32_t number = 0;
        try {
            step();
            return true;
        } catch (const RuntimeError& e) {
            number = e.number();
        } catch (const std::bad_alloc&) {
            number = err::OutOfMemory;
        }
        switch (ask_(number)) {
        case answer::Retry: continue;
        case answer::Ignore: return true;
        default: return false;
        }
    }
}

}  // namespace vb
