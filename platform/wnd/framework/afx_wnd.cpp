// CWnd: creation, the customary wrappers and the default message handlers.
#include "platform/wnd/framework/afx_wnd.h"

#include "platform/wnd/framework/afx_dialog.h"
#include "platform/wnd/framework/afx_menu.h"

// Only messages that need work from CWnd itself are mapped here. The plain handlers further down
// pass their message to Default and serve as the base versions for derived classes that map more.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void*) {
    // WS_CHILD is added whatever the caller passes, and the last argument is ignored: the creation
    // parameter is null.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
    // Turns the corners into a size (left 10 and right 110 give a width of 100). The id travels in
    // the menu argument, which is where CreateWindowEx takes a child's id.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    // One object holds one window; a second creation is refused and the first window stays as it
    // is.
    if (m_hWnd) {
        return FALSE;
    }
    CREATESTRUCT cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.hInstance = GetModuleHandle(nullptr);
    cs.lpCreateParams = param;
    // The window is made from cs, not from the arguments, so an override can change any of these
    // fields. On refusal PostNcDestroy still runs, so an object that deletes itself there is
    // released, and the caller must not use it afterwards.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Nothing in this method assigns m_hWnd, so the object has to be bound while CreateWindowEx
    // runs between the hook and the unhook.
    AfxHookWindowCreate(this);
    HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                                 static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxUnhookWindowCreate();
    // Fails also when a window was made but is not bound to this object. With a null hwnd the test
    // ends before m_hWnd is read, which matters if the failed creation led PostNcDestroy to delete
    // the object.
    return hwnd && m_hWnd == hwnd ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) {
        return FALSE;
    }
    // Kept in a local because the member may be cleared, or gone with the object, once the window
    // is destroyed.
    HWND h = m_hWnd;
    // A window whose messages reach this object detaches it in WM_NCDESTROY, and its
    // PostNcDestroy may delete the object (a view owned by its window), so this object
    // must not be touched after the window is gone. Only a window that was merely
    // attached needs detaching here.
    const bool detachesItself =
        GetWindowLongPtr(h, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc);
    BOOL r = ::DestroyWindow(h);
    // detachesItself comes first so that no member is read when the object may be gone. The
    // IsWindow test keeps the binding if the destruction failed.
    if (!detachesItself && m_hWnd == h && !::IsWindow(h)) {
        Detach();
    }
    return r;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

// The last call made on the object as its window goes, so an override may delete this.
void CWnd::PostNcDestroy() {}

// Runs the default handling and the tooltip hook while the object still has its window, then
// unbinds it. The order matters: Detach takes the handle away, and PostNcDestroy may delete the
// object, so nothing can follow it.
void CWnd::OnNcDestroy() {
    Default();
    if (m_nFlags & WF_TOOLTIPS) {
        if (auto f = kv::wnd::GetToolTipHooks().windowDestroyed) {
            f(this);
        }
    }
    // The earlier window procedure is put back only while AfxWndProc is still the current one. If
    // someone subclassed the window later, their procedure stays in place.
    if (m_pfnSuper && m_hWnd &&
        GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc)) {
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy();
}

// The tooltip filter only watches: the answer is FALSE either way, so the message goes on.
BOOL CWnd::PreTranslateMessage(MSG* msg) {
    if (m_nFlags & WF_TOOLTIPS) {
        if (auto f = kv::wnd::GetToolTipHooks().filter) {
            f(this, msg);
        }
    }
    return FALSE;
}

BOOL CWnd::PreTranslateInput(MSG* msg) {
    bool key = msg->message >= WM_KEYDOWN && msg->message <= 0x0109;
    bool mouse = msg->message >= WM_MOUSEMOVE && msg->message <= 0x020E;
    // Messages outside both ranges, such as WM_PAINT or WM_TIMER, keep to the normal path. For the
    // rest, TRUE means the dialog manager has already handled or dispatched the message.
    if (!key && !mouse) {
        return FALSE;
    }
    return IsDialogMessage(msg);
}

BOOL CWnd::IsDialogMessage(MSG* msg) {
    return ::IsDialogMessage(m_hWnd, msg);
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* info) const {
    // A child control under the point is the tool, named by its window.
    HWND child = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    // Getting the window itself means the point is over its bare client area, which has no tool.
    if (!child || child == m_hWnd || !info) {
        return -1;
    }
    info->hwnd = m_hWnd;
    // With TTF_IDISHWND the tool is identified by the child's handle, while the answer is the
    // child's control id.
    info->uId = reinterpret_cast<UINT_PTR>(child);
    info->uFlags = TTF_IDISHWND;
    info->lpszText = reinterpret_cast<LPTSTR>(-1);  // LPSTR_TEXTCALLBACK
    return ::GetDlgCtrlID(child);
}

BOOL CWnd::EnableToolTips(BOOL enable) {
    // An installed hook can refuse, and then the flag keeps its old value. Without a hook only the
    // flag changes; it decides whether the filter and the destroy hook are called.
    if (auto f = kv::wnd::GetToolTipHooks().enable) {
        if (!f(this, enable)) {
            return FALSE;
        }
    }
    if (enable) {
        m_nFlags |= WF_TOOLTIPS;
    } else {
        m_nFlags &= ~WF_TOOLTIPS;
    }
    return TRUE;
}

// Empty by default; a derived class lists its controls and members here, and UpdateData calls it
// for both directions.
void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    // DoDataExchange returns nothing, so the answer is TRUE whatever happened in the exchange.
    return TRUE;
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE));
}

namespace {
// Bits to add are set after the others are cleared, so a bit in both stays set: style 5 with
// remove 4 and add 6 becomes 7. Answers FALSE when nothing changes, and then neither the style nor
// the position call is made.
BOOL Modify(HWND hwnd, int which, DWORD remove, DWORD add, UINT flags) {
    DWORD style = static_cast<DWORD>(::GetWindowLong(hwnd, which));
    DWORD now = (style & ~remove) | add;
    if (now == style) {
        return FALSE;
    }
    ::SetWindowLong(hwnd, which, static_cast<LONG>(now));
    // Passes on the caller's flags, such as SWP_FRAMECHANGED to redraw the frame, without moving,
    // resizing, restacking or activating the window.
    if (flags) {
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                       flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return Modify(m_hWnd, GWL_STYLE, remove, add, flags);
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::GetDlgItem(int id, HWND* out) const {
    // This form gives the raw handle, null if there is no such control, without going through a
    // wrapper.
    if (out) {
        *out = ::GetDlgItem(m_hWnd, id);
    }
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

// A null newParent passes a null handle on. The answer is the previous parent.
CWnd* CWnd::SetParent(CWnd* newParent) {
    return FromHandle(::SetParent(m_hWnd, newParent ? newParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const {
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // A window without an owner, such as a child, answers its parent instead.
    return FromHandle(owner ? owner : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const {
    // GA_ROOT follows parents and not owners, so a control in an owned dialog answers that dialog.
    return FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
}

CWnd* CWnd::GetWindow(UINT cmd) const {
    return FromHandle(::GetWindow(m_hWnd, cmd));
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    return wnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    // A null control starts the search at the first tab stop, or at the last one when going
    // backwards.
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetDesktopWindow() {
    return FromHandle(::GetDesktopWindow());
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    // translated is how a caller tells a real 0 from text that is not a number.
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
    return static_cast<int>(::GetDlgItemText(m_hWnd, id, buffer, maxCount));
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so a missing control leaves no old text behind and answers 0.
    text.Empty();
    HWND ctl = ::GetDlgItem(m_hWnd, id);
    if (!ctl) {
        return 0;
    }
    FromHandle(ctl)->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    ::SetDlgItemText(m_hWnd, id, text);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

void CWnd::GetWindowText(CString& text) const {
    // The length leaves out the terminator, hence n + 1 below: a 5-byte title gets a 5-byte string
    // whose own terminator takes the sixth byte. ReleaseBuffer then trims to what was really
    // copied, which may be less than the length announced.
    int n = ::GetWindowTextLength(m_hWnd);
    LPTSTR buf = text.GetBufferSetLength(n);
    ::GetWindowText(m_hWnd, buf, n + 1);
    text.ReleaseBuffer();
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    return ::GetWindowText(m_hWnd, buffer, maxCount);
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLength(m_hWnd);
}

void CWnd::SetWindowText(LPCTSTR text) {
    ::SetWindowText(m_hWnd, text);
}

// A null font sends a null handle, which asks the control to use its default font.
void CWnd::SetFont(CFont* font, BOOL redraw) {
    ::SendMessage(m_hWnd, WM_SETFONT,
                  reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    auto f = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    // Null means that the control has not been given a font.
    return f ? CFont::FromHandle(f) : nullptr;
}

BOOL CWnd::ShowWindow(int cmdShow) {
    return ::ShowWindow(m_hWnd, cmdShow);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    // Answers whether the window was disabled before, not whether the call worked.
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const {
    return ::IsZoomed(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

// Takes corners and passes on a position and a size; a null rect does nothing.
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) {
        ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left,
                     rect->bottom - rect->top, repaint);
    }
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // The framework's stand-ins for HWND_TOP and the others are plain handles.
    HWND after = insertAfter ? insertAfter->m_hWnd : nullptr;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}

void CWnd::BringWindowToTop() {
    ::BringWindowToTop(m_hWnd);
}

// Picks an area in screen coordinates and centres the window in it. An alternate owner comes
// first, then the parent's client area for a child, then the whole window that GetParent answers
// for a top-level window (its owner), and last the screen's work area.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    RECT area;
    HWND parent = ::GetParent(m_hWnd);
    bool child = (GetStyle() & WS_CHILD) != 0;
    if (alternateOwner) {
        alternateOwner->GetWindowRect(&area);
    } else if (child && parent) {
        ::GetClientRect(parent, &area);
        ::MapWindowPoints(parent, nullptr, reinterpret_cast<LPPOINT>(&area), 2);
    } else if (parent) {
        ::GetWindowRect(parent, &area);
    } else {
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT r;
    GetWindowRect(&r);
    int w = r.right - r.left, h = r.bottom - r.top;
    // An area from 100 to 500 and a width of 200 give 100 + (400 - 200) / 2 = 200. A window wider
    // than the area gets a negative offset and sticks out equally on both sides.
    POINT p{area.left + (area.right - area.left - w) / 2,
            area.top + (area.bottom - area.top - h) / 2};
    // A child is positioned relative to its parent's client area, so the screen point is
    // converted; other windows keep it as it is.
    if (child && parent) {
        ::ScreenToClient(parent, &p);
    }
    ::SetWindowPos(m_hWnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}

// Each corner is converted as a POINT. This relies on left and top, and likewise right and bottom,
// lying next to each other in RECT.
void CWnd::ClientToScreen(LPRECT rect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

// A null target means the screen.
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

// The rectangle goes as its two corner points, hence the count of 2.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

// The null rectangle stands for the whole client area.
void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::InvalidateRgn(CRgn* rgn, BOOL erase) {
    ::InvalidateRgn(m_hWnd, rgn ? static_cast<HRGN>(rgn->GetSafeHandle()) : nullptr, erase);
}

void CWnd::ValidateRect(LPCRECT rect) {
    ::ValidateRect(m_hWnd, rect);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* rgn, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, rgn ? static_cast<HRGN>(rgn->GetSafeHandle()) : nullptr,
                          flags);
}

// Each DC taken here or from GetWindowDC must be given back through ReleaseDC on the same window.
CDC* CWnd::GetDC() {
    HDC dc = ::GetDC(m_hWnd);
    return dc ? CDC::FromHandle(dc) : nullptr;
}

CDC* CWnd::GetWindowDC() {
    HDC dc = ::GetWindowDC(m_hWnd);
    return dc ? CDC::FromHandle(dc) : nullptr;
}

int CWnd::ReleaseDC(CDC* dc) {
    if (!dc) {
        return 0;
    }
    // The handle is read from the wrapper, so dc must still hold it at this point.
    HDC h = dc->GetSafeHdc();
    return ::ReleaseDC(m_hWnd, h);
}

int CWnd::SetWindowRgn(HRGN rgn, BOOL redraw) {
    return ::SetWindowRgn(m_hWnd, rgn, redraw);
}

int CWnd::GetWindowRgn(HRGN rgn) const {
    return ::GetWindowRgn(m_hWnd, rgn);
}

CWnd* CWnd::SetCapture() {
    // Answers the window that had the capture before, not this one.
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

BOOL CWnd::ReleaseCapture() {
    return ::ReleaseCapture();
}

CWnd* CWnd::SetFocus() {
    // Answers the window that had the focus before.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetActiveWindow() {
    return FromHandle(::SetActiveWindow(m_hWnd));
}

CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}

BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

// Returns before the message is handled, so anything lParam points to must live until then;
// SendMessage waits for the handler.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
    HMENU m = ::GetSystemMenu(m_hWnd, revert);
    // GetSystemMenu answers null when revert resets the menu, so no wrapper is made then.
    return m ? CMenu::FromHandle(m) : nullptr;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    // The answer is the icon set before, which the caller may need to put back or destroy.
    return reinterpret_cast<HICON>(::SendMessage(
        m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    return reinterpret_cast<HICON>(
        ::SendMessage(m_hWnd, WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    // With a null proc the ticks arrive as WM_TIMER messages, which a class receives in OnTimer
    // when it maps them.
    return ::SetTimer(m_hWnd, id, elapseMs, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

// Default handlers.

int CWnd::OnCreate(LPCREATESTRUCT) {
    // An answer of -1 stops the creation, so an override must check this result and pass it on.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    // Default takes no arguments, here and in the handlers below. An override that passes changed
    // values to the base handler therefore does not change what Default is given.
    Default();
}
void CWnd::OnClose() {
    // The default for WM_CLOSE destroys the window, so an override that leaves out the base call
    // keeps it open.
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    // A nonzero answer says that the background has been erased.
    return static_cast<BOOL>(Default());
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT) {
    LRESULT r = 0;
    // The control gets the first chance to choose its brush, and a zero result leaves the choice
    // to Default. A window asking about itself is not reflected, as the message would only come
    // back to it.
    if (wnd && wnd->m_hWnd != m_hWnd && ReflectLastMsg(wnd->m_hWnd, &r) && r) {
        return reinterpret_cast<HBRUSH>(r);
    }
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    Default();
}
void CWnd::OnNcPaint() {
    Default();
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
BOOL CWnd::OnNcActivate(BOOL) {
    // For a window being deactivated, FALSE refuses the change.
    return static_cast<BOOL>(Default());
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(Default());
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    // TRUE says the cursor is settled and stops further handling.
    return static_cast<BOOL>(Default());
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    // These codes are what IsDialogMessage asks for when it decides whether Tab, the arrows or
    // Enter stay with the control.
    return static_cast<UINT>(Default());
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
    // For a menu item hwndItem holds a menu and not a control window, so there is nothing to
    // reflect to. Other items are offered to the control, which can draw itself, and Default runs
    // only if it does not take the message.
    if (dis && dis->CtlType != ODT_MENU && ReflectLastMsg(dis->hwndItem)) {
        return;
    }
    Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    if (mis && mis->CtlType != ODT_MENU) {
        // The measure structure carries no window handle, so the control is found by its id. It
        // may be missing, and then Default answers.
        HWND child = ::GetDlgItem(m_hWnd, id);
        if (child && ReflectLastMsg(child)) {
            return;
        }
    }
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnNcMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnNcRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseLeave() {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    // Alt combinations such as Alt+F4 get their standard meaning in the default handling, so an
    // override should call the base for keys it does not use.
    Default();
}
