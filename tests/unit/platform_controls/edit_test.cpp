#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

using Codes = std::vector<WORD>;

class EditTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        LOGFONT lf{};
        lf.lfHeight = -12;
        strcpy(lf.lfFaceName, "DejaVu Sans Mono");
        font_ = CreateFontIndirect(&lf);
        edit_ = Make(ES_AUTOHSCROLL | WS_TABSTOP);
    }
    void TearDown() override {
        ControlsTest::TearDown();
        DeleteObject(font_);
    }

    HWND Make(DWORD style, int width = 200) {
        HWND edit = Create("Edit", "", style, 20, 20, width, 22, kId);
        SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return edit;
    }

    std::string Text() const {
        char buffer[256] = {};
        GetWindowText(edit_, buffer, sizeof buffer);
        return buffer;
    }
    std::pair<DWORD, DWORD> Selection() const {
        DWORD start = 0;
        DWORD end = 0;
        SendMessage(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    void Type(const std::string& utf8) {
        kv::host::headless::TypeText(utf8);
        Pump();
    }
    void Chord(UINT key, bool shift, bool control) {
        kv::host::headless::KeyPress(key, false, shift, control);
        Pump();
    }
    // The width of n characters of the fixed-pitch font.
    int CharWidth() const {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font_);
        SIZE size{};
        GetTextExtentPoint32(dc, "0", 1, &size);
        SelectObject(dc, old);
        DeleteDC(dc);
        return size.cx;
    }

    static constexpr int kId = 1040;
    static constexpr int kMargin = 2;
    HFONT font_ = nullptr;
    HWND edit_ = nullptr;
};

TEST_F(EditTest, KeysTypeMoveSelectAndErase) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string text;
        std::pair<DWORD, DWORD> selection;
    };
    const Step steps[] = {
        {"typing", [this] { Type("01 05，０9"); }, "01 05，０9", {8, 8}},
        {"Home", [this] { Chord(VK_HOME, false, false); }, "01 05，０9", {0, 0}},
        {"Shift+Right twice",
         [this] {
             Chord(VK_RIGHT, true, false);
             Chord(VK_RIGHT, true, false);
         },
         "01 05，０9",
         {0, 2}},
        {"typing over the selection", [this] { Type("7"); }, "7 05，０9", {1, 1}},
        {"Shift+End", [this] { Chord(VK_END, true, false); }, "7 05，０9", {1, 7}},
        {"Left ends the selection at its start",
         [this] { Chord(VK_LEFT, false, false); },
         "7 05，０9",
         {1, 1}},
        {"Delete", [this] { Chord(VK_DELETE, false, false); }, "705，０9", {1, 1}},
        {"Backspace", [this] { Chord(VK_BACK, false, false); }, "05，０9", {0, 0}},
        {"Backspace at the start", [this] { Chord(VK_BACK, false, false); }, "05，０9", {0, 0}},
        {"Ctrl+Right to the next word",
         [this] {
             Type(" ");
             Chord(VK_HOME, false, false);
             Chord(VK_RIGHT, false, true);
         },
         " 05，０9",
         {1, 1}},
        {"Ctrl+A", [this] { Chord('A', false, true); }, " 05，０9", {0, 6}},
        {"Shift+Left from the end",
         [this] {
             Chord(VK_END, false, false);
             Chord(VK_LEFT, true, false);
             Chord(VK_LEFT, true, false);
         },
         " 05，０9",
         {4, 6}},
        {"Delete takes the selection", [this] { Chord(VK_DELETE, false, false); }, " 05，", {4, 4}},
    };
    SetFocus(edit_);
    Pump();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(Text(), s.text);
        EXPECT_EQ(Selection(), s.selection);
    }
}

TEST_F(EditTest, TheParentHearsOfEveryChangeOfTheTextAndOnlyOfThose) {
    Spy(edit_);
    SetFocus(edit_);
    Pump();
    EXPECT_EQ(Notifications(edit_), Codes{EN_SETFOCUS});
    ClearLog();
    Type("12");
    Chord(VK_LEFT, true, false);
    Chord(VK_HOME, false, false);
    EXPECT_EQ(Notifications(edit_), (Codes{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    ClearLog();
    SetWindowText(edit_, "3 4");
    EXPECT_EQ(Notifications(edit_), (Codes{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 0}));
    EXPECT_FALSE(SendMessage(edit_, EM_GETMODIFY, 0, 0));
    Type("5");
    EXPECT_TRUE(SendMessage(edit_, EM_GETMODIFY, 0, 0));
    ClearLog();
    SetFocus(parent_);
    Pump();
    EXPECT_EQ(Notifications(edit_), Codes{EN_KILLFOCUS});
}

TEST_F(EditTest, CopyCutAndPasteGoThroughTheDesktopsClipboard) {
    SetFocus(edit_);
    Type("01 02 03");
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string text;
        std::string clipboard;
    } cases[] = {
        {"Ctrl+C copies the selection",
         [this] {
             Chord(VK_LEFT, true, false);
             Chord(VK_LEFT, true, false);
             Chord('C', false, true);
         },
         "01 02 03", "03"},
        {"Ctrl+X cuts it",
         [this] {
             Chord(VK_HOME, false, false);
             Chord(VK_RIGHT, true, false);
             Chord(VK_RIGHT, true, false);
             Chord('X', false, true);
         },
         " 02 03", "01"},
        {"Ctrl+V pastes at the caret", [this] { Chord('V', false, true); }, "01 02 03", "01"},
        {"another program's text, up to its first line break",
         [this] {
             kv::host::headless::SetClipboardText("+ 16\r\nnext line");
             Chord(VK_END, false, false);
             Type(" ");
             Chord('V', false, true);
         },
         "01 02 03 + 16", "+ 16\r\nnext line"},
        {"Ctrl+Insert copies, Shift+Delete cuts, Shift+Insert pastes",
         [this] {
             Chord(VK_HOME, false, false);
             Chord(VK_RIGHT, true, true);
             Chord(VK_INSERT, false, true);
             Chord(VK_END, false, false);
             Chord(VK_INSERT, true, false);
             Chord(VK_HOME, false, false);
             Chord(VK_RIGHT, true, false);
             Chord(VK_DELETE, true, false);
         },
         "1 02 03 + 1601 ", "0"},
        {"nothing selected copies nothing",
         [this] {
             Chord(VK_END, false, false);
             Chord('C', false, true);
         },
         "1 02 03 + 1601 ", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(kv::host::headless::ClipboardText().value_or("<none>"), c.clipboard);
    }
}

TEST_F(EditTest, TheLimitStopsTypingAndCutsWhatIsPasted) {
    Spy(edit_);
    SendMessage(edit_, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessage(edit_, EM_GETLIMITTEXT, 0, 0), 5);
    SetFocus(edit_);
    Type("1234");
    ClearLog();
    Type("56");
    EXPECT_EQ(Text(), "12345");
    EXPECT_EQ(Notifications(edit_), (Codes{EN_UPDATE, EN_CHANGE, EN_MAXTEXT}));
    kv::host::headless::SetClipboardText("七乐彩");
    Chord(VK_HOME, false, false);
    Chord(VK_RIGHT, true, false);
    Chord('V', false, true);
    EXPECT_EQ(Text(), "七2345") << "the limit counts characters";
    // The program itself may set a longer text.
    SetWindowText(edit_, "1234567");
    EXPECT_EQ(Text(), "1234567");
    SendMessage(edit_, EM_LIMITTEXT, 0, 0);
    EXPECT_GT(SendMessage(edit_, EM_GETLIMITTEXT, 0, 0), 30000);
}

TEST_F(EditTest, WithoutAutomaticScrollingTheTextStaysWithinTheWidth) {
    DestroyWindow(edit_);
    const int fits = 6;
    edit_ = Make(0, 2 * kMargin + fits * CharWidth() + CharWidth() / 2);
    SetFocus(edit_);
    Type("123456789");
    EXPECT_EQ(Text(), "123456");
}

TEST_F(EditTest, AReadOnlyEditSelectsAndCopiesButChangesNothing) {
    SetWindowText(edit_, "01 02");
    SendMessage(edit_, EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(GetWindowLong(edit_, GWL_STYLE) & ES_READONLY);
    SetFocus(edit_);
    Chord('A', false, true);
    Type("9");
    Chord(VK_BACK, false, false);
    Chord(VK_DELETE, false, false);
    Chord('X', false, true);
    kv::host::headless::SetClipboardText("x");
    Chord('V', false, true);
    EXPECT_EQ(Text(), "01 02");
    Chord('C', false, true);
    EXPECT_EQ(kv::host::headless::ClipboardText(), "01 02");
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 5}));
    // It stands on the ground a label has, as the platform's read-only edits do.
    ctlColorBrush_ = CreateSolidBrush(RGB(10, 200, 30));
    InvalidateRect(edit_, nullptr, TRUE);
    Pump();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(edit_, 190, 2), RGB(10, 200, 30));
    SendMessage(edit_, EM_SETREADONLY, FALSE, 0);
    Pump();
    EXPECT_EQ(kv::host::headless::ReadClientPixel(edit_, 190, 2), GetSysColor(COLOR_WINDOW));
    ctlColorBrush_ = nullptr;
}

TEST_F(EditTest, TheMousePlacesTheCaretDragsASelectionAndShiftExtendsIt) {
    SetWindowText(edit_, "0000000000 0000");
    const int w = CharWidth();
    auto x = [&](int chars) { return kMargin + chars * w; };
    ClickAt(edit_, x(3) + 1, 10);
    EXPECT_EQ(GetFocus(), edit_);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{3, 3}));
    ClickAt(edit_, x(4) - 1, 10);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{4, 4})) << "the nearer boundary";

    MoveTo(edit_, x(2), 10);
    Press();
    MoveTo(edit_, x(7), 10);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{2, 7}));
    MoveTo(edit_, -40, 10);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 2})) << "dragged past the left edge";
    Release();
    EXPECT_EQ(GetCapture(), nullptr);

    kv::host::headless::KeyDown(VK_SHIFT, false, true);
    ClickAt(edit_, x(9), 10);
    kv::host::headless::KeyUp(VK_SHIFT);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{2, 9}));

    Advance(1000);  // so that the next press is no double click
    ClickAt(edit_, x(12), 10);
    ClickAt(edit_, x(12), 10);
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{11, 15})) << "a double click takes the word";
}

TEST_F(EditTest, TheSelectionShowsOnlyWhileTheEditHasTheFocus) {
    SetWindowText(edit_, "01 02 03");
    SendMessage(edit_, EM_SETSEL, 0, -1);
    const RECT all{0, 0, 200, 22};
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    Pump();
    EXPECT_EQ(CountClientPixels(edit_, all, highlight), 0);
    SetFocus(edit_);
    Pump();
    EXPECT_GT(CountClientPixels(edit_, all, highlight), 8 * CharWidth());
    SetFocus(parent_);
    Pump();
    EXPECT_EQ(CountClientPixels(edit_, all, highlight), 0);
}

TEST_F(EditTest, TheCaretBlinksWhileTheEditHasTheFocus) {
    SetFocus(edit_);
    Pump();
    const RECT caret{kMargin, 0, kMargin + 1, 22};
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_GT(CountClientPixels(edit_, caret, ink), 8);
    Advance(530);
    EXPECT_EQ(CountClientPixels(edit_, caret, ink), 0);
    Advance(530);
    EXPECT_GT(CountClientPixels(edit_, caret, ink), 8);
    SetFocus(parent_);
    Pump();
    EXPECT_EQ(CountClientPixels(edit_, caret, ink), 0);
}

}  // namespace
}  // namespace kv::wnd::controls::tests

namespace kv::wnd::controls::tests {
namespace {

TEST_F(EditTest, ARightClickOffersTheEditsOwnMenu) {
    SetWindowText(edit_, "01 02");
    kv::host::headless::SetClipboardText("03");
    RECT box;
    GetWindowRect(edit_, &box);
    auto menuKey = [&](UINT key) {
        kv::host::headless::WhenIdle([key] { kv::host::headless::KeyPress(key); });
        kv::host::headless::Click(box.right - 5, box.top + 5, kv::host::MouseButton::Right);
        Pump();
    };
    menuKey('P');  // 粘贴(&P) at the caret, which stands at the start
    EXPECT_EQ(Text(), "0301 02");
    EXPECT_EQ(GetFocus(), edit_);
    menuKey('A');  // 全选(&A)
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 7}));
    menuKey('T');  // 剪切(&T)
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(kv::host::headless::ClipboardText(), "0301 02");
}

TEST_F(EditTest, ShiftF10AndTheMenuKeyOpenTheMenuBelowTheCaret) {
    struct Case {
        const char* what;
        UINT key;
        bool shift;
        UINT answer;  // the key pressed in the menu
        std::pair<DWORD, DWORD> selection;
    } cases[] = {
        {"Shift+F10, then 全选(&A)", VK_F10, true, 'A', {0, 5}},
        {"the menu key, then 全选(&A)", VK_APPS, false, 'A', {0, 5}},
        {"Shift+F10, then Escape", VK_F10, true, VK_ESCAPE, {5, 5}},
        {"the menu key, then Escape", VK_APPS, false, VK_ESCAPE, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowText(edit_, "01 02");
        SendMessage(edit_, EM_SETSEL, 5, 5);
        SetFocus(edit_);
        Pump();
        kv::host::headless::ShownOnTop menu;
        kv::host::headless::AnswerNextLoop(c.answer, menu);
        Chord(c.key, c.shift, false);
        EXPECT_EQ(kv::host::headless::PendingSteps(), 0u) << "no menu took the keys";
        EXPECT_EQ(menu.className, "#32768");
        // Below the edit, where the caret stands after the fifth character.
        RECT client;
        GetClientRect(edit_, &client);
        POINT below{0, client.bottom};
        ClientToScreen(edit_, &below);
        EXPECT_EQ(menu.rect.top, below.y);
        EXPECT_GT(menu.rect.left, below.x + 4 * CharWidth());
        EXPECT_LT(menu.rect.left, below.x + 6 * CharWidth());
        EXPECT_EQ(Selection(), c.selection);
        EXPECT_EQ(GetFocus(), edit_);
    }
}

}  // namespace
}  // namespace kv::wnd::controls::tests
