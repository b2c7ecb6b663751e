// The framework: message maps and their base walk, Default, subclassing,
// the pre-translate walk, reflected notifications, data exchange and an
// end-to-end modal dialog.
#include "platform/afx.h"
#include "tests/unit/platform_wnd/wnd_fixture.h"

namespace kv::wnd::tests {
namespace {

// Typed as WORD because a WM_COMMAND wParam carries the notification code in its high word, beside
// the control id in its low word. The lambda in the reflection test packs them that way with
// MAKEWPARAM.
constexpr WORD kNotifyDrop = CBN_DROPDOWN;
constexpr WORD kNotifyChange = CBN_SELCHANGE;
constexpr WORD kNotifyClose = CBN_CLOSEUP;
constexpr int kControlId = 40;

class CBaseWnd : public CWnd {
public:
    std::vector<std::string> calls;

protected:
    // Runs as early as CreateEx, since the object is already bound to its handle when the creation
    // WM_SIZE arrives. That is why the map test finds "size 200x100" ahead of anything it sends
    // itself. The call to the base keeps the message flowing to the class procedure, whose log the
    // same test counts.
    afx_msg void OnSize(UINT type, int cx, int cy) {
        calls.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
        (void)type;
        CWnd::OnSize(type, cx, cy);
    }
    // The result 99 is an arbitrary marker: getting it back from SendMessage shows that the value
    // a handler returns travels out through the map to the sender.
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) {
        calls.push_back("ping " + std::to_string(wParam));
        return 99;
    }
    // Expected to stay silent in the reflection test, because the control takes this notification
    // by plain reflection. Its map entry is there so that a leak to the parent would show up as
    // "parent drop".
    afx_msg void OnDrop() { calls.push_back("parent drop"); }
    afx_msg void OnChange() { calls.push_back("parent change"); }
    afx_msg void OnCloseUp() { calls.push_back("parent closeup"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_SIZE()
ON_MESSAGE(WM_USER + 5, &CBaseWnd::OnPing)
ON_CONTROL(CBN_DROPDOWN, kControlId, &CBaseWnd::OnDrop)
ON_CBN_SELCHANGE(kControlId, &CBaseWnd::OnChange)
ON_CBN_CLOSEUP(kControlId, &CBaseWnd::OnCloseUp)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    // Holds queued messages from WM_USER up. The threshold keeps paint, mouse and other system
    // traffic out, so a test can compare the vector exactly.
    std::vector<UINT> pretranslated;
    // The message is recorded before the verdict, so a swallowed one still appears in
    // pretranslated. A nonzero result ends its handling and it is not dispatched: WM_USER + 9 is
    // logged here yet does not reach the window procedure, while WM_USER + 1 does both.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message >= WM_USER) {
            pretranslated.push_back(msg->message);
        }
        return msg->message == WM_USER + 9;  // swallowed
    }

protected:
    // Default takes no arguments because it forwards the message being handled with its original
    // parameters. Without it the recorder's class procedure would not see the press, and the count
    // of one WM_LBUTTONDOWN in the map test would fail.
    afx_msg void OnLButtonDown(UINT, CPoint point) {
        calls.push_back("down " + std::to_string(point.x) + "," + std::to_string(point.y));
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// A control that handles two of its notifications itself.
class CReflectingControl : public CWnd {
public:
    std::vector<std::string> calls;
    bool subclassedFirst = false;
    // Selects the result of OnCloseUp: true lets the parent see the notification as well, false
    // keeps it with the control.
    bool passCloseUp = true;

    // The emptiness check has to come before the push, or the flag could not become true. It shows
    // that this hook ran ahead of the other logging handlers of the control.
    void PreSubclassWindow() override {
        subclassedFirst = calls.empty();
        calls.push_back("presubclass");
    }

protected:
    afx_msg void OnDrop() { calls.push_back("child drop"); }
    // The _EX form of the reflection macro takes a BOOL handler: TRUE means fully handled, FALSE
    // lets the notification go on to the parent's own map. The plain form used for OnDrop has no
    // such choice and stops at the control.
    afx_msg BOOL OnCloseUp() {
        calls.push_back("child closeup");
        return passCloseUp ? FALSE : TRUE;
    }
    // Reached through the reflection entry in the map, whether WM_DRAWITEM is sent to the parent
    // or straight to the control. The item id goes into the log text, so itemID 4 becomes
    // "drawitem 4".
    afx_msg void DrawItem(LPDRAWITEMSTRUCT dis) {
        calls.push_back("drawitem " + std::to_string(dis->itemID));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingControl, CWnd)
ON_CONTROL_REFLECT(CBN_DROPDOWN, &CReflectingControl::OnDrop)
ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CReflectingControl::OnCloseUp)
ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

// A top-level window that keeps a frame of its own inside its rectangle.
class CFramedWnd : public CWnd {
protected:
    // With calcValidRects set, rgrc[0] comes in as the proposed window rectangle and goes out as
    // the client rectangle. Taking 26 off the top and 3 off the left turns 200x100 into 197x74.
    // The base is not called, so nothing else is deducted.
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) {
        if (calcValidRects) {
            params->rgrc[0].top += 26;
            params->rgrc[0].left += 3;
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFramedWnd, CWnd)
ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

// A window object owned by its window, as views are: it deletes itself once the
// window is gone.
class CSelfDeletingWnd : public CWnd {
public:
    // The flag belongs to the caller and is written from the destructor, so it must outlive the
    // window object.
    explicit CSelfDeletingWnd(bool* deleted) : deleted_(deleted) {}
    ~CSelfDeletingWnd() override { *deleted_ = true; }

protected:
    // The last call the framework makes on the object for this window. Nothing may touch a member
    // after the delete, and the object has to come from new; one on the stack would be freed
    // wrongly.
    void PostNcDestroy() override { delete this; }

private:
    bool* deleted_;
};

class FrameworkTest : public WndTest {};

TEST_F(FrameworkTest, AWindowThatDrawsItsOwnFrameGetsNoDecorations) {
    CFramedWnd framed;
    ASSERT_TRUE(framed.CreateEx(0, kRecorderClass, "自绘", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                                200, 100, nullptr, nullptr));
    // Both windows in this test have the same styles and size, so the missing decorations come
    // from the WM_NCCALCSIZE handler and not from a style bit.
    EXPECT_FALSE(kv::host::headless::NativeOf(framed.m_hWnd)->params.decorated);
    CRect client;
    framed.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 197);
    EXPECT_EQ(client.Height(), 74);
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, kRecorderClass, "系统", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                               200, 100, nullptr, nullptr));
    EXPECT_TRUE(kv::host::headless::NativeOf(plain.m_hWnd)->params.decorated);
}

TEST_F(FrameworkTest, DestroyingAWindowThatDeletesItsObjectLeavesTheObjectAlone) {
    bool deleted = false;
    auto* view = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(
        view->CreateEx(0, kRecorderClass, "视图", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr));
    // The handle is copied out while the object still exists. After DestroyWindow returns, view
    // dangles, so the remaining checks use just the copy and the local flag.
    HWND h = view->m_hWnd;
    // The sanitizer build catches any use of the object after its PostNcDestroy.
    EXPECT_TRUE(view->DestroyWindow());
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(h));
}

TEST_F(FrameworkTest, MessageMapsAreSearchedFromTheClassToItsBases) {
    CDerivedWnd w;
    ASSERT_TRUE(w.CreateEx(0, kRecorderClass, "框架", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                           100, nullptr, nullptr));
    EXPECT_EQ(CWnd::FromHandlePermanent(w.m_hWnd), &w);
    // CDerivedWnd has no entry for this message, so the search moves on to the map of CBaseWnd and
    // finds OnPing there.
    EXPECT_EQ(w.SendMessage(WM_USER + 5, 3), 99);
    w.MoveWindow(10, 10, 150, 80);
    // Client point 7,8 is converted to desktop coordinates for the injected click. The framework
    // converts back on the way in, which makes "down 7,8" a check of the round trip. The click is
    // queued, so Pump has to run before the log is compared.
    POINT p = Screen(w.m_hWnd, 7, 8);
    kv::host::headless::Click(p.x, p.y);
    Pump();
    EXPECT_EQ(w.calls,
              (std::vector<std::string>{"size 200x100", "ping 3", "size 150x80", "down 7,8"}));
    // Default() passed each message on to the class procedure.
    EXPECT_EQ(Entries({WM_LBUTTONDOWN}, w.m_hWnd).size(), 1u);
    // One WM_SIZE comes from creation and one from MoveWindow. The check is a lower bound, so
    // further ones do not break it.
    EXPECT_GE(Entries({WM_SIZE}, w.m_hWnd).size(), 2u);
}

TEST_F(FrameworkTest, SubclassingRoutesAnExistingWindowThroughTheObject) {
    HWND parent = CreateRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    // The child is created with kControlId because SubclassDlgItem finds it by id under the
    // parent.
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent, kControlId);
    CReflectingControl control;
    ASSERT_TRUE(control.SubclassDlgItem(kControlId, CWnd::FromHandle(parent)));
    EXPECT_TRUE(control.subclassedFirst);
    EXPECT_EQ(CWnd::FromHandlePermanent(child), &control);
    // A window nobody bound answers a temporary object, the same one each time.
    CWnd* temp = CWnd::FromHandle(parent);
    EXPECT_EQ(CWnd::FromHandlePermanent(parent), nullptr);
    EXPECT_EQ(CWnd::FromHandle(parent), temp);
    // Unsubclassing hands back the handle and leaves the window alive: the permanent binding is
    // gone and the procedure that was there before the subclassing, RecorderProc, is in place
    // again.
    EXPECT_EQ(control.UnsubclassWindow(), child);
    EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
    EXPECT_EQ(GetWindowLongPtr(child, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&RecorderProc));
}

TEST_F(FrameworkTest, ReflectedNotificationsStayWithTheControl) {
    CBaseWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, kRecorderClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                200, nullptr, nullptr));
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent.m_hWnd, kControlId);
    CReflectingControl control;
    control.SubclassWindow(child);
    // Creation has already logged a size in the parent, so its log is cleared. The control's log
    // is left alone, which is why its expected list starts with "presubclass".
    parent.calls.clear();
    // The lParam has to be the child's handle: it tells the parent which control sent the command,
    // and so where to reflect it.
    auto notify = [&](WORD code) {
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(kControlId, code),
                           reinterpret_cast<LPARAM>(child));
    };
    // Four cases follow. The drop stops at the control; the change has no reflection entry and
    // goes to the parent; the first close-up is seen by both; the second, with passCloseUp false,
    // stays with the control. The parent therefore logs two entries and the control three after
    // "presubclass".
    notify(kNotifyDrop);
    notify(kNotifyChange);
    notify(kNotifyClose);
    control.passCloseUp = false;
    notify(kNotifyClose);
    EXPECT_EQ(control.calls, (std::vector<std::string>{"presubclass", "child drop", "child closeup",
                                                       "child closeup"}));
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"parent change", "parent closeup"}));

    // A control that sends WM_DRAWITEM to itself reaches its own drawing.
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.itemID = 4;
    dis.hwndItem = child;
    control.SendMessage(WM_DRAWITEM, kControlId, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(control.calls.back(), "drawitem 4");
    parent.SendMessage(WM_DRAWITEM, kControlId, reinterpret_cast<LPARAM>(&dis));
    // One entry came from the direct send and one by way of the parent, which has no drawing
    // handler of its own and reflects the message.
    EXPECT_EQ(std::count(control.calls.begin(), control.calls.end(), "drawitem 4"), 2);
}

TEST_F(FrameworkTest, PreTranslateMessageSeesQueuedMessagesFromTheTargetUp) {
    CDerivedWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, kRecorderClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                200, nullptr, nullptr));
    HWND child = CreateRecorder(WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent.m_hWnd, 1);
    ClearLog();
    PostMessage(child, WM_USER + 1, 0, 0);
    PostMessage(child, WM_USER + 9, 0, 0);
    // A sent message bypasses the queue. It runs at once, ahead of the two posted earlier, and is
    // missing from pretranslated. The child has no object of its own, so the walk from the target
    // upwards finds the parent's override.
    SendMessage(child, WM_USER + 2, 0, 0);
    Pump();
    EXPECT_EQ(parent.pretranslated, (std::vector<UINT>{WM_USER + 1, WM_USER + 9}));
    // Swallowed by PreTranslateMessage: never dispatched.
    EXPECT_EQ(Messages({WM_USER + 1, WM_USER + 2, WM_USER + 9}, child),
              (std::vector<UINT>{WM_USER + 2, WM_USER + 1}));
}

// A dialog bound to its controls by data exchange.
class CBindingDlg : public CDialog {
public:
    CBindingDlg() : CDialog(kBindingDialog) {}
    CWnd m_field;
    CWnd m_label;
    std::vector<std::string> exchanges;
    UINT initialNumber = 0;

protected:
    // Runs once in each direction: m_bSaveAndValidate is false when the dialog opens and true when
    // OK closes it. The log of an accepted dialog is therefore "load", "save".
    void DoDataExchange(CDataExchange* dx) override {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kRecorderId, m_field);
        DDX_Control(dx, kLabelId, m_label);
        exchanges.push_back(dx->m_bSaveAndValidate ? "save" : "load");
    }
    // The base call comes first because it runs the loading exchange that binds m_label; before
    // that the member has no window to set text on. The number is read by control id, independent
    // of the bound members.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        initialNumber = GetDlgItemInt(kRecorderId);
        m_label.SetWindowText("已绑定");
        return TRUE;
    }
};

TEST_F(FrameworkTest, ADialogFromATemplateIsBoundAndDrivenEndToEnd) {
    CBindingDlg dlg;
    HWND seen = nullptr;
    std::string label;
    // DoModal blocks, so the steps that drive the dialog are registered beforehand and run from
    // inside its loop once it is idle. The captured locals stay valid because DoModal returns
    // before they go out of scope.
    kv::host::headless::WhenIdle([&] {
        // The handle is kept because dlg.m_hWnd is null again after DoModal, and the test still
        // has to ask whether the window is gone.
        seen = dlg.m_hWnd;
        EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
        EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, kRecorderId)), &dlg.m_field);
        CString text;
        dlg.m_label.GetWindowText(text);
        label = text.str();
        kv::host::headless::KeyPress(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(dlg.initialNumber, 42u);
    EXPECT_EQ(label, "已绑定");
    EXPECT_EQ(dlg.exchanges, (std::vector<std::string>{"load", "save"}));
    // The window went with the dialog; the members let go of their controls.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_field.m_hWnd, nullptr);
}

TEST_F(FrameworkTest, TheCloseButtonOfTheFrameEndsTheDialogAsCancel) {
    CBindingDlg dlg;
    kv::host::headless::WhenIdle([&] { kv::host::headless::CloseFromFrame(dlg.m_hWnd); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FrameworkTest, AMissingTemplateFailsDoModalAndCreate) {
    CDialog modal(kMissingDialog);
    // A dialog that could not be opened answers -1, which differs from both IDOK and IDCANCEL. The
    // modeless Create reports the same failure as FALSE and leaves the object without a handle.
    EXPECT_EQ(modal.DoModal(), -1);
    CDialog page;
    EXPECT_FALSE(page.Create(kMissingDialog, nullptr));
    EXPECT_EQ(page.m_hWnd, nullptr);
}

TEST_F(FrameworkTest, NestedDoModalDisablesTheOuterDialog) {
    CBindingDlg outer;
    INT_PTR inner = 0;
    bool outerDisabledMeanwhile = false;
    kv::host::headless::WhenIdle([&] {
        CBindingDlg second;
        // The parent has to be set before DoModal, as it decides which window is disabled while
        // the inner dialog runs.
        second.m_pParentWnd = &outer;
        kv::host::headless::WhenIdle([&] {
            outerDisabledMeanwhile = !outer.IsWindowEnabled();
            kv::host::headless::KeyPress(VK_ESCAPE);
        });
        inner = second.DoModal();
        // Sent after the inner DoModal has returned, so Enter reaches the outer dialog, which is
        // enabled again. Any earlier, the key would go to the inner one.
        kv::host::headless::KeyPress(VK_RETURN);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(inner, IDCANCEL);
    EXPECT_TRUE(outerDisabledMeanwhile);
}

TEST_F(FrameworkTest, WindowDCsDrawWhereTheyBelong) {
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, kRecorderClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                           nullptr, nullptr));
    // Lets the pending first paint happen now; done later, it could cover the pixels drawn below.
    // The inner block then releases the DC before the pixel is read back.
    Pump();
    {
        CClientDC dc(&w);
        dc.FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
    }
    EXPECT_EQ(kv::host::headless::ReadClientPixel(w.m_hWnd, 5, 5), RGB(1, 2, 3));
}

TEST_F(FrameworkTest, TheApplicationObjectIsFoundAndAsksForNoHosting) {
    CWinApp app("测试");
    EXPECT_EQ(AfxGetApp(), &app);
    CWnd main;
    // A CWnd without a window is enough here, since the check compares pointers.
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);
    EXPECT_EQ(AfxGetInstanceHandle(), AfxGetResourceHandle());
    AfxEnableControlContainer();
    EXPECT_FALSE(app.InitInstance() == FALSE);
}

}  // namespace
}  // namespace kv::wnd::tests
