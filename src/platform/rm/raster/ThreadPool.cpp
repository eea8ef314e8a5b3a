/*
 * Spreads a numbered set of jobs over the workers and the calling thread. run publishes the job
 * under the mutex and wakes the workers; those awake and the caller then draw indices from one
 * atomic counter, so faster threads take more. It returns once the finished count is full and no
 * worker is busy. Runs must not overlap, as they share job_ and the counters.
 */
#include "platform/rm/raster/ThreadPool.h"

#include <algorithm>

namespace rm::raster {

ThreadPool::ThreadPool(int threads) {
    if (threads < 1) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_) w.join();
}

void ThreadPool::drain(const std::function<void(std::size_t)>& job, std::size_t count) {
    for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        job(i);
        // Release pairs with the acquire in run, so the caller sees what each job wrote.
        finished_.fetch_add(1, std::memory_order_release);
    }
}

void ThreadPool::work() {
    std::unique_lock lock(mutex_);
    std::size_t seen = generation_;
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        // Woken too late: that run has already ended.
        if (!job_) continue;
        const auto* job = job_;
        const std::size_t count = count_;
        // Counted in under the lock: run cannot return, and the caller's job cannot go away, while
        // a worker may still use the pointer.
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
        finished_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    wake_.notify_all();
    drain(job, count);
    // Every job done, and no worker still holding this run's job.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_.load(std::memory_order_acquire) == count && busy_ == 0; });
    job_ = nullptr;
    count_ = 0;
}

}  // namespace rm::raster
