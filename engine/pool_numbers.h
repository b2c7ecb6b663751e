// Distinct numbers of one pool, held in place. A list of a ticket or a draw never holds a
// number twice, so the largest pool (SSQ's 33 reds) bounds every list: reading one needs no
// heap, and a batch reads millions.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kv::engine {

inline constexpr std::size_t kLargestPool = 33;

class PoolNumbers {
public:
    using value_type = std::int32_t;
    using const_iterator = const std::int32_t*;
    using iterator = const_iterator;

    PoolNumbers() = default;
    PoolNumbers(std::initializer_list<std::int32_t> numbers) {
        for (const std::int32_t number : numbers) {
            push_back(number);
        }
    }

    // Past kLargestPool numbers the list is no list of one pool: the rest is dropped.
    void push_back(std::int32_t number) {
        if (size_ < values_.size()) {
            values_[size_++] = number;
        }
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::int32_t* data() const { return values_.data(); }
    const_iterator begin() const { return values_.data(); }
    const_iterator end() const { return values_.data() + size_; }
    std::int32_t operator[](std::size_t i) const { return values_[i]; }
    std::int32_t front() const { return values_[0]; }
    bool contains(std::int32_t number) const { return std::find(begin(), end(), number) != end(); }

    operator std::span<const std::int32_t>() const { return {values_.data(), size_}; }

    friend bool operator==(const PoolNumbers& a, std::span<const std::int32_t> b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const PoolNumbers& a, const PoolNumbers& b) {
        return a == std::span<const std::int32_t>(b);
    }

private:
    std::array<std::int32_t, kLargestPool> values_{};
    std::size_t size_ = 0;
};

}  // namespace kv::engine
