// The items of a combo box: texts with their item data, in list order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

namespace kv::wnd::controls {

struct ComboItem {
    std::string text;
    ULONG_PTR data = 0;
};

class ComboItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const ComboItem* At(int index) const;
    ComboItem* At(int index);

    // Appends, or with sorted places the text before the first item that
    // compares greater (ignoring ASCII case). Answers the new item's index.
    int Add(std::string text, ULONG_PTR data, bool sorted);
    // index -1 appends. Answers the new index, or -1 when index is past the end.
    int Insert(int index, std::string text, ULONG_PTR data);
    // Answers the number of items left, or -1 for a bad index.
    int Remove(int index);
    void Clear() { items_.clear(); }

    // Searches from the item after start (start -1: from the first item)
    // round to start itself, ignoring ASCII case. -1 when nothing matches.
    int FindPrefix(int start, std::string_view prefix) const;
    int FindExact(int start, std::string_view text) const;

private:
    template <class Match>
    int FindFrom(int start, Match match) const;

    std::vector<ComboItem> items_;
};

}  // namespace kv::wnd::controls
