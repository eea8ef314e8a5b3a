// The rasterizer's worker threads: every job of a run runs once and the run
// returns only when all are done, also when runs follow each other at once.

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
