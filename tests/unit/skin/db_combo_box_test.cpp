// The skinned drop-down list: its styles, the closed box's pixels and the
// notifications its parent sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skin/db_combo_box.h"
#include "tests/unit/skin/skin_fixture.h"

namespace {

constexpr COLORREF kBorder = RGB(164, 166, 189);
constexpr COLORREF kArrowBk = RGB(245, 245, 247);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A parent that records which of the list's notifications reach its
// message map.
class ParentDialog : public CDialog {
public:
    ParentDialog() : CDialog(kTestControlsDialog, nullptr) {}
    std::vector<WORD> comboNotifications;

protected:
    void OnSelChange() { comboNotifications.push_back(CBN_SELCHANGE); }
    void OnDropDown() { comboNotifications.push_back(CBN_DROPDOWN); }
    void OnCloseUp() { comboNotifications.push_back(CBN_CLOSEUP); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentDialog, CDialog)
ON_CBN_SELCHANGE(kTestComboId, &ParentDialog::OnSelChange)
ON_CBN_DROPDOWN(kTestComboId, &ParentDialog::OnDropDown)
ON_CBN_CLOSEUP(kTestComboId, &ParentDialog::OnCloseUp)
END_MESSAGE_MAP()

class TestCombo : public CDBComboBox {
public:
    BOOL Dropped() const { return m_bDropped; }
};

class SkinnedComboBoxTest : public SkinTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent_.Create(kTestControlsDialog, nullptr));
        parent_.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
        ASSERT_TRUE(combo_.SubclassDlgItem(kTestComboId, &parent_));
        // A fixed size for the pixel checks: 60 x 20.
        combo_.SetWindowPos(nullptr, 10, 10, 60, 20, SWP_NOZORDER);
        parent_.ShowWindow(SW_SHOW);
        Pump();
    }
    void TearDown() override {
        parent_.DestroyWindow();
        Pump();
        SkinTest::TearDown();
    }

    Pixels Box() {
        combo_.Invalidate(TRUE);
        combo_.UpdateWindow();
        Pump();
        RECT wr{}, pr{};
        combo_.GetWindowRect(&wr);
        parent_.GetWindowRect(&pr);
        return ReadWindow(parent_.m_hWnd).Crop(wr.left - pr.left, wr.top - pr.top, 60, 20);
    }

    ParentDialog parent_;
    TestCombo combo_;
};

TEST_F(SkinnedComboBoxTest, AttachingMakesItFlatAndOwnerDrawn) {
    const DWORD style = combo_.GetStyle();
    EXPECT_FALSE(style & WS_BORDER);
    EXPECT_TRUE(style & CBS_OWNERDRAWFIXED);
    EXPECT_TRUE(style & CBS_HASSTRINGS);
    EXPECT_EQ(style & 0x3, CBS_DROPDOWNLIST);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_FALSE(combo_.GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(SkinnedComboBoxTest, TheClosedBoxHasItsBorderArrowPartAndTriangle) {
    const Pixels box = Box();
    const int r = 60;
    // One-pixel border all round, and the arrow part's separator line.
    for (int x = 0; x < 60; ++x) {
        EXPECT_EQ(box.At(x, 0), kBorder);
        EXPECT_EQ(box.At(x, 19), kBorder);
    }
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(box.At(0, y), kBorder);
        EXPECT_EQ(box.At(59, y), kBorder);
        EXPECT_EQ(box.At(r - 14, y), kBorder) << "separator at row " << y;
    }
    // No selection: the text area is the window colour only.
    EXPECT_TRUE(box.Crop(1, 1, r - 15, 18).AllAre(::GetSysColor(COLOR_WINDOW)));
    // The triangle: its top row from, its point at R-8 three rows
    // below; the rest of the arrow part in its own colour.
    const int cy = 20 / 2 - 2;
    for (int y = 1; y < 19; ++y) {
        for (int x = r - 13; x < r - 1; ++x) {
            const bool inBox = y >= cy && y <= cy + 3 && x >= r - 11 && x <= r - 5;
            const COLORREF c = box.At(x, y);
            if (!inBox) {
                EXPECT_EQ(c, kArrowBk) << x << ", " << y;
            } else if (y == cy) {
                EXPECT_EQ(c, kBlack) << x << ", " << y;
            } else if (y == cy + 3) {
                EXPECT_EQ(c, x == r - 8 ? kBlack : kArrowBk) << x << ", " << y;
            }
        }
    }
}

TEST_F(SkinnedComboBoxTest, TheSelectionIsDrawnInWindowColoursAndCutAtTheArrowPart) {
    combo_.AddString("八");
    combo_.AddString("一二三四五六七八九十一二三四五六七八九十");
    combo_.SetCurSel(1);
    const Pixels box = Box();
    const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF back = ::GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(box.Count(::GetSysColor(COLOR_HIGHLIGHT)), 0);
    int rightmost = -1, leftmost = 60;
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 60 - 14; ++x) {
            const COLORREF c = box.At(x, y);
            EXPECT_TRUE(c == text || c == back) << x << ", " << y;
            if (c == text) {
                rightmost = std::max(rightmost, x);
                leftmost = std::min(leftmost, x);
            }
        }
    }
    EXPECT_GE(leftmost, 3);
    EXPECT_GT(rightmost, 60 - 20) << "the long text should reach the arrow part";
    EXPECT_LT(rightmost, 60 - 14);
    // The arrow part is unchanged by the text.
    EXPECT_EQ(box.At(60 - 13, 2), kArrowBk);
}

TEST_F(SkinnedComboBoxTest, TheParentGetsSelectionChangesButNotDropDownOrCloseUp) {
    for (const char* item : {"1", "2", "3", "4"}) {
        combo_.AddString(item);
    }
    combo_.SetCurSel(0);
    Pump();
    EXPECT_TRUE(parent_.comboNotifications.empty()) << "CB_SETCURSEL notifies nobody";

    RECT wr{};
    combo_.GetWindowRect(&wr);
    MoveMouse(POINT{wr.left + 20, wr.top + 10});
    LeftDown();
    LeftUp();
    Pump();
    ASSERT_TRUE(combo_.GetDroppedState());
    EXPECT_TRUE(combo_.Dropped());

    // The third item of the dropped list, 13 pixels a row.
    EXPECT_EQ(combo_.GetItemHeight(0), 13);
    RECT list{};
    combo_.GetDroppedControlRect(&list);
    MoveMouse(POINT{list.left + 10, list.top + 2 * 13 + 6});
    Pump();
    LeftDown();
    LeftUp();
    Pump();
    EXPECT_FALSE(combo_.GetDroppedState());
    EXPECT_FALSE(combo_.Dropped());
    EXPECT_EQ(combo_.GetCurSel(), 2);
    EXPECT_EQ(parent_.comboNotifications, std::vector<WORD>{CBN_SELCHANGE});
}

TEST_F(SkinnedComboBoxTest, DroppingAndClosingRepaintTheBox) {
    combo_.AddString("5");
    combo_.SetCurSel(0);
    const Pixels closed = Box();
    combo_.ShowDropDown(TRUE);
    Pump();
    EXPECT_TRUE(combo_.Dropped());
    EXPECT_EQ(Box(), closed) << "the default colours give the same triangle";
    combo_.ShowDropDown(FALSE);
    Pump();
    EXPECT_FALSE(combo_.Dropped());
}

TEST_F(SkinnedComboBoxTest, AListItemDrawnSelectedUsesTheHighlightColours) {
    combo_.AddString("12");
    const Pixels item = DrawInto(40, 13, RGB(1, 2, 3), [&](CDC* dc) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = kTestComboId;
        dis.itemID = 0;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_SELECTED;
        dis.hwndItem = combo_.m_hWnd;
        dis.hDC = dc->m_hDC;
        dis.rcItem = RECT{0, 0, 40, 13};
        combo_.DrawItem(&dis);
    });
    const COLORREF text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    const COLORREF back = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_GT(item.Count(text), 0);
    EXPECT_EQ(item.Count(text) + item.Count(back), 40 * 13);
}

}  // namespace
