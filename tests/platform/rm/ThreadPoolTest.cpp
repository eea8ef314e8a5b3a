// The rasterizer's worker threads: every job of a run runs once and the run
// returns only when all are done, also when runs follow each other at once;
// a job that throws ends its run only once no other job of it is running.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/rm/raster/ThreadPool.h"

namespace {

TEST(ThreadPool, EveryJobOfEveryRunRunsOnceBeforeTheRunReturns) {
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        rm::raster::ThreadPool pool(threads);
        EXPECT_EQ(pool.size(), threads);
        for (std::size_t run = 0; run < 500; ++run) {
            const std::size_t count = run % 7 == 0 ? 1 : run % 61;  // one job, none, and many
            std::vector<std::atomic<int>> ran(count);
            pool.run(count, [&](std::size_t i) { ran[i].fetch_add(1); });
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(ran[i].load(), 1) << "run " << run << " job " << i;
        }
    }
}

TEST(ThreadPool, AThrowingJobReachesTheCallerOnlyOnceNoJobOfItsRunIsRunning) {
    // The first job is the caller's own; the others throw on whatever thread
    // takes them. Jobs dwell a little so that some are running at the throw.
    rm::raster::ThreadPool pool(4);
    for (const std::size_t thrower : {std::size_t{0}, std::size_t{5}, std::size_t{39}}) {
        SCOPED_TRACE(thrower);
        std::atomic<int> running{0};
        bool caught = false;
        try {
            pool.run(40, [&](std::size_t i) {
                running.fetch_add(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                running.fetch_sub(1);
                if (i == thrower) throw std::runtime_error("job failed");
            });
        } catch (const std::runtime_error& e) {
            caught = true;
            EXPECT_EQ(running.load(), 0) << "a job still ran when the run threw";
            EXPECT_STREQ(e.what(), "job failed");
        }
        EXPECT_TRUE(caught);
        // The pool serves the next run as before.
        std::vector<std::atomic<int>> ran(50);
        pool.run(ran.size(), [&](std::size_t i) { ran[i].fetch_add(1); });
        for (const auto& r : ran) ASSERT_EQ(r.load(), 1);
    }
}

}  // namespace
