/*
 * Tests CHtmlView on the headless host, with FakeBrowser in place of a real engine. A typical test
 * makes a view inside a panel of a top-level frame, acts on its window or reports a browser event,
 * then compares the fields of RecordingView and the record kept by the fake. A view whose window
 * was made is deleted along with that window, while one whose Create failed still belongs to the
 * test, which deletes it. The `alive` counter tells the two apart.
 */
#include "platform/web/html_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_driver.h"
#include "tests/unit/platform_web/fake_browser.h"

namespace {

// A view that says what the browser asked of it.
class RecordingView : public CHtmlView {
public:
    static inline int alive = 0;
    RecordingView() { ++alive; }
    ~RecordingView() override { --alive; }

    // Notes the flags as they were offered before adding its own, so a test can check the starting
    // value and the effect separately.
    HRESULT OnGetHostInfo(DOCHOSTUIINFO* info) override {
        ++hostInfoCalls;
        flagsOffered = info->dwFlags;
        info->dwFlags |= addFlags;
        return hostInfoResult;
    }
    void OnNavigateComplete2(LPCTSTR url) override { completed.push_back(url); }
    // Stays at zero when Create gives up before it starts on a window.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        ++windowsMade;
        return CHtmlView::PreCreateWindow(cs);
    }

    DWORD addFlags = 0;
    HRESULT hostInfoResult = S_OK;
    int hostInfoCalls = 0;
    int windowsMade = 0;
    // Starts at a value no test expects, so reading 0 later proves that the browser side really
    // asked.
    DWORD flagsOffered = 0xFFFFFFFF;
    std::vector<std::string> completed;
};

class HtmlViewTest : public ::testing::Test {
protected:
    HtmlViewTest() {
        // The lambda runs once per process, on the first test; the Reset below runs for each test.
        static const bool installed = [] {
            kv::host::headless::Install();
            WNDCLASS wc;
            wc.lpfnWndProc = &::DefWindowProc;
            wc.lpszClassName = "WebTestFrame";
            ::RegisterClass(&wc);
            return true;
        }();
        (void)installed;
        kv::host::headless::Reset();
        // Starts the count from zero whatever the test before left behind.
        RecordingView::alive = 0;
        frame_ = ::CreateWindowEx(0, "WebTestFrame", "Frame", WS_POPUP | WS_VISIBLE, 100, 100, 400,
                                  300, nullptr, nullptr, nullptr, nullptr);
        // The view's parent sits inside the top-level window, so window
        // pixels and the parent's client coordinates differ.
        panel_ = ::CreateWindowEx(0, "WebTestFrame", "", WS_CHILD | WS_VISIBLE, 10, 20, 300, 200,
                                  frame_, nullptr, nullptr, nullptr);
    }
    ~HtmlViewTest() override { kv::host::headless::Reset(); }

    CWnd* Panel() { return CWnd::FromHandle(panel_); }

    // A view made in the panel at (5, 6), 100 x 50.
    RecordingView* MakeView(DWORD style = WS_CHILD) {
        auto* view = new RecordingView;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(view->Create(nullptr, nullptr, style, RECT{5, 6, 105, 56}, Panel(), 7));
        return view;
    }

    // Members are built before the constructor body runs, so the fake is installed before a window
    // exists. It is uninstalled only after the destructor body has reset the host.
    FakeBrowser browser_;
    HWND frame_ = nullptr;
    HWND panel_ = nullptr;
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(HtmlViewTest, WithoutAHostForBrowsersCreateFailsAndLeavesTheObjectToTheCaller) {
    // Undoes what browser_ installed, for this test only: the next fixture object brings a new
    // FakeBrowser that installs itself again.
    kv::web::SetBrowser(nullptr);  // the built-in browser, on the headless host
    auto* view = new RecordingView;
    EXPECT_FALSE(view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 468, 60}, Panel(), 0));
    // The failure comes before window creation starts, so there is nothing to clean up.
    EXPECT_EQ(view->windowsMade, 0);
    EXPECT_EQ(view->GetSafeHwnd(), nullptr);
    EXPECT_EQ(RecordingView::alive, 1);
    EXPECT_EQ(::GetWindow(panel_, GW_CHILD), nullptr);
    delete view;
}

TEST_F(HtmlViewTest, BrowserThatCannotMakeTheViewFailsCreateWithoutLeavingAWindow) {
    // CanHost still answers true here, but CreateView returns null, so this is a different way to
    // fail than in the test above. The outcome for the caller must be the same: no window, and an
    // object that is still alive.
    browser_.refuse = true;
    auto* view = new RecordingView;
    EXPECT_FALSE(view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 468, 60}, Panel(), 0));
    EXPECT_EQ(view->GetSafeHwnd(), nullptr);
    EXPECT_EQ(RecordingView::alive, 1);
    EXPECT_EQ(::GetWindow(panel_, GW_CHILD), nullptr);
    delete view;
}

TEST_F(HtmlViewTest, CreateMakesAHiddenChildOfTheViewClassWithTheGivenId) {
    RecordingView* view = MakeView();
    ASSERT_NE(view->GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetParent(view->GetSafeHwnd()), panel_);
    EXPECT_EQ(::GetDlgCtrlID(view->GetSafeHwnd()), 7);
    char name[64] = {};
    ::GetClassName(view->GetSafeHwnd(), name, sizeof(name));
    EXPECT_STREQ(name, CHtmlView::WindowClassName());
    EXPECT_FALSE(browser_.Last().visible);
}

TEST_F(HtmlViewTest, BrowserViewStandsWhereTheWindowIsInTopLevelPixels) {
    RecordingView* view = MakeView();
    // The panel's (10, 20) plus the view's (5, 6) gives (15, 26), and 100 x 50 more gives (115,
    // 76). The frame's own place on the screen, (100, 100), plays no part.
    EXPECT_TRUE(SameRect(browser_.Last().bounds, RECT{15, 26, 115, 76}));
    view->MoveWindow(40, 50, 200, 30);
    // 10 + 40 = 50 and 20 + 50 = 70; the new size makes the far corner (250, 100).
    EXPECT_TRUE(SameRect(browser_.Last().bounds, RECT{50, 70, 250, 100}));
    view->SetWindowPos(nullptr, 0, 0, 468, 60, SWP_NOMOVE | SWP_NOZORDER);
    // SWP_NOMOVE ignores the zero position, so only the far corner changes: 50 + 468 = 518 and 70
    // + 60 = 130.
    EXPECT_TRUE(SameRect(browser_.Last().bounds, RECT{50, 70, 518, 130}));
}

TEST_F(HtmlViewTest, BrowserViewShowsAndHidesWithItsWindow) {
    RecordingView* view = MakeView();
    view->ShowWindow(SW_SHOW);
    EXPECT_TRUE(browser_.Last().visible);
    view->ShowWindow(SW_HIDE);
    EXPECT_FALSE(browser_.Last().visible);
}

TEST_F(HtmlViewTest, ViewInAHiddenParentStaysHiddenWhenShown) {
    ::ShowWindow(panel_, SW_HIDE);
    RecordingView* view = MakeView();
    view->ShowWindow(SW_SHOW);
    // Being shown is not enough while the parent is hidden: the browser view follows what can
    // really be seen, not the window's own style.
    EXPECT_FALSE(browser_.Last().visible);
}

TEST_F(HtmlViewTest, ViewMadeVisibleShowsAtOnce) {
    MakeView(WS_CHILD | WS_VISIBLE);
    EXPECT_TRUE(browser_.Last().visible);
}

// One row: the flags the view adds, the result it returns, and the look the browser must then be
// given.
struct LookCase {
    DWORD addFlags;
    HRESULT result;
    bool border;
    bool scrollBars;
};

class HtmlViewLookTest : public HtmlViewTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HtmlViewLookTest, HostInfoFlagsDecideBorderAndScrollBars) {
    const LookCase& c = GetParam();
    auto* view = new RecordingView;
    // Both are set before Create, since the look is handed to the browser when it makes its view.
    view->addFlags = c.addFlags;
    view->hostInfoResult = c.result;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 10, 10}, Panel(), 0));
    EXPECT_EQ(view->hostInfoCalls, 1);
    // No flags are offered, so the look depends only on what the view adds.
    EXPECT_EQ(view->flagsOffered, 0u);
    EXPECT_EQ(browser_.Last().look.border, c.border);
    EXPECT_EQ(browser_.Last().look.scrollBars, c.scrollBars);
}

// The DIALOG row shows that an unrelated flag leaves the border alone. The last row adds both
// flags, yet its failing result makes them count for nothing.
INSTANTIATE_TEST_SUITE_P(
    Flags, HtmlViewLookTest,
    ::testing::Values(
        LookCase{0, S_OK, true, true}, LookCase{DOCHOSTUIFLAG_NO3DBORDER, S_OK, false, true},
        LookCase{DOCHOSTUIFLAG_SCROLL_NO, S_OK, true, false},
        LookCase{DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO, S_OK, false, false},
        LookCase{DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_SCROLL_NO, S_OK, true, false},
        // A host that does not answer gets the browser's own look.
        LookCase{DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO, E_NOTIMPL, true, true}));

// The unmodified class must give the same look as the row that adds no flags.
TEST_F(HtmlViewTest, BaseHostInfoKeepsTheBrowsersLook) {
    auto* view = new CHtmlView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 10, 10}, Panel(), 0));
    EXPECT_TRUE(browser_.Last().look.border);
    EXPECT_TRUE(browser_.Last().look.scrollBars);
}

TEST_F(HtmlViewTest, Navigate2HandsEachAddressToTheBrowserInOrder) {
    RecordingView* view = MakeView();
    view->Navigate2("http://a.example/one.html", 0, nullptr, nullptr, nullptr, 0);
    view->Navigate2(std::string("http://a.example/two.html"));
    // A null address is ignored: it adds no third entry, not even an empty one.
    view->Navigate2(nullptr);
    EXPECT_EQ(browser_.Last().navigations,
              (std::vector<std::string>{"http://a.example/one.html", "http://a.example/two.html"}));
}

TEST_F(HtmlViewTest, CommittedNavigationsReachTheViewFromTheMessageLoopInOrder) {
    RecordingView* view = MakeView();
    browser_.Last().events->OnNavigationCommitted("http://a.example/one.html");
    browser_.Last().events->OnNavigationCommitted("http://a.example/two.html");
    // Nothing may arrive inside the browser's call itself; the reports wait in the queue until
    // messages are pumped.
    EXPECT_TRUE(view->completed.empty());
    kv::host::headless::PumpMessages();
    EXPECT_EQ(view->completed,
              (std::vector<std::string>{"http://a.example/one.html", "http://a.example/two.html"}));
}

TEST_F(HtmlViewTest, FailedNavigationsAreNotReported) {
    RecordingView* view = MakeView();
    browser_.Last().events->OnNavigationFailed("http://a.example/one.html");
    // Pumping gives a wrongly queued report its chance to arrive before the list is checked.
    kv::host::headless::PumpMessages();
    EXPECT_TRUE(view->completed.empty());
}

TEST_F(HtmlViewTest, FocusOnTheWindowGoesToTheBrowserView) {
    RecordingView* view = MakeView(WS_CHILD | WS_VISIBLE);
    view->SetFocus();
    EXPECT_EQ(browser_.Last().focusCount, 1);
}

TEST_F(HtmlViewTest, DestroyingTheWindowEndsTheBrowserViewAndDeletesTheView) {
    RecordingView* view = MakeView();
    ::DestroyWindow(view->GetSafeHwnd());  // the view deletes itself on the way
    // The shared record outlives the browser view, so this read is valid, while `view` must not be
    // used any more.
    EXPECT_TRUE(browser_.Last().destroyed);
    EXPECT_EQ(RecordingView::alive, 0);
}

TEST_F(HtmlViewTest, ViewsGoWithTheirTopLevelWindow) {
    MakeView();
    // Two views, so the count has to fall from 2 to 0 when the frame takes the panel and its
    // children with it.
    MakeView();
    ::DestroyWindow(frame_);
    EXPECT_TRUE(browser_.views[0]->destroyed);
    EXPECT_TRUE(browser_.views[1]->destroyed);
    EXPECT_EQ(RecordingView::alive, 0);
}

TEST_F(HtmlViewTest, CommitReportedJustBeforeTheWindowGoesIsDropped) {
    RecordingView* view = MakeView();
    browser_.Last().events->OnNavigationCommitted("http://a.example/one.html");
    ::DestroyWindow(view->GetSafeHwnd());  // the view deletes itself on the way
    // The report was queued while the view lived; pumping now shows that it does not reach the
    // deleted object.
    kv::host::headless::PumpMessages();
    EXPECT_EQ(RecordingView::alive, 0);
}

TEST_F(HtmlViewTest, RuntimeClassMakesAView) {
    CObject* object = RUNTIME_CLASS(CHtmlView)->CreateObject();
    auto* view = dynamic_cast<CHtmlView*>(object);
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CHtmlView");
    // No window was ever made, so nothing else deletes this view.
    delete view;
}

}  // namespace
