// Spreads numbered pieces of work over the worker threads and waits for all of them. Called from the main thread.
#pragma once

#include <cstddef>

namespace Engine::Jobs {

/// The calling thread counts as one. By default there is one for each core.
int WorkerCount();
void SetWorkerCount(int count);

void Run(std::size_t count, void (*piece)(const void* context, std::size_t index), const void* context);

/// Calls `piece(i)` once for every i below `count`, in any order and on any thread. A piece must not throw.
template <class Piece>
void ParallelFor(std::size_t count, const Piece& piece) {
    Run(
        count, [](const void* context, std::size_t i) { (*static_cast<const Piece*>(context))(i); }, &piece);
}

} // namespace Engine::Jobs
