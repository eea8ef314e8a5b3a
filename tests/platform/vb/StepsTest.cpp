/*
 * Checks how steps run in sequence and how an error in one is put to a handler by number. Retry
 * runs the same step again, ignore goes on to the next, and leave makes the step return false.
 */
#include "platform/vb/Steps.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/vb/RuntimeError.h"

namespace {

// A procedure of three steps whose second fails `failures` times with 57.
struct Procedure {
    // Counts down on each run of the second step, so 1 fails once and then succeeds.
    int failures;
    std::vector<int> ran;
    bool operator()(const vb::Steps& step) {
        // The && chain stops at the first false, so nothing after an abandoned step runs.
        return step([&] { ran.push_back(1); }) && step([&] {
                   ran.push_back(2);
                   if (failures-- > 0) throw vb::RuntimeError(57);
               }) && step([&] { ran.push_back(3); });
    }
};

TEST(Steps, RetryIgnoreAndLeave) {
    struct Case {
        std::vector<int> answers;
        int failures;
        bool completed;
        std::vector<int> ran;
    };
    const Case cases[] = {
        {{}, 0, true, {1, 2, 3}},
        {{vb::answer::Retry}, 1, true, {1, 2, 2, 3}},
        {{vb::answer::Retry, vb::answer::Retry}, 5, false, {1, 2, 2, 2}},  // third answer defaults to leave
        {{vb::answer::Ignore}, 1, true, {1, 2, 3}},
        {{vb::answer::Leave}, 1, false, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> asked;
        std::size_t next = 0;
        const vb::Steps step([&](std::int32_t number) {
            asked.push_back(number);
            // Answers are handed out in order, and running out of them ends the procedure.
            return next < c.answers.size() ? c.answers[next++] : vb::answer::Leave;
        });
        Procedure p{c.failures, {}};
        EXPECT_EQ(p(step), c.completed);
        EXPECT_EQ(p.ran, c.ran);
        for (std::int32_t n : asked) EXPECT_EQ(n, 57);
    }
}

TEST(Steps, OutOfMemoryIsReportedAsItsNumber) {
    std::int32_t asked = 0;
    const vb::Steps step([&](std::int32_t n) {
        asked = n;
        return vb::answer::Leave;
    });
    // An exception that carries no number of its own still reaches the handler as 7.
    EXPECT_FALSE(step([] { throw std::bad_alloc(); }));
    EXPECT_EQ(asked, 7);
}

}  // namespace
