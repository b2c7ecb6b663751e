// Message maps: each class binds messages and notifications to its handler
// methods in a static table; a window looks up its own class's table first
// and then each base class's. An entry holds a small function that unpacks
// the message and calls the handler on the class named in
// BEGIN_MESSAGE_MAP.
#pragma once

#include "platform/wnd/framework/afx_runtime_class.h"
#include "platform/wnd/user.h"

// Named ahead of its definition because the handler type below takes a pointer to it.
class CCmdTarget;

// Answers whether the handler took the message; the result goes to *result.
using AFX_PMSG = BOOL (*)(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* result);

// One row of a table. Plain window messages leave the code and both ids at 0; a command or
// notification for a single control stores the same id in nID and nLastID, so a range and a single
// id can be tested alike.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // the message, or WM_COMMAND / WM_NOTIFY (+ WM_REFLECT_BASE when reflected)
    UINT nCode;     // the notification code
    UINT nID;       // the control id, or the first of a range
    UINT nLastID;   // the last id of the range
    AFX_PMSG pfn;   // null ends the table
};

// One class's table and the way to its base. The base is held as a function, not as a pointer to
// its map, so the maps of different source files do not depend on which is initialized first.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

// Root of the framework classes. IsKindOf goes through the virtual GetRuntimeClass, so it tests
// the object's actual class even when called through a base pointer.
class CObject {
public:
    virtual ~CObject() = default;
    static const CRuntimeClass classRuntime;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classRuntime; }
    bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }
};

// Base of the objects that receive messages. The handler functions in the tables take a pointer to
// this type and cast it down to the class that owns the table.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Virtual, so that a search starts at the table of the object's actual class.
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }

protected:
    // Static, so that a derived class's map can refer to this one without an object.
    static const AFX_MSGMAP* GetThisMessageMap();
};

// The first entry of the class's map (or a base's) that matches.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                            UINT id);

// Leaves the access level at protected, so members declared after it need their own access label.
#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function body and the entry array inside it, which END_MESSAGE_MAP must close. The
// entries are therefore compiled inside a member of theClass and may name its protected handlers.
// ThisClass is the type each entry casts its target to.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                     \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// Ends the table with the null function that marks its end, then links it to the base class's map.
// Both objects are function statics, so the address handed out stays valid for the rest of the
// program.
#define END_MESSAGE_MAP()                                                                         \
    { 0, 0, 0, 0, nullptr }                                                                       \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

// The pieces the entries unpack.
#define KV_AFX_THUNK(body)                                             \
    [](CCmdTarget* kvTarget, UINT kvMsg, WPARAM wParam, LPARAM lParam, \
       LRESULT* kvResult) -> BOOL {                                    \
        ThisClass* self = static_cast<ThisClass*>(kvTarget);           \
        (void)kvMsg;                                                   \
        (void)wParam;                                                  \
        (void)lParam;                                                  \
        (void)kvResult;                                                \
        body                                                           \
    }
// The coordinates are taken as signed 16-bit values: a low word of 0xFFFF gives x = -1, as happens
// on a monitor to the left of the primary one.
#define KV_AFX_POINT(lp) CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))
// The handle arrives as an integer in wParam or lParam, hence the cast.
#define KV_AFX_WND(h) CWnd::FromHandle(reinterpret_cast<HWND>(h))
// Makes a whole entry with its trailing comma, so the macros are listed without separators. The
// body has to return whether the message was taken. A comma in it must be inside parentheses, or
// the preprocessor would read it as a further argument.
#define KV_AFX_MSG(msg, body) {msg, 0, 0, 0, KV_AFX_THUNK(body)},

// Window messages.
#define ON_WM_CREATE()                                                                          \
    KV_AFX_MSG(WM_CREATE, *kvResult = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); \
               return TRUE;)
// Here, as with the other handlers that return nothing, *kvResult keeps the value the caller put
// there, and TRUE marks the message as taken.
#define ON_WM_DESTROY() KV_AFX_MSG(WM_DESTROY, self->OnDestroy(); return TRUE;)
#define ON_WM_NCDESTROY() KV_AFX_MSG(WM_NCDESTROY, self->OnNcDestroy(); return TRUE;)
#define ON_WM_CLOSE() KV_AFX_MSG(WM_CLOSE, self->OnClose(); return TRUE;)
// Width and height are unsigned words: an lParam of 0x01E00280 gives 640 by 480.
#define ON_WM_SIZE()                                                                             \
    KV_AFX_MSG(WM_SIZE, self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); \
               return TRUE;)
// Positions are signed, unlike the sizes above: a low word of 0xFFF6 means x = -10.
#define ON_WM_MOVE() \
    KV_AFX_MSG(WM_MOVE, self->OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;)
#define ON_WM_PAINT() KV_AFX_MSG(WM_PAINT, self->OnPaint(); return TRUE;)
// A nonzero answer from the handler tells the sender that the background is already erased.
#define ON_WM_ERASEBKGND()                                                                     \
    KV_AFX_MSG(WM_ERASEBKGND,                                                                  \
               *kvResult = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); \
               return TRUE;)
// The entry is filed under WM_CTLCOLOR, but kvMsg has to be the specific message, since the
// control type is its distance from WM_CTLCOLORMSGBOX: for WM_CTLCOLORSTATIC, 0x138 - 0x132 = 6,
// which is CTLCOLOR_STATIC. The brush handle becomes the result.
#define ON_WM_CTLCOLOR()                                                                          \
    KV_AFX_MSG(WM_CTLCOLOR, *kvResult = reinterpret_cast<LRESULT>(                                \
                                self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),  \
                                                 KV_AFX_WND(lParam), kvMsg - WM_CTLCOLORMSGBOX)); \
               return TRUE;)
// The handler changes the rectangles through the pointer. When wParam is FALSE, lParam points to a
// single RECT, so only the first rectangle may be touched.
#define ON_WM_NCCALCSIZE()                                                                      \
    KV_AFX_MSG(WM_NCCALCSIZE, self->OnNcCalcSize(static_cast<BOOL>(wParam),                     \
                                                 reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); \
               return TRUE;)
#define ON_WM_NCPAINT() KV_AFX_MSG(WM_NCPAINT, self->OnNcPaint(); return TRUE;)
// The point is in screen coordinates, and the hit-test code is the result.
#define ON_WM_NCHITTEST() \
    KV_AFX_MSG(WM_NCHITTEST, *kvResult = self->OnNcHitTest(KV_AFX_POINT(lParam)); return TRUE;)
// Answering FALSE to a deactivation refuses the change, so the handler's value has to be passed
// back.
#define ON_WM_NCACTIVATE()                                                               \
    KV_AFX_MSG(WM_NCACTIVATE, *kvResult = self->OnNcActivate(static_cast<BOOL>(wParam)); \
               return TRUE;)
// The low word of wParam is the activation state and the high word tells whether the window is
// minimized.
#define ON_WM_ACTIVATE()                                                                          \
    KV_AFX_MSG(WM_ACTIVATE, self->OnActivate(LOWORD(wParam), KV_AFX_WND(lParam), HIWORD(wParam)); \
               return TRUE;)
// wParam is passed on whole. The system uses its low four bits, so a handler masks with 0xFFF0
// before comparing it with an SC_ value.
#define ON_WM_SYSCOMMAND() \
    KV_AFX_MSG(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(wParam), lParam); return TRUE;)
#define ON_WM_QUERYDRAGICON()                                                                    \
    KV_AFX_MSG(WM_QUERYDRAGICON, *kvResult = reinterpret_cast<LRESULT>(self->OnQueryDragIcon()); \
               return TRUE;)
// The second argument is 0 when the change comes from a direct ShowWindow call.
#define ON_WM_SHOWWINDOW()                                                               \
    KV_AFX_MSG(WM_SHOWWINDOW,                                                            \
               self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); \
               return TRUE;)
// The low word of lParam is the hit-test code and the high word the mouse message. A TRUE result
// stops further cursor handling.
#define ON_WM_SETCURSOR()                                                                         \
    KV_AFX_MSG(WM_SETCURSOR,                                                                      \
               *kvResult = self->OnSetCursor(KV_AFX_WND(wParam), LOWORD(lParam), HIWORD(lParam)); \
               return TRUE;)
#define ON_WM_TIMER() \
    KV_AFX_MSG(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(wParam)); return TRUE;)
// The window passed is the one losing the focus; for ON_WM_KILLFOCUS it is the one gaining it.
// Either may be null.
#define ON_WM_SETFOCUS() KV_AFX_MSG(WM_SETFOCUS, self->OnSetFocus(KV_AFX_WND(wParam)); return TRUE;)
#define ON_WM_KILLFOCUS() \
    KV_AFX_MSG(WM_KILLFOCUS, self->OnKillFocus(KV_AFX_WND(wParam)); return TRUE;)
#define ON_WM_ENABLE() \
    KV_AFX_MSG(WM_ENABLE, self->OnEnable(static_cast<BOOL>(wParam)); return TRUE;)
#define ON_WM_GETDLGCODE() KV_AFX_MSG(WM_GETDLGCODE, *kvResult = self->OnGetDlgCode(); return TRUE;)
// lParam names the window that gains the capture, not the one that loses it.
#define ON_WM_CAPTURECHANGED() \
    KV_AFX_MSG(WM_CAPTURECHANGED, self->OnCaptureChanged(KV_AFX_WND(lParam)); return TRUE;)
// The structure is passed by pointer, so what the handler changes in it alters the move or resize
// about to happen.
#define ON_WM_WINDOWPOSCHANGING()                                               \
    KV_AFX_MSG(WM_WINDOWPOSCHANGING,                                            \
               self->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); \
               return TRUE;)
#define ON_WM_WINDOWPOSCHANGED()                                               \
    KV_AFX_MSG(WM_WINDOWPOSCHANGED,                                            \
               self->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); \
               return TRUE;)
// A menu asked for from the keyboard arrives with lParam -1, which unpacks to the point (-1, -1);
// the handler must then choose a position itself.
#define ON_WM_CONTEXTMENU()                                                                   \
    KV_AFX_MSG(WM_CONTEXTMENU, self->OnContextMenu(KV_AFX_WND(wParam), KV_AFX_POINT(lParam)); \
               return TRUE;)
// The result is set to TRUE here because the handler returns nothing and the sender expects to
// hear that the item was drawn.
#define ON_WM_DRAWITEM()                                                                  \
    KV_AFX_MSG(WM_DRAWITEM, self->OnDrawItem(static_cast<int>(wParam),                    \
                                             reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); \
               *kvResult = TRUE; return TRUE;)
#define ON_WM_MEASUREITEM()                                                                        \
    KV_AFX_MSG(WM_MEASUREITEM, self->OnMeasureItem(static_cast<int>(wParam),                       \
                                                   reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); \
               *kvResult = TRUE; return TRUE;)
// Shared form of the mouse entries; fn is the bare method name, looked up on ThisClass.
#define KV_AFX_MOUSE(msg, fn) \
    KV_AFX_MSG(msg, self->fn(static_cast<UINT>(wParam), KV_AFX_POINT(lParam)); return TRUE;)
#define ON_WM_MOUSEMOVE() KV_AFX_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() KV_AFX_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() KV_AFX_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() KV_AFX_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() KV_AFX_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() KV_AFX_MOUSE(WM_RBUTTONUP, OnRButtonUp)
// The non-client messages unpack alike but mean something else: the first argument is a hit-test
// code instead of key flags, and the point is in screen instead of client coordinates.
#define ON_WM_NCMOUSEMOVE() KV_AFX_MOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() KV_AFX_MOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() KV_AFX_MOUSE(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCRBUTTONUP() KV_AFX_MOUSE(WM_NCRBUTTONUP, OnNcRButtonUp)
#define ON_WM_MOUSELEAVE() KV_AFX_MSG(WM_MOUSELEAVE, self->OnMouseLeave(); return TRUE;)
// Splits lParam into the repeat count and the flags, whose low byte is the scan code: 0x001E0001
// gives a count of 1 and flags of 0x1E. For ON_WM_CHAR the first argument is a character, not a
// virtual key.
#define KV_AFX_KEY(msg, fn)                                                              \
    KV_AFX_MSG(msg, self->fn(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); \
               return TRUE;)
#define ON_WM_KEYDOWN() KV_AFX_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() KV_AFX_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() KV_AFX_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() KV_AFX_KEY(WM_SYSKEYDOWN, OnSysKeyDown)

// Handlers are named as pointers to members, as in ON_COMMAND(IDOK, &CMyDlg::OnOK).

// Any message, with a handler LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    KV_AFX_MSG(message, *kvResult = (self->*(memberFxn))(wParam, lParam); return TRUE;)

// Commands and control notifications (WM_COMMAND), handled by the parent.
#define ON_CONTROL(code, id, memberFxn)                                                    \
    {                                                                                      \
        WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
            KV_AFX_THUNK((self->*(memberFxn))(); return TRUE;)                             \
    }                                                                                      \
    ,
// Menu commands carry code 0, and so does BN_CLICKED, so this entry also catches a button's click.
// If a table has both forms for one id, the earlier one is used.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
// Both ends of the range are included. The handler gets the id from the low word of wParam, which
// lets one method serve the whole range.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                              \
    {                                                                        \
        WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast),     \
            KV_AFX_THUNK((self->*(memberFxn))(LOWORD(wParam)); return TRUE;) \
    }                                                                        \
    ,
// As ON_COMMAND_RANGE, but for a given notification code.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                          \
    {                                                                                          \
        WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), \
            KV_AFX_THUNK((self->*(memberFxn))(LOWORD(wParam)); return TRUE;)                   \
    }                                                                                          \
    ,
// These fix the notification code. The codes of different control types overlap (BN_CLICKED and
// STN_CLICKED are both 0), so it is the id that tells the controls apart.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)

// WM_NOTIFY, with a handler void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                     \
    {                                                                                      \
        WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),  \
            KV_AFX_THUNK((self->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam), kvResult); \
                         return TRUE;)                                                     \
    }                                                                                      \
    ,

// Reflected notifications: the control handles its own notification and
// the parent does not see it (the _EX forms pass it on when they answer FALSE).
#define ON_CONTROL_REFLECT(code, memberFxn)                          \
    {                                                                \
        WM_COMMAND + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0, \
            KV_AFX_THUNK((self->*(memberFxn))(); return TRUE;)       \
    }                                                                \
    ,
// The handler must return a BOOL here, whereas the plain form ignores what the handler returns and
// always reports the notification as taken.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                          \
    {                                                                   \
        WM_COMMAND + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0,    \
            KV_AFX_THUNK(return (self->*(memberFxn))() ? TRUE : FALSE;) \
    }                                                                   \
    ,
// The ids are 0 because the control is itself the target. The handler can set the message's result
// through its second argument.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                 \
    {                                                                                      \
        WM_NOTIFY + WM_REFLECT_BASE, static_cast<UINT>(code), 0, 0,                        \
            KV_AFX_THUNK((self->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam), kvResult); \
                         return TRUE;)                                                     \
    }                                                                                      \
    ,
// A null brush answers FALSE, so the message counts as not taken and the parent can still supply
// the colour. The control type is worked out as in ON_WM_CTLCOLOR.
#define ON_WM_CTLCOLOR_REFLECT()                                                                \
    KV_AFX_MSG(WM_CTLCOLOR + WM_REFLECT_BASE,                                                   \
               *kvResult = reinterpret_cast<LRESULT>(self->CtlColor(                            \
                   CDC::FromHandle(reinterpret_cast<HDC>(wParam)), kvMsg - WM_CTLCOLORMSGBOX)); \
               return *kvResult != 0;)
// The control draws its own item, so DrawItem gets just the structure and not the control id that
// OnDrawItem receives.
#define ON_WM_DRAWITEM_REFLECT()                                           \
    KV_AFX_MSG(WM_DRAWITEM + WM_REFLECT_BASE,                              \
               self->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); \
               *kvResult = TRUE; return TRUE;)
// MeasureItem fills in the item's size through the pointer; TRUE reports that it was done.
#define ON_WM_MEASUREITEM_REFLECT()                                              \
    KV_AFX_MSG(WM_MEASUREITEM + WM_REFLECT_BASE,                                 \
               self->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); \
               *kvResult = TRUE; return TRUE;)
