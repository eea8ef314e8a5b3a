#pragma once

// The error convention of the procedures that read files or open a view: each
// step runs under one handler that asks what to do when it fails. Retry runs
// the failing step again, Ignore goes on with the next step, any other answer
// leaves the procedure (the caller returns when a step answers false).

#include <cstdint>
#include <functional>
#include <new>

#include "platform/vb/RuntimeError.h"

namespace vb {

// The answers of the error box.
namespace answer {
inline constexpr int Leave = 0;
inline constexpr int Retry = 1;
inline constexpr int Ignore = 2;
}  // namespace answer

// Shows a failure's number to the user and returns one of the answers above.
using ErrorAsker = std::function<int(std::int32_t number)>;

class Steps {
public:
    explicit Steps(ErrorAsker ask) : ask_(std::move(ask)) {}

    // Runs one step; false means the procedure must leave now. A template, so
    // that the many small steps of a load cost no call through a wrapper.
    template <typename Step>
    [[nodiscard]] bool operator()(Step&& step) const {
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
            const int chosen = ask_(number);
            if (chosen != answer::Retry) return chosen == answer::Ignore;
        }
    }

    // Runs one step whose result the procedure needs; false means leave now.
    // On Ignore the result keeps the value it had.
    template <typename T, typename Step>
    [[nodiscard]] bool operator()(T& result, Step&& step) const {
        return (*this)([&] { result = step(); });
    }

private:
    ErrorAsker ask_;
};

}  // namespace vb
