/*
 * Keeps a combo box's entries in a vector and finds them by text. Both searches run through one
 * circular walk and differ only in the test they hand it, which rests on the same case-folding
 * comparison that sorted adding uses. Indexes are plain vector positions, so adding or removing an
 * entry shifts those behind it.
 */
#include "platform/wnd/controls/combo_items.h"

#include <algorithm>
#include <cctype>

namespace kv::wnd::controls {
namespace {

// The inner cast matters: std::tolower is undefined for negative values other than EOF, and a
// plain char above 127 can be negative.
unsigned char Fold(char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (Fold(a[i]) != Fold(b[i])) {
            return Fold(a[i]) < Fold(b[i]) ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           CompareIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

// Null for an index outside 0 to Count() - 1; the pointer holds only until the vector next
// changes.
const ComboItem* ComboItems::At(int index) const {
    return index >= 0 && index < Count() ? &items_[static_cast<size_t>(index)] : nullptr;
}

ComboItem* ComboItems::At(int index) {
    return index >= 0 && index < Count() ? &items_[static_cast<size_t>(index)] : nullptr;
}

int ComboItems::Add(std::string text, ULONG_PTR data, bool sorted) {
    auto where = items_.end();
    if (sorted) {
        where = std::find_if(items_.begin(), items_.end(), [&](const ComboItem& item) {
            // Strictly greater, so an equal text lands behind those already there: adding "b" to
            // "a", "B", "c" gives index 2.
            return CompareIgnoringCase(item.text, text) > 0;
        });
    }
    where = items_.insert(where, ComboItem{std::move(text), data});
    return static_cast<int>(where - items_.begin());
}

int ComboItems::Insert(int index, std::string text, ULONG_PTR data) {
    if (index == -1) {
        index = Count();
    }
    if (index < 0 || index > Count()) {
        return -1;
    }
    items_.insert(items_.begin() + index, ComboItem{std::move(text), data});
    return index;
}

int ComboItems::Remove(int index) {
    if (At(index) == nullptr) {
        return -1;
    }
    items_.erase(items_.begin() + index);
    return Count();
}

template <class Match>
int ComboItems::FindFrom(int start, Match match) const {
    const int count = Count();
    if (count == 0) {
        return -1;
    }
    if (start < -1 || start >= count) {
        start = -1;
    }
    // Running up to count tries start itself last: with 4 items and start 2 the order is 3, 0, 1,
    // 2.
    for (int step = 1; step <= count; ++step) {
        int index = (start + step) % count;
        if (match(items_[static_cast<size_t>(index)].text)) {
            return index;
        }
    }
    return -1;
}

int ComboItems::FindPrefix(int start, std::string_view prefix) const {
    return FindFrom(start,
                    [&](const std::string& text) { return StartsWithIgnoringCase(text, prefix); });
}

int ComboItems::FindExact(int start, std::string_view wanted) const {
    return FindFrom(
        start, [&](const std::string& text) { return CompareIgnoringCase(text, wanted) == 0; });
}

}  // namespace kv::wnd::controls
