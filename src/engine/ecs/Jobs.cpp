#include "engine/ecs/Jobs.h"

#include <algorithm>
#include <memory>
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

#ifdef DUSKFIELD_PLAIN_THREADS

class Workers {
public:
    explicit Workers(int count) : count_(count) {}

    void Run(std::size_t count, const auto& piece) const {
        std::vector<std::jthread> threads;
        for (int first = 0; first < count_; ++first)
            threads.emplace_back([&, first] {
                for (std::size_t i = first; i < count; i += count_)
                    piece(i);
            });
    }

private:
    int count_;
};

#else

class Workers {
public:
    explicit Workers(int count) : limit_(tbb::global_control::max_allowed_parallelism, count), arena_(count) {}

    void Run(std::size_t count, const auto& piece) {
        arena_.execute([&] { tbb::parallel_for(std::size_t(0), count, piece); });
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

void Run(std::size_t count, void (*piece)(const void*, std::size_t), const void* context) {
    if (workerCount == 1) {
        for (std::size_t i = 0; i < count; ++i)
            piece(context, i);
        return;
    }
    if (!workers)
        workers = std::make_unique<Workers>(workerCount);
    workers->Run(count, [=](std::size_t i) { piece(context, i); });
}

} // namespace Engine::Jobs
