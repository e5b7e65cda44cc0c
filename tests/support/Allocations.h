// Counts the calls of operator new, on all threads.
#pragma once

namespace Testing {

long AllocationCount();
/// What operator new has handed out and has not got back.
long BytesInUse();

template <class Action>
long AllocationsOf(Action action) {
    const long before = AllocationCount();
    action();
    return AllocationCount() - before;
}

} // namespace Testing
