// Hosts one calculator page in a plain top-level test window on the headless
// backend, the way the main window does (created from its template as a
// child, moved to its place, shown), and drives it only through its controls:
// mouse and keys on the drop-down lists, a click on the calculate button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "tests/unit/pages/page_kinds.h"

namespace kv::pages::tests {

// The page's place in the test window, as the main window gives it.
constexpr RECT kPagePlace = {0, 120, 806, 577};

class PageHarness {
public:
    explicit PageHarness(const PageKind& kind);
    ~PageHarness();
    PageHarness(const PageHarness&) = delete;
    PageHarness& operator=(const PageHarness&) = delete;

    const PageKind& kind() const { return m_kind; }
    CDialog& page() { return *m_page; }

    // The test window moves and sizes the page (client pixels of the window).
    void PlacePage(const RECT& place);

    // Picks the item that reads `value`: the list drops down on a click and
    // the item is clicked in the dropped list.
    void ChooseWithMouse(int listId, int value);
    // The same with the keyboard: a click on the list gives it the focus and
    // drops it down, the arrows walk to the item, Enter takes it.
    void ChooseWithKeys(int listId, int value);
    void Choose(int listId, int value) { ChooseWithKeys(listId, value); }

    void ClickCalculate();

    std::string Text(int id);
    bool Shown(int id);
    int Selection(int listId);
    // Where a control stands, in the page's client pixels.
    RECT PlaceOf(int id);
    // A pixel of the page as presented on the (headless) screen, in the
    // page's client pixels.
    COLORREF PagePixel(int x, int y);

    struct LabelState {
        std::string text;
        bool shown;
        friend bool operator==(const LabelState&, const LabelState&) = default;
    };
    // Text and visibility of the summary line, every result label and the total.
    std::vector<LabelState> Labels();

    void Pump();

private:
    int IndexOf(int listId, int value);

    const PageKind& m_kind;
    HWND m_parent = nullptr;
    std::unique_ptr<CDialog> m_page;
};

}  // namespace kv::pages::tests
