// Counts the calls of operator new, on all threads.
#pragma once

namespace Testing {

long AllocationCount();

template <class Action>
long AllocationsOf(Action action) {
    const long before = AllocationCount();
    action();
    return AllocationCount() - before;
}

} // namespace Testing
