// "Edit": the single-line edit control. Text, caret and selection live in
// EditText; this procedure maps keys, the mouse and the clipboard onto it and
// paints it, scrolled so that the caret stays in view.
#include <algorithm>
#include <cstring>

#include "platform/wnd/controls/control_procs.h"
#include "platform/wnd/controls/control_support.h"
#include "platform/wnd/controls/edit_text.h"
#include "platform/wnd/controls/per_window.h"

namespace kv::wnd::controls {
namespace {

// Setting a timer again with the same id restarts it, so a window has at most one blink timer.
constexpr UINT_PTR kCaretTimer = 1;
constexpr UINT kCaretBlinkMs = 530;
constexpr int kMargin = 2;  // pixels between the client edge and the text

// State of one edit window. The read-only flag is not here: it lives in the window style, where
// ReadOnly looks it up.
struct Edit {
    EditText text;
    // Null until WM_SETFONT, in which case FontOrDefault picks the font. The handle is borrowed
    // and never deleted here.
    HFONT font = nullptr;
    int scroll = 0;  // pixels of text hidden left of the margin
    bool focused = false;
    // The current blink phase; Paint looks at it only while the edit has the focus.
    bool caretShown = false;
    bool mouseDown = false;
    // Set by Changed; cleared by WM_SETTEXT and set or cleared by EM_SETMODIFY.
    bool modified = false;
};

// An entry appears with a window's first message and goes at WM_NCDESTROY.
PerWindow<Edit> g_edits;

bool ReadOnly(HWND hwnd) {
    return (StyleOf(hwnd) & ES_READONLY) != 0;
}

// Width in pixels of the first count characters.
int PrefixWidth(const Edit& e, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // count is in characters while the measuring call takes bytes, so the prefix is encoded first:
    // two Chinese characters of three bytes each are measured as 6 bytes.
    const std::string prefix = EncodeUtf8(std::u32string_view(e.text.Chars()).substr(0, count));
    // A memory DC is enough for measuring. The old font goes back in before DeleteDC so that the
    // edit's font is not selected into a DC being deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOrDefault(e.font));
    SIZE size{};
    GetTextExtentPoint32(dc, prefix.c_str(), static_cast<int>(prefix.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

int LineHeight(const Edit& e) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOrDefault(e.font));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    return tm.tmHeight;
}

int VisibleWidth(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    // A control narrower than its two margins counts as zero wide, not negative.
    return std::max(0, static_cast<int>(client.right - client.left) - 2 * kMargin);
}

// The character boundary nearest to client x.
std::size_t PositionAt(const Edit& e, int x) {
    // Undoes the shift Paint applies, turning client x into a distance from the start of the text.
    const int target = x - kMargin + e.scroll;
    int previous = 0;
    for (std::size_t i = 1; i <= e.text.Size(); ++i) {
        const int width = PrefixWidth(e, i);
        // The midpoint of the character is rounded up: with edges at 10 and 17 it is 14, so 13
        // gives the boundary before the character and 14 the one after.
        if (target < (previous + width) / 2 + (previous + width) % 2) {
            return i - 1;
        }
        previous = width;
    }
    return e.text.Size();
}

// Must run after a change of text, caret or width, since scroll is stored and not worked out while
// painting.
void KeepCaretInView(HWND hwnd, Edit& e) {
    const int caretX = PrefixWidth(e, e.text.Caret());
    const int visible = VisibleWidth(hwnd);
    // Scrolls by the least that helps: a caret at 150 with 100 pixels visible and scroll 20 gives
    // scroll 50, which puts the caret at the right edge.
    if (caretX - e.scroll > visible) {
        e.scroll = caretX - visible;
    } else if (caretX < e.scroll) {
        e.scroll = caretX;
    }
    // No blank room to the right while the text could fill it.
    const int textWidth = PrefixWidth(e, e.text.Size());
    // A text 120 wide in 100 visible pixels scrolls by 20 at most, and one that fits does not
    // scroll at all.
    e.scroll = std::max(0, std::min(e.scroll, std::max(0, textWidth - visible)));
    if (caretX - e.scroll > visible) {
        e.scroll = caretX - visible;
    }
}

// After a caret move: the caret shows at once and blinks from there.
void Refresh(HWND hwnd, Edit& e) {
    KeepCaretInView(hwnd, e);
    if (e.focused) {
        e.caretShown = true;
        // Restarts the blink period, so a caret that keeps moving stays visible instead of
        // blinking off midway.
        SetTimer(hwnd, kCaretTimer, kCaretBlinkMs, nullptr);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// After the text changed: the window text follows, the parent hears of it.
void Changed(HWND hwnd, Edit& e) {
    e.modified = true;
    const std::string utf8 = e.text.Utf8();
    // Goes straight to DefWindowProc: a sent WM_SETTEXT would come back to EditProc, which would
    // assign the text anew, reset scroll and clear modified.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
    Refresh(hwnd, e);
    NotifyParent(hwnd, EN_UPDATE);
    // The parent may have destroyed the control while handling EN_UPDATE.
    if (IsWindow(hwnd)) {
        NotifyParent(hwnd, EN_CHANGE);
    }
}

// Typing and pasting: replaces the selection, within the limit and, without
// ES_AUTOHSCROLL, within the width of the control.
void Insert(HWND hwnd, const std::shared_ptr<Edit>& e, std::string_view utf8) {
    // This copy serves both to undo a text that is too wide and to tell whether the characters
    // changed at all.
    const EditText before = e->text;
    const bool fitted = e->text.ReplaceSelection(utf8);
    if (!(StyleOf(hwnd) & ES_AUTOHSCROLL) && PrefixWidth(*e, e->text.Size()) > VisibleWidth(hwnd)) {
        // The whole insertion is undone, not cut to fit, and caret and selection return with it.
        e->text = before;
        NotifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    // The parent hears of the limit first; any characters that did change are still reported
    // below.
    if (!fitted) {
        NotifyParent(hwnd, EN_MAXTEXT);
        if (!IsWindow(hwnd)) {
            return;
        }
    }
    // Replacing a selection with the same characters is no change: the caret is refreshed but
    // modified stays as it was and the parent gets no EN_CHANGE.
    if (e->text.Chars() != before.Chars()) {
        Changed(hwnd, *e);
    } else {
        Refresh(hwnd, *e);
    }
}

void CopySelection(HWND hwnd, const Edit& e) {
    // Without a selection the clipboard keeps its content, and password text is not copied to it.
    if (!e.text.HasSelection() || (StyleOf(hwnd) & ES_PASSWORD)) {
        return;
    }
    const std::string utf8 = e.text.SelectedUtf8();
    if (!OpenClipboard(hwnd)) {
        return;
    }
    EmptyClipboard();
    // The extra byte holds the terminating null that CF_TEXT data must end with.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, utf8.size() + 1);
    if (auto* bytes = static_cast<char*>(GlobalLock(mem))) {
        std::memcpy(bytes, utf8.c_str(), utf8.size() + 1);
        GlobalUnlock(mem);
        // Once this succeeds the system owns the block, so it is not freed here.
        SetClipboardData(CF_TEXT, mem);
    }
    CloseClipboard();
}

void Paste(HWND hwnd, const std::shared_ptr<Edit>& e) {
    if (ReadOnly(hwnd) || !OpenClipboard(hwnd)) {
        return;
    }
    std::string utf8;
    if (HANDLE mem = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(mem))) {
            // The block's size bounds the search in case its data has no terminating null.
            utf8.assign(bytes, strnlen(bytes, GlobalSize(mem)));
            GlobalUnlock(mem);
        }
    }
    // Closed before Insert, whose notifications run the parent's code; that code could not open
    // the clipboard while it was held here.
    CloseClipboard();
    if (!utf8.empty()) {
        Insert(hwnd, e, utf8);
    }
}

// back is true for Backspace and false for Delete. A read-only control beeps, and an erase that
// removes nothing sends no notification.
void EraseSelection(HWND hwnd, Edit& e, bool back) {
    if (ReadOnly(hwnd)) {
        MessageBeep(0);
        return;
    }
    if (e.text.Erase(back)) {
        Changed(hwnd, e);
    }
}

void Cut(HWND hwnd, Edit& e) {
    if (ReadOnly(hwnd) || !e.text.HasSelection()) {
        return;
    }
    // Copying comes first because the erase removes the selection it reads.
    CopySelection(hwnd, e);
    EraseSelection(hwnd, e, false);
}

void OnChar(HWND hwnd, const std::shared_ptr<Edit>& e, WPARAM ch) {
    // Ctrl with a letter arrives as the letter's place in the alphabet: V is the 22nd, so Ctrl+V
    // is 0x16.
    switch (ch) {
        case 0x01:  // Ctrl+A
            e->text.Select(0, -1);
            Refresh(hwnd, *e);
            return;
        case 0x03:  // Ctrl+C
            CopySelection(hwnd, *e);
            return;
        case 0x16:  // Ctrl+V
            Paste(hwnd, e);
            return;
        case 0x18:  // Ctrl+X
            Cut(hwnd, *e);
            return;
        case 0x08:  // Backspace
            EraseSelection(hwnd, *e, true);
            return;
        default:
            break;
    }
    // Other control codes, such as Enter, Tab and Escape, are dropped without a beep.
    if (ch < 0x20 || ch == 0x7F) {
        return;
    }
    // Checked before Insert, so a refused key leaves the selection intact.
    if (ReadOnly(hwnd) || ((StyleOf(hwnd) & ES_NUMBER) && (ch < '0' || ch > '9'))) {
        MessageBeep(0);
        return;
    }
    Insert(hwnd, e, EncodeUtf8(std::u32string(1, static_cast<char32_t>(ch))));
}

bool Held(int key) {
    // The high bit means that the key is down and makes the value negative; the low bit, the
    // toggle state, has no influence.
    return GetKeyState(key) < 0;
}

void OnKeyDown(HWND hwnd, const std::shared_ptr<Edit>& e, WPARAM key) {
    EditText& t = e->text;
    const bool shift = Held(VK_SHIFT);
    const bool control = Held(VK_CONTROL);
    switch (key) {
        // Without Shift, an arrow key first collapses a selection to its edge on that side; with
        // Shift, the caret moves and the selection extends. Ctrl moves by words.
        case VK_LEFT:
            if (t.HasSelection() && !shift) {
                t.MoveCaret(t.SelStart(), false);
            } else if (t.Caret() > 0) {
                t.MoveCaret(control ? t.PreviousWordStart(t.Caret()) : t.Caret() - 1, shift);
            }
            break;
        case VK_RIGHT:
            if (t.HasSelection() && !shift) {
                t.MoveCaret(t.SelEnd(), false);
            } else {
                t.MoveCaret(control ? t.NextWordStart(t.Caret()) : t.Caret() + 1, shift);
            }
            break;
        case VK_HOME:
            t.MoveCaret(0, shift);
            break;
        case VK_END:
            t.MoveCaret(t.Size(), shift);
            break;
        case VK_DELETE:
            if (shift) {
                Cut(hwnd, *e);
            } else {
                EraseSelection(hwnd, *e, false);
            }
            // The clipboard and erase paths refresh on their own where needed, so these cases skip
            // the Refresh that follows a caret move.
            return;
        case VK_INSERT:
            if (control) {
                CopySelection(hwnd, *e);
            } else if (shift) {
                Paste(hwnd, e);
            }
            return;
        default:
            return;
    }
    Refresh(hwnd, *e);
}

void OnMouseDown(HWND hwnd, const std::shared_ptr<Edit>& e, WPARAM keys, POINT pt,
                 bool doubleClick) {
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
        // The focus change sends notifications, and a handler may have destroyed the window.
        if (!IsWindow(hwnd)) {
            return;
        }
    }
    // Measured after the focus change, because its handlers may have altered the text or the
    // scroll position.
    const std::size_t pos = PositionAt(*e, pt.x);
    if (doubleClick) {
        e->text.SelectWord(pos);
    } else {
        e->text.MoveCaret(pos, (keys & MK_SHIFT) != 0);
    }
    // From here WM_MOUSEMOVE extends the selection until the button goes up or capture is lost;
    // the capture also delivers moves outside the window.
    e->mouseDown = true;
    SetCapture(hwnd);
    Refresh(hwnd, *e);
}

void Paint(HWND hwnd, HDC dc, const Edit& e) {
    RECT client;
    GetClientRect(hwnd, &client);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    // Read-only and disabled edits ask for the static colours, so they get the button face by
    // default instead of the window background.
    const UINT kind = (ReadOnly(hwnd) || !enabled) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    // The brush belongs to the parent or the system and must not be deleted here.
    HBRUSH brush = ParentColors(hwnd, dc, kind);
    FillRect(dc, &client, brush);

    HGDIOBJ oldFont = SelectObject(dc, FontOrDefault(e.font));
    const int height = LineHeight(e);
    const int top =
        client.top + std::max(0, static_cast<int>(client.bottom - client.top) - height) / 2;
    RECT textArea{client.left + kMargin, client.top, client.right - kMargin, client.bottom};
    // Keeps scrolled text out of the margins; the fill above had to cover them first.
    IntersectClipRect(dc, textArea.left, textArea.top, textArea.right, textArea.bottom);

    // With scroll 50 and margin 2 the text starts at -48, its hidden part clipped away.
    const int x0 = textArea.left - e.scroll;
    // Read after ParentColors, so a colour the parent has set is the one used.
    const COLORREF textColor = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor);
    const std::string all = e.text.Utf8();
    TextOut(dc, x0, top, all.c_str(), static_cast<int>(all.size()));

    const bool showSelection = e.focused || (StyleOf(hwnd) & ES_NOHIDESEL);
    if (showSelection && e.text.HasSelection()) {
        // The band's edges come from the same PrefixWidth that PositionAt uses, so the highlight
        // ends where a click would put the caret.
        const int left = x0 + PrefixWidth(e, e.text.SelStart());
        const int right = x0 + PrefixWidth(e, e.text.SelEnd());
        RECT band{left, top, right, top + height};
        HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
        FillRect(dc, &band, highlight);
        DeleteObject(highlight);
        const std::string selected = e.text.SelectedUtf8();
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        // The selected part is drawn a second time over the band, which covered its first drawing.
        TextOut(dc, left, top, selected.c_str(), static_cast<int>(selected.size()));
    }
    if (e.focused && e.caretShown) {
        const int x = x0 + PrefixWidth(e, e.text.Caret());
        RECT caret{x, top, x + 1, top + height};
        HBRUSH caretBrush = CreateSolidBrush(textColor);
        FillRect(dc, &caret, caretBrush);
        DeleteObject(caretBrush);
    }
    // The DC is the caller's, so the clip region and the font are put back before returning.
    SelectClipRgn(dc, nullptr);
    SelectObject(dc, oldFont);
}

// The edit's own menu on a right click: cut, copy, paste, delete and select all, each
// offered when it can do something.
void ContextMenu(HWND hwnd, const std::shared_ptr<Edit>& e, LPARAM lParam) {
    // The ids start at 1 because TrackPopupMenu with TPM_RETURNCMD returns 0 when nothing is
    // chosen.
    enum : UINT { kCut = 1, kCopy, kPaste, kDelete, kSelectAll };
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (at.x == -1 && at.y == -1) {  // from the keyboard: below the caret
        RECT client;
        GetClientRect(hwnd, &client);
        // Client coordinates, counted from the same origin as in Paint; the menu needs them
        // converted to the screen.
        at = POINT{kMargin + PrefixWidth(*e, e->text.Caret()) - e->scroll, client.bottom};
        ClientToScreen(hwnd, &at);
    }
    const bool selected = e->text.HasSelection();
    const bool writable = !ReadOnly(hwnd);
    const bool clipboardText = IsClipboardFormatAvailable(CF_TEXT) != FALSE;
    HMENU menu = CreatePopupMenu();
    auto add = [&](UINT id, const char* text, bool enabled) {
        AppendMenu(menu, MF_STRING | (enabled ? 0u : MF_GRAYED), id, text);
    };
    add(kCut, "剪切(&T)", selected && writable);
    add(kCopy, "复制(&C)", selected);
    add(kPaste, "粘贴(&P)", writable && clipboardText);
    add(kDelete, "删除(&D)", selected && writable);
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    add(kSelectAll, "全选(&A)", e->text.Size() > 0);
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, hwnd, nullptr));
    DestroyMenu(menu);
    // The menu runs its own message loop, during which the window can be destroyed.
    if (!IsWindow(hwnd)) {
        return;
    }
    switch (chosen) {
        case kCut:
            Cut(hwnd, *e);
            break;
        case kCopy:
            CopySelection(hwnd, *e);
            break;
        case kPaste:
            Paste(hwnd, e);
            break;
        case kDelete:
            EraseSelection(hwnd, *e, false);
            break;
        case kSelectAll:
            e->text.Select(0, -1);
            Refresh(hwnd, *e);
            break;
        default:
            break;
    }
}

LRESULT OnSelectionQuery(const Edit& e, WPARAM wParam, LPARAM lParam) {
    const auto start = static_cast<DWORD>(e.text.SelStart());
    const auto end = static_cast<DWORD>(e.text.SelEnd());
    // Either pointer may be null; the caller then has the return value, where positions are capped
    // at 65535: 70000 comes back as 65535.
    if (auto* out = reinterpret_cast<DWORD*>(wParam)) {
        *out = start;
    }
    if (auto* out = reinterpret_cast<DWORD*>(lParam)) {
        *out = end;
    }
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                         static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the lookup below, which would create the entry again just after it was
    // erased.
    if (message == WM_NCDESTROY) {
        g_edits.Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // This shared pointer keeps the state alive until the message is done, even if a parent's
    // handler destroys the window and the nested WM_NCDESTROY erases the entry.
    std::shared_ptr<Edit> e = g_edits.FindOrCreate(hwnd);
    switch (message) {
        case WM_CREATE:
            // The creation text is taken over without telling the parent.
            e->text.Assign(WindowTextOf(hwnd));
            return 0;
        case WM_SETTEXT: {
            // The window text is stored first, so that it is already the new one when the parent
            // is notified.
            LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
            const auto* utf8 = reinterpret_cast<LPCTSTR>(lParam);
            e->text.Assign(utf8 ? utf8 : "");
            e->scroll = 0;
            // Text set by the program does not count as a user's change.
            e->modified = false;
            Refresh(hwnd, *e);
            NotifyParent(hwnd, EN_UPDATE);
            if (IsWindow(hwnd)) {
                NotifyParent(hwnd, EN_CHANGE);
            }
            return result;
        }
        case WM_ERASEBKGND:
            return 1;  // the paint covers the whole client area
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc != nullptr) {
                Paint(hwnd, dc, *e);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        // Draws into the caller's DC, so there is no BeginPaint and EndPaint pair.
        case WM_PRINTCLIENT:
            Paint(hwnd, reinterpret_cast<HDC>(wParam), *e);
            return 0;
        case WM_SETFONT:
            e->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(e->font);
        case WM_ENABLE:
        // A new size changes the visible width, so the scroll position has to be worked out again.
        case WM_SIZE:
            Refresh(hwnd, *e);
            return 0;
        case WM_SETFOCUS:
            e->focused = true;
            Refresh(hwnd, *e);
            NotifyParent(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            e->focused = false;
            e->caretShown = false;
            // Without the focus there is no caret, and a running timer would repaint for nothing.
            KillTimer(hwnd, kCaretTimer);
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_TIMER:
            if (wParam == kCaretTimer) {
                e->caretShown = e->focused && !e->caretShown;
                InvalidateRect(hwnd, nullptr, FALSE);
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnMouseDown(hwnd, e, wParam, MousePoint(lParam), message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            if (e->mouseDown && GetCapture() == hwnd) {
                e->text.MoveCaret(PositionAt(*e, MousePoint(lParam).x), true);
                Refresh(hwnd, *e);
            }
            return 0;
        case WM_LBUTTONUP:
            if (e->mouseDown) {
                // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into this
                // procedure.
                e->mouseDown = false;
                if (GetCapture() == hwnd) {
                    ReleaseCapture();
                }
            }
            return 0;
        case WM_CAPTURECHANGED:
            // Another window taking the capture ends the drag, even though no button-up arrives
            // here.
            e->mouseDown = false;
            return 0;
        case WM_CONTEXTMENU:
            ContextMenu(hwnd, e, lParam);
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(hwnd, e, wParam);
            return 0;
        case WM_CHAR:
            OnChar(hwnd, e, wParam);
            return 0;
        case WM_GETDLGCODE:
            // Claims characters and arrow keys from the dialog manager; Tab is not claimed and
            // still moves between controls.
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_COPY:
            CopySelection(hwnd, *e);
            return 0;
        case WM_CUT:
            Cut(hwnd, *e);
            return 0;
        case WM_PASTE:
            Paste(hwnd, e);
            return 0;
        case WM_CLEAR:
            // Without this test, EraseSelection would act like the Delete key and take the
            // character at the caret.
            if (e->text.HasSelection()) {
                EraseSelection(hwnd, *e, false);
            }
            return 0;
        case EM_GETSEL:
            return OnSelectionQuery(*e, wParam, lParam);
        case EM_SETSEL:
            // Narrowing to int first makes -1 arrive as -1 even if a 64-bit caller passed it as
            // 0xFFFFFFFF.
            e->text.Select(static_cast<long>(static_cast<int>(wParam)),
                           static_cast<long>(static_cast<int>(lParam)));
            Refresh(hwnd, *e);
            return 0;
        case EM_REPLACESEL: {
            const auto* utf8 = reinterpret_cast<LPCTSTR>(lParam);
            Insert(hwnd, e, utf8 ? utf8 : "");
            return 0;
        }
        case EM_LIMITTEXT:
            e->text.SetLimit(static_cast<std::size_t>(wParam));
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(e->text.Limit());
        case EM_SETREADONLY: {
            const DWORD style = StyleOf(hwnd);
            // The style bit is the only record of the state, so the typing, pasting and painting
            // code sees the change at its next ReadOnly call.
            const DWORD changed = wParam ? (style | ES_READONLY) : (style & ~ES_READONLY);
            if (changed != style) {
                SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(changed));
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case EM_GETMODIFY:
            return e->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            e->modified = wParam != 0;
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kv::wnd::controls
