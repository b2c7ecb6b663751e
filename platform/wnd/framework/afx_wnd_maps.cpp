// The framework's window objects: the handle maps, the creation hook,
// subclassing and the window procedure every framework window runs.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/wnd/core/window.h"
#include "platform/wnd/framework/afx_wnd.h"
#include "platform/wnd/pump.h"

namespace {

// Binds window handles to CWnd objects and carries each message from a window to its object's
// handlers. Attached and subclassed objects sit in the permanent map and can receive messages; the
// temporary map owns plain wrappers made on demand by FromHandle. AfxHookWindowCreate names an
// object before a window is created, and the creation hook then subclasses the new window with it.
// From there AfxWndProc records the message on a stack and calls WindowProc, which tries the
// message maps and falls back to the previous procedure. Default and the reflection methods read
// that stack, so they depend on being called while a message is handled.
std::unordered_map<HWND, CWnd*>& Permanent() {
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// Owns its wrappers: erasing an entry deletes the object, so a pointer from FromHandle lasts only
// as long as its entry.
std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporary() {
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// The object waiting for the next created window. There is one slot, so a second
// AfxHookWindowCreate replaces the first.
CWnd* g_wndInit = nullptr;

// The message being handled, for Default().
std::vector<MSG>& CurrentMessages() {
    // A stack, because a handler may send another message before it returns, and the outer message
    // must be current again afterwards.
    static std::vector<MSG> stack;
    return stack;
}

void FrameworkCreateHook(HWND hwnd, const CREATESTRUCT*) {
    CWnd* w = g_wndInit;
    if (!w || w->m_hWnd) {
        return;
    }
    // Cleared before subclassing, so a window created from within PreSubclassWindow is not bound
    // to the same object.
    g_wndInit = nullptr;
    w->SubclassWindow(hwnd);
}

// Also called from Attach and AfxHookWindowCreate, so the hooks are in place even when those run
// before this file's static objects are constructed.
void EnsureHooks() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    kv::wnd::SetCreateHook(&FrameworkCreateHook);
    kv::wnd::SetMessageFilter(&AfxPreTranslateMessage);
}

struct HookInstaller {
    HookInstaller() { EnsureHooks(); }
};
const HookInstaller g_installer;

kv::wnd::ToolTipHooks g_toolTipHooks;

}  // namespace

namespace kv::wnd {

void SetToolTipHooks(const ToolTipHooks& hooks) {
    g_toolTipHooks = hooks;
}

const ToolTipHooks& GetToolTipHooks() {
    return g_toolTipHooks;
}

}  // namespace kv::wnd

void AfxHookWindowCreate(CWnd* wnd) {
    EnsureHooks();
    g_wndInit = wnd;
}

// FALSE means an object was still waiting, so no new window had claimed it. Clearing the slot
// keeps a later, unrelated window from being bound to that object.
BOOL AfxUnhookWindowCreate() {
    bool pending = g_wndInit != nullptr;
    g_wndInit = nullptr;
    return pending ? FALSE : TRUE;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    auto& p = Permanent();
    auto it = p.find(hwnd);
    return it == p.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    if (CWnd* w = FromHandlePermanent(hwnd)) {
        return w;
    }
    auto& t = Temporary();
    auto it = t.find(hwnd);
    if (it != t.end()) {
        return it->second.get();
    }
    if (!::IsWindow(hwnd)) {
        return nullptr;
    }
    // The sweep runs only when a new wrapper is needed and the map already holds more than 256,
    // which keeps ordinary lookups cheap.
    if (t.size() > 256) {
        // Temporary objects of windows that are gone are no longer handed out.
        std::erase_if(t, [](const auto& e) { return !::IsWindow(e.first); });
    }
    auto w = std::make_unique<CWnd>();
    // Set directly rather than through Attach, which keeps the wrapper out of the permanent map:
    // it receives no messages, and its destructor leaves the window alone.
    w->m_hWnd = hwnd;
    CWnd* raw = w.get();
    t[hwnd] = std::move(w);
    return raw;
}

BOOL CWnd::Attach(HWND hwnd) {
    // Keeps the binding one to one: an object holds one window, and a window has one permanent
    // object.
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) {
        return FALSE;
    }
    EnsureHooks();
    m_hWnd = hwnd;
    Permanent()[hwnd] = this;
    Temporary().erase(hwnd);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h) {
        auto& p = Permanent();
        auto it = p.find(h);
        // The check matters when Attach erases a temporary wrapper: the wrapper's destructor comes
        // through here with the same handle, and must not remove the entry just made for the new
        // object.
        if (it != p.end() && it->second == this) {
            p.erase(it);
        }
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!::IsWindow(hwnd) || !Attach(hwnd)) {
        return FALSE;
    }
    // Runs with m_hWnd set but before the procedure is swapped, so messages sent from here still
    // go to the window's existing procedure.
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // If AfxWndProc were stored as the previous procedure, DefWindowProc would call back into it
    // without end. With m_pfnSuper null, the system default is used instead.
    if (old != &AfxWndProc) {
        m_pfnSuper = old;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) {
        return FALSE;
    }
    HWND hwnd = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return hwnd ? SubclassWindow(hwnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) {
        return nullptr;
    }
    // The old procedure is restored while the object is still bound, so no message arrives at
    // AfxWndProc without an object in between.
    if (m_pfnSuper) {
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    return Detach();
}

CWnd::~CWnd() {
    // Only the permanently bound object destroys the window; deleting a temporary wrapper has no
    // effect on it.
    if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this) {
        DestroyWindow();
    }
    Detach();
}

// Outside a message this returns a zeroed MSG, not null, so callers can read it unchecked. The
// pointer refers to the stack's storage, and a nested message may move that.
const MSG* CWnd::GetCurrentMessage() {
    auto& s = CurrentMessages();
    static MSG none{};
    return s.empty() ? &none : &s.back();
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* w = CWnd::FromHandlePermanent(hwnd);
    if (!w || w->m_hWnd != hwnd) {
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
    auto& stack = CurrentMessages();
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    stack.push_back(m);
    LRESULT r = w->WindowProc(message, wParam, lParam);
    // The object is not touched after WindowProc returns, because it may have deleted itself in
    // PostNcDestroy.
    stack.pop_back();
    return r;
}

LRESULT CWnd::Default() {
    const MSG* m = GetCurrentMessage();
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) {
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

const CRuntimeClass CObject::classRuntime = {"CObject", nullptr, nullptr};
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // Ends every lookup: the entry with a null pfn closes the table, and the null base closes the
    // chain of maps.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

// Searches the most derived map first, then its bases, and the first match wins. An entry with nID
// 100 and nLastID 110 matches id 105 if message and code are equal too.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                            UINT id) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID) {
                return e;
            }
        }
    }
    return nullptr;
}

namespace {
bool IsCtlColor(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}
}  // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        if (OnNotify(wParam, lParam, &r)) {
            *result = r;
            return TRUE;
        }
        return FALSE;
    }
    // The colour messages share one map key, but the handler is still passed the original message
    // and can tell them apart.
    UINT key = IsCtlColor(message) ? WM_CTLCOLOR : message;
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), key, 0, 0);
    if (!e) {
        return FALSE;
    }
    BOOL handled = e->pfn(this, message, wParam, lParam, &r);
    if (handled) {
        *result = r;
    }
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    // Menu and accelerator commands carry no control handle and skip reflection. For a control,
    // its own object gets the first chance, and the parent's map is searched only if that
    // declines.
    if (control && ReflectLastMsg(control)) {
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (!e) {
        return FALSE;
    }
    LRESULT r = 0;
    return e->pfn(this, WM_COMMAND, wParam, lParam, &r);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    if (!nm) {
        return FALSE;
    }
    if (nm->hwndFrom && ReflectLastMsg(nm->hwndFrom, result)) {
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e =
        AfxFindMessageEntry(GetMessageMap(), WM_NOTIFY, nm->code, static_cast<UINT>(nm->idFrom));
    if (!e) {
        return FALSE;
    }
    return e->pfn(this, WM_NOTIFY, 0, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ReflectChildNotify(message, wParam, lParam, result);
}

// Reflected entries are keyed by the message plus WM_REFLECT_BASE, so they never mix with the
// control's ordinary handlers. The id is looked up as 0, since the control is handling its own
// notification.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    const AFX_MSGMAP_ENTRY* e = nullptr;
    switch (message) {
        case WM_COMMAND:
            e = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND + WM_REFLECT_BASE, HIWORD(wParam),
                                    0);
            break;
        case WM_NOTIFY: {
            auto* nm = reinterpret_cast<NMHDR*>(lParam);
            if (nm) {
                e = AfxFindMessageEntry(GetMessageMap(), WM_NOTIFY + WM_REFLECT_BASE, nm->code, 0);
            }
            break;
        }
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_DELETEITEM:
        case WM_COMPAREITEM:
            e = AfxFindMessageEntry(GetMessageMap(), message + WM_REFLECT_BASE, 0, 0);
            break;
        default:
            if (IsCtlColor(message)) {
                e = AfxFindMessageEntry(GetMessageMap(), WM_CTLCOLOR + WM_REFLECT_BASE, 0, 0);
            }
            break;
    }
    if (!e) {
        return FALSE;
    }
    BOOL handled = e->pfn(this, message, wParam, lParam, &r);
    if (handled && result) {
        *result = r;
    }
    return handled;
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* result) {
    const MSG* m = GetCurrentMessage();
    LRESULT r = 0;
    BOOL handled = OnChildNotify(m->message, m->wParam, m->lParam, result ? result : &r);
    return handled;
}

// Works from the message on top of the stack, not from arguments. A child without a permanent
// object has no handlers to offer, so the answer is FALSE.
BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result) {
    CWnd* w = FromHandlePermanent(child);
    return w ? w->SendChildNotifyLastMsg(result) : FALSE;
}

BOOL AfxPreTranslateMessage(MSG* msg) {
    for (HWND h = msg->hwnd; h;) {
        if (CWnd* w = CWnd::FromHandlePermanent(h)) {
            if (w->PreTranslateMessage(msg)) {
                return TRUE;
            }
        }
        // Stops after the first window that is not a plain child. For a popup, GetParent would
        // return its owner, which must not see the popup's messages. IsWindow covers a window
        // destroyed by its own PreTranslateMessage.
        if (!::IsWindow(h) || (GetWindowLong(h, GWL_STYLE) & (WS_CHILD | WS_POPUP)) != WS_CHILD) {
            break;
        }
        h = ::GetParent(h);
    }
    return FALSE;
}

BOOL AfxPumpMessage() {
    MSG msg;
    if (!::GetMessage(&msg, nullptr, 0, 0)) {
        return FALSE;
    }
    // A message taken by the walk is neither translated nor dispatched, so a key press consumed
    // there produces no WM_CHAR.
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}
