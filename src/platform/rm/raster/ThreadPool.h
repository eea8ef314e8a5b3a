#pragma once

// ThreadPool: a few long-lived worker threads for the rasterizer.
//   ThreadPool(n)   n threads in all, the caller's included (n < 1: one per core)
//   size            that number
//   run             calls job(i) for every i in 0 .. count - 1 spread over the
//                   threads (the caller works too) and returns when all are done;
//                   a job that throws ends the run: the jobs not yet begun are
//                   dropped, and once no thread still runs one the first
//                   exception is thrown again to the caller

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rm::raster {

class ThreadPool {
public:
    explicit ThreadPool(int threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    int size() const { return static_cast<int>(workers_.size()) + 1; }
    void run(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void work();
    // Runs jobs until none is left; the jobs are taken without the lock.
    void drain(const std::function<void(std::size_t)>& job, std::size_t count);
    // Keeps the first exception of a run and drops its jobs not yet begun.
    void fail(std::exception_ptr error, std::size_t count);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Set under the lock before the workers are woken.
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t generation_ = 0;
    int busy_ = 0;  // workers inside the current run
    bool stopping_ = false;
    std::exception_ptr error_;  // the run's first, under the lock
    std::atomic<std::size_t> next_{0};
};

}  // namespace rm::raster
