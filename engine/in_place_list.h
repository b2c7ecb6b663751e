// A list of at most N values held in place, for the lists whose longest length the rules
// fix: the numbers of one pool, the prize levels of a game. Building one needs no heap, and
// a batch builds millions.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace kv::engine {

template <typename T, std::size_t N>
class InPlaceList {
public:
    using value_type = T;
    using iterator = const T*;
    using const_iterator = const T*;

    InPlaceList() = default;
    InPlaceList(std::initializer_list<T> values) {
        for (const T& value : values) {
            push_back(value);
        }
    }
    // Only the values held are copied: a list is made and copied for every bet, and the
    // places past its end are left as they are.
    InPlaceList(const InPlaceList& other) : size_(other.size_) {
        std::copy(other.begin(), other.end(), values_.begin());
    }
    InPlaceList& operator=(const InPlaceList& other) {
        if (this != &other) {
            size_ = other.size_;
            std::copy(other.begin(), other.end(), values_.begin());
        }
        return *this;
    }

    // The rule that bounds the list holds N values at most; any past them is dropped.
    void push_back(const T& value) {
        if (size_ < N) {
            values_[size_++] = value;
        }
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return values_.data(); }
    const_iterator begin() const { return values_.data(); }
    const_iterator end() const { return values_.data() + size_; }
    const T& operator[](std::size_t i) const { return values_[i]; }
    T& operator[](std::size_t i) { return values_[i]; }
    const T& front() const { return values_[0]; }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    operator std::span<const T>() const { return {values_.data(), size_}; }

    friend bool operator==(const InPlaceList& a, std::span<const T> b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InPlaceList& a, const InPlaceList& b) {
        return a == std::span<const T>(b);
    }

private:
    std::array<T, N> values_;  // set up to size_
    std::size_t size_ = 0;
};

}  // namespace kv::engine
