/*
 * Builds a page inside a bare popup window and works it with synthetic clicks and keys, then reads
 * back texts, visibility, places and pixels. The constructor starts the display, creates the
 * parent, then creates, places and shows the page, and the destructor undoes this in reverse.
 * Choosing a value first turns it into a list index through IndexOf, then clicks or types, and
 * finally checks the selection the list reports. Actions end by pumping messages, so a read that
 * follows sees the settled page.
 */
#include "tests/unit/pages/page_harness.h"

#include <gtest/gtest.h>

#include "res/kelvora_resources.h"
#include "tests/unit/pages/display.h"

namespace kv::pages::tests {

namespace {

constexpr SIZE kParentSize = {1100, 800};

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A plain top-level window to hold the page, as the main window would.
HWND CreateParent() {
    // The static initialiser registers the class once per process, since each harness creates a
    // parent and registering the same name again would fail.
    static const ATOM atom = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "KelvoraPageTestParent";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        return RegisterClass(&wc);
    }();
    (void)atom;
    // A popup without frame at 0, 0 has client coordinates equal to screen coordinates.
    return CreateWindowEx(0, "KelvoraPageTestParent", "pages", WS_POPUP | WS_VISIBLE, 0, 0,
                          kParentSize.cx, kParentSize.cy, nullptr, nullptr, nullptr, nullptr);
}

POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Click(POINT screen) {
    display::MovePointer(screen);
    display::PressLeft(screen);
    display::ReleaseLeft(screen);
    display::Pump();
}

}  // namespace

PageHarness::PageHarness(const PageKind& kind) : m_kind(kind) {
    display::Start(KelvoraResources());
    m_parent = CreateParent();
    m_page = kind.make();
    // The template comes from the resource module, so display::Start has to run first. A
    // constructor cannot use ASSERT, which returns from the function, hence EXPECT.
    EXPECT_TRUE(m_page->Create(kind.templateId, CWnd::FromHandle(m_parent)));
    PlacePage(kPagePlace);
    m_page->ShowWindow(SW_SHOW);
    display::Pump();
}

PageHarness::~PageHarness() {
    // The window goes while its page object still exists, and the parent goes last because
    // destroying it would take the child window along.
    m_page->DestroyWindow();
    m_page.reset();
    DestroyWindow(m_parent);
    display::Pump();
}

void PageHarness::PlacePage(const RECT& place) {
    m_page->MoveWindow(&place, TRUE);
    display::Pump();
}

int PageHarness::IndexOf(int listId, int value) {
    CComboBox* box = static_cast<CComboBox*>(m_page->GetDlgItem(listId));
    const std::string wanted = std::to_string(value);
    // Matches the item's whole text, so 1 does not match 16. In a list from 6 to 20, value 7 gives
    // index 1. A missing list or value records a failure and returns -1, on which both choosers
    // stop.
    for (int i = 0; box != nullptr && i < box->GetCount(); ++i) {
        CString text;
        box->GetLBText(i, text);
        if (wanted == static_cast<LPCTSTR>(text)) {
            return i;
        }
    }
    ADD_FAILURE() << "list " << listId << " offers no " << value;
    return -1;
}

void PageHarness::ChooseWithMouse(int listId, int value) {
    const int index = IndexOf(listId, value);
    if (index < 0) {
        return;
    }
    CWnd* box = m_page->GetDlgItem(listId);
    RECT boxRect;
    box->GetWindowRect(&boxRect);
    Click(Centre(boxRect));  // drops the list down

    RECT dropped{};
    box->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    ASSERT_TRUE(box->SendMessage(CB_GETDROPPEDSTATE, 0, 0)) << "list " << listId << " did not drop";
    // The click aims at the middle of the item: with 16-pixel items, index 1 lies 1 + 16 + 8 = 25
    // pixels below the dropped list's top.
    const int itemHeight = static_cast<int>(box->SendMessage(CB_GETITEMHEIGHT, 0, 0));
    // Every list is short enough to show all its items, the first at the top.
    const POINT item = {
        (dropped.left + dropped.right) / 2,
        dropped.top + display::kDroppedListFrame + index * itemHeight + itemHeight / 2};
    Click(item);
    EXPECT_EQ(Selection(listId), index) << "list " << listId;
}

void PageHarness::ChooseWithKeys(int listId, int value) {
    const int index = IndexOf(listId, value);
    if (index < 0) {
        return;
    }
    RECT boxRect;
    m_page->GetDlgItem(listId)->GetWindowRect(&boxRect);
    Click(Centre(boxRect));  // the focus, and the list drops down
    // Home goes to the first item whatever was selected before, so exactly index presses of Down
    // reach the wanted one.
    display::PressKey(VK_HOME);
    for (int i = 0; i < index; ++i) {
        display::PressKey(VK_DOWN);
    }
    display::PressKey(VK_RETURN);
    display::Pump();
    EXPECT_EQ(Selection(listId), index) << "list " << listId;
}

void PageHarness::ClickCalculate() {
    RECT r;
    m_page->GetDlgItem(m_kind.buttonId)->GetWindowRect(&r);
    Click(Centre(r));
}

std::string PageHarness::Text(int id) {
    CString text;
    m_page->GetDlgItemText(id, text);
    return static_cast<LPCTSTR>(text);
}

bool PageHarness::Shown(int id) {
    // A window counts as visible only if its parents are too, so this relies on the page and the
    // test window being shown.
    return m_page->GetDlgItem(id)->IsWindowVisible() != FALSE;
}

int PageHarness::Selection(int listId) {
    return static_cast<int>(m_page->GetDlgItem(listId)->SendMessage(CB_GETCURSEL, 0, 0));
}

RECT PageHarness::PlaceOf(int id) {
    RECT r;
    m_page->GetDlgItem(id)->GetWindowRect(&r);
    m_page->ScreenToClient(&r);
    return r;
}

COLORREF PageHarness::PagePixel(int x, int y) {
    POINT p = {x, y};
    m_page->ClientToScreen(&p);
    return display::ScreenPixel(p);
}

std::vector<PageHarness::LabelState> PageHarness::Labels() {
    // The order is fixed: summary, then three labels per level, then total. Six levels give 20
    // entries and seven give 23, so two results can be compared position by position.
    std::vector<int> ids = {m_kind.summaryId};
    for (const auto& row : m_kind.rows) {
        ids.insert(ids.end(), row.begin(), row.end());
    }
    ids.push_back(m_kind.totalId);
    std::vector<LabelState> labels;
    for (int id : ids) {
        labels.push_back({Text(id), Shown(id)});
    }
    return labels;
}

void PageHarness::Pump() {
    display::Pump();
}

}  // namespace kv::pages::tests
