#include "engine/ecs/Jobs.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// ThreadSanitizer cannot see the synchronisation inside oneTBB's binary, so that build brings its own threads.
#if defined(__SANITIZE_THREAD__)
#define DUSKFIELD_PLAIN_THREADS
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DUSKFIELD_PLAIN_THREADS
#endif
#endif

#ifndef DUSKFIELD_PLAIN_THREADS
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#endif

namespace Engine::Jobs {
namespace {

using Piece = void (*)(const void* context, std::size_t index);

#ifdef DUSKFIELD_PLAIN_THREADS

/// Threads that wait for work between jobs: starting them for each job would allocate in every frame.
class Workers {
public:
    explicit Workers(int count) : count_(count) {
        for (int first = 1; first < count; ++first) // the calling thread takes the first share
            threads_.emplace_back([this, first] { Serve(first); });
    }

    ~Workers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        posted_.notify_all();
    }

    void Run(std::size_t count, Piece piece, const void* context) {
        {
            const std::scoped_lock lock(mutex_);
            job_ = {count, piece, context};
            ++generation_;
            busy_ = count_ - 1;
        }
        posted_.notify_all();
        Share(job_, 0);
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return busy_ == 0; });
    }

private:
    struct Job {
        std::size_t count = 0;
        Piece piece = nullptr;
        const void* context = nullptr;
    };

    void Serve(int first) {
        for (std::uint64_t seen = 0;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
                job = job_;
            }
            Share(job, first);
            {
                const std::scoped_lock lock(mutex_);
                --busy_;
            }
            finished_.notify_one();
        }
    }

    void Share(const Job& job, int first) const {
        for (std::size_t i = first; i < job.count; i += count_)
            job.piece(job.context, i);
    }

    int count_;
    std::mutex mutex_;
    std::condition_variable posted_, finished_;
    Job job_;
    std::uint64_t generation_ = 0;
    int busy_ = 0; // threads that have not finished the present job
    bool stopping_ = false;
    std::vector<std::jthread> threads_; // last, so that they are joined before what they use goes
};

#else

class Workers {
public:
    explicit Workers(int count) : limit_(tbb::global_control::max_allowed_parallelism, count), arena_(count) {}

    void Run(std::size_t count, Piece piece, const void* context) {
        arena_.execute([&] { tbb::parallel_for(std::size_t(0), count, [=](std::size_t i) { piece(context, i); }); });
    }

private:
    tbb::global_control limit_; // lets there be more workers than cores
    tbb::task_arena arena_;
};

#endif

int workerCount = int(std::max(std::thread::hardware_concurrency(), 1u));
std::unique_ptr<Workers> workers; // started by the first job that is worth it

} // namespace

int WorkerCount() {
    return workerCount;
}

void SetWorkerCount(int count) {
    workerCount = std::max(count, 1);
    workers.reset();
}

void Run(std::size_t count, Piece piece, const void* context) {
    if (workerCount == 1) {
        for (std::size_t i = 0; i < count; ++i)
            piece(context, i);
        return;
    }
    if (!workers)
        workers = std::make_unique<Workers>(workerCount);
    workers->Run(count, piece, context);
}

} // namespace Engine::Jobs
