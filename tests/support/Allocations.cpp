/*
 * Replaces the global operator new and operator delete to keep two running totals, the number of
 * calls and the bytes in use. The throwing form goes through the nothrow one, so each request is
 * counted once.
 */
#include "support/Allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations, bytesInUse;

// The size has to be read before the block is freed. A null pointer has size 0 and changes
// nothing.
void Free(void* memory) {
    bytesInUse.fetch_sub(long(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

} // namespace

long Testing::AllocationCount() {
    return allocations;
}

long Testing::BytesInUse() {
    return bytesInUse;
}

// The sanitizers' own operators do not forward to one another, so every form that pairs with these is replaced.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure.
    void* memory = std::malloc(size ? size : 1);
    // Adds the usable size, which can exceed the request, because Free can ask only for that and
    // the two must cancel out.
    bytesInUse.fetch_add(long(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    Free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    Free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Free(memory);
}
