// A list as a component. Up to `Inline` elements lie in the entity's own row; a longer list moves to the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

namespace Engine {

/// `T` states its `kInlineCapacity`. Storage is never given back, so a list that is refilled every frame settles.
template <class T, std::size_t Inline = T::kInlineCapacity>
class DynamicBuffer {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return spilled_.empty() ? Inline : spilled_.size(); }

    T* begin() { return spilled_.empty() ? inline_.data() : spilled_.data(); }
    const T* begin() const { return spilled_.empty() ? inline_.data() : spilled_.data(); }
    T* end() { return begin() + size_; }
    const T* end() const { return begin() + size_; }

    T& operator[](std::size_t i) {
        assert(i < size_);
        return begin()[i];
    }
    const T& operator[](std::size_t i) const {
        assert(i < size_);
        return begin()[i];
    }

    void clear() { size_ = 0; }

    void push_back(T value) {
        if (size_ == capacity())
            Spill(2 * size_);
        begin()[size_++] = value;
    }

    void assign(std::size_t count, T value) {
        if (count > capacity())
            Spill(count);
        size_ = count;
        std::fill(begin(), end(), value);
    }

private:
    void Spill(std::size_t newCapacity) {
        std::vector<T> larger(newCapacity);
        std::copy(begin(), end(), larger.begin());
        spilled_ = std::move(larger);
    }

    std::size_t size_ = 0;
    std::vector<T> spilled_;
    std::array<T, Inline> inline_{};
};

} // namespace Engine
