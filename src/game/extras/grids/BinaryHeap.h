// A priority queue of fixed capacity, smallest key first. A sentinel above the root spares the climb a bounds check.
#pragma once

#include "engine/core/Error.h"
#include "game/services/Prelude.h"

#include <algorithm>
#include <vector>

namespace QEL::inline Other {

template <std::totally_ordered K, class V>
class BinaryHeap {
public:
    struct Element {
        K key;
        V value{};
    };

    /// Every key lies between `infimum` and `supremum`.
    BinaryHeap(std::size_t capacity, K infimum, K supremum)
        : data_(capacity + 2, Element{supremum}), capacity_(capacity), supremum_(std::move(supremum)) {
        data_.front().key = std::move(infimum);
    }

    std::size_t Count() const { return size_; }

    void Clear() {
        size_ = 0;
        std::fill_n(data_.begin() + 1, capacity_, Element{supremum_});
    }

    void Enqueue(V value, K key) {
        if (size_ == capacity_)
            throw Error("the heap is full: it holds {} elements", capacity_);
        if (key < data_.front().key) // it would climb past the sentinel
            throw Error("the key is below the heap's infimum");
        Climb(++size_, {std::move(key), std::move(value)});
    }

    V Dequeue() {
        if (size_ == 0)
            throw Error("the heap is empty");
        V result = std::move(data_[1].value);

        // The hole sinks all the way and the last element climbs back from there, which is seldom far.
        std::size_t hole = 1;
        for (std::size_t child = 2; child < size_; child = 2 * hole) {
            if (data_[child].key > data_[child + 1].key)
                ++child;
            data_[hole] = std::move(data_[child]);
            hole = child;
        }
        if (hole != size_) // or the last element has moved up already
            Climb(hole, std::move(data_[size_]));
        data_[size_--].key = supremum_;
        return result;
    }

private:
    void Climb(std::size_t hole, Element element) {
        for (; data_[hole / 2].key > element.key; hole /= 2)
            data_[hole] = std::move(data_[hole / 2]);
        data_[hole] = std::move(element);
    }

    std::vector<Element> data_;
    std::size_t capacity_, size_ = 0;
    K supremum_;
};

} // namespace QEL::inline Other
