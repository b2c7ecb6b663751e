// The four pages as the tests see them: how to make one, and the ids and
// places of its controls, written out here from the page descriptions so the
// tests do not read the pages' own tables.
#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/afx.h"

namespace kv::pages::tests {

struct ExpectedPlace {
    int id;
    RECT rect;  // page client pixels
};

struct PageKind {
    std::string name;
    std::unique_ptr<CDialog> (*make)();
    UINT templateId;
    int buttonId;
    std::vector<int> lists;  // in the order the page declares them
    int summaryId;
    std::vector<std::array<int, 3>> rows;  // count, per-ticket, money; level 1 first
    int totalId;
    std::vector<ExpectedPlace> places;  // every control
};

const PageKind& SsqFuShiKind();
const PageKind& SsqDanTuoKind();
const PageKind& QlcFuShiKind();
const PageKind& QlcDanTuoKind();
std::vector<const PageKind*> AllKinds();

inline void PrintTo(const PageKind* kind, std::ostream* os) {
    *os << kind->name;
}

}  // namespace kv::pages::tests
