#include "shell/HandlerGuard.h"

#include <cstdint>
#include <exception>
#include <new>

#include "platform/vb/RuntimeError.h"
#include "shell/ErrMsg.h"

namespace {

// The number shown for a failure that carries none of its own.
constexpr std::int32_t InternalError = 51;

}  // namespace

void reportFailures(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const vb::RuntimeError& e) {
        ErrMsg(e.number());
    } catch (const std::bad_alloc&) {
        ErrMsg(vb::err::OutOfMemory);
    } catch (const std::exception&) {
        ErrMsg(InternalError);
    }
}

void ignoreFailures(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception&) {
        // The handler's remaining steps are skipped; nothing is shown.
    }
}
