// A list of at most N values held in place, for the lists whose longest length the rules
// fix: the numbers of one pool, the prize levels of a game. Building one needs no heap, and
// a batch builds millions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <span>
#include <type_traits>

namespace kv::engine {

template <typename T, std::size_t N>
class InPlaceList {
public:
    using value_type = T;
    using iterator = const T*;
    using const_iterator = const T*;

    // Provided, so that an empty list made by {} leaves its places unset too.
    InPlaceList() {}
    InPlaceList(std::initializer_list<T> values) {
        for (const T& value : values) {
            push_back(value);
        }
    }

    // The rule that bounds the list holds N values at most; any past them is dropped.
    void push_back(const T& value) {
        if (size_ < N) {
            places_.values[size_++] = value;
        }
    }
    // A new empty value at the end, made in its place; when the list is full, the last
    // place is made again.
    T& emplace_back() {
        T* const place = places_.values + (size_ < N ? size_++ : N - 1);
        return *::new (place) T();
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return places_.values; }
    const_iterator begin() const { return places_.values; }
    const_iterator end() const { return places_.values + size_; }
    const T& operator[](std::size_t i) const { return places_.values[i]; }
    T& operator[](std::size_t i) { return places_.values[i]; }
    const T& front() const { return places_.values[0]; }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    operator std::span<const T>() const { return {places_.values, size_}; }

    friend bool operator==(const InPlaceList& a, std::span<const T> b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InPlaceList& a, const InPlaceList& b) {
        return a == std::span<const T>(b);
    }

private:
    // Values that are copied byte by byte and need no ending: a place is made by putting
    // one in, and a list is copied byte by byte too, so lists nest.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    // The places are left unmade until a value is put in: a type such as std::string_view
    // would otherwise clear every place of every list made.
    union Places {
        Places() {}
        T values[N];
    };

    Places places_;
    std::size_t size_ = 0;  // the places set
};

}  // namespace kv::engine
