/*
 * Spreads the indices of one run over the workers and the calling thread through a shared atomic
 * counter. A run publishes its job under the lock, raises the generation to wake the workers,
 * drains indices itself, then waits until no worker is inside. Runs must not overlap or nest,
 * since they share one job, counter and error.
 */
#include "platform/rm/raster/ThreadPool.h"

#include <algorithm>
#include <utility>

namespace rm::raster {

ThreadPool::ThreadPool(int threads) {
    // hardware_concurrency may answer 0 when it does not know.
    if (threads < 1) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
    {
        // Setting the flag under the lock keeps a worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_) w.join();
}

void ThreadPool::drain(const std::function<void(std::size_t)>& job, std::size_t count) {
    // Relaxed order is enough to give each index to one thread; the mutex makes the job and its
    // results visible.
    for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        try {
            job(i);
        } catch (...) {
            // An exception leaving a worker would end the program; one leaving the caller's drain
            // would end the run while workers still use the job.
            fail(std::current_exception(), count);
        }
    }
}

void ThreadPool::fail(std::exception_ptr error, std::size_t count) {
    std::lock_guard lock(mutex_);
    if (!error_) error_ = std::move(error);
    next_.store(count, std::memory_order_relaxed);
}

void ThreadPool::work() {
    std::unique_lock lock(mutex_);
    // A worker that starts after a run was published skips it, which costs only speed as the
    // caller drains too.
    std::size_t seen = generation_;
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        // Woken too late: that run has already ended.
        if (!job_) continue;
        const auto* job = job_;
        const std::size_t count = count_;
        // Counted in under the same lock that showed job_ set, so run cannot return while this
        // worker holds the pointer.
        ++busy_;
        lock.unlock();
        drain(*job, count);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

void ThreadPool::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    if (workers_.empty() || count == 1) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    wake_.notify_all();
    drain(job, count);
    // Every job is taken now; each taken by a worker is done once no worker is
    // busy, and what they wrote is seen through the lock.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
    count_ = 0;
    // The exchange clears the error, so the next run starts without it.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace rm::raster
