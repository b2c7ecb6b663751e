#include "app/web_view.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_driver.h"
#include "tests/unit/platform_web/fake_browser.h"

namespace {

const std::string kToolPage = std::string(SITE_BASE_URL) + "/tool_pc.html";
const std::string kGroupPage = std::string(SITE_BASE_URL) + "/qqqun.html";

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() {
        static const bool installed = [] {
            kv::host::headless::Install();
            WNDCLASS wc;
            wc.lpfnWndProc = &::DefWindowProc;
            wc.lpszClassName = "WebViewTestFrame";
            ::RegisterClass(&wc);
            return true;
        }();
        (void)installed;
        kv::host::headless::Reset();
        frame_ = ::CreateWindowEx(0, "WebViewTestFrame", "Frame", WS_POPUP | WS_VISIBLE, 50, 50,
                                  806, 627, nullptr, nullptr, nullptr, nullptr);
    }
    ~WebViewTest() override { kv::host::headless::Reset(); }

    // The way the main window makes a strip: created at its size, then its
    // initial update, then its own page.
    CWebView* MakeStrip(SIZE size, const std::string& page) {
        auto* view = new CWebView;
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, size.cx, size.cy},
                                 CWnd::FromHandle(frame_), 0));
        view->OnInitialUpdate();
        view->Navigate2(page.c_str(), 0, nullptr, nullptr, nullptr, 0);
        return view;
    }

    // GetWindowRect answers in screen coordinates. The frame is a borderless popup at (50, 50), so
    // a strip at (30, 40) is reported at (80, 90) and converted back to (30, 40).
    static CRect WindowRectInFrame(CWnd& wnd) {
        CRect rc;
        wnd.GetWindowRect(&rc);
        wnd.GetParent()->ScreenToClient(&rc);
        return rc;
    }

    FakeBrowser browser_;
    HWND frame_ = nullptr;
};

TEST_F(WebViewTest, EveryStripMeasures468By60AfterCreationAndIsHidden) {
    CWebView* top = MakeStrip(SIZE{468, 60}, kToolPage);
    CWebView* bottom = MakeStrip(SIZE{760, 20}, kGroupPage);
    for (CWebView* view : {top, bottom}) {
        EXPECT_EQ(WindowRectInFrame(*view), CRect(0, 0, 468, 60));
        EXPECT_FALSE(view->IsWindowVisible());
    }
    EXPECT_EQ(browser_.views[1]->bounds.right - browser_.views[1]->bounds.left, 468);
    EXPECT_FALSE(browser_.views[1]->visible);
}

// Measured straight after Create, without the initial update, which ties the resize to creation
// itself. Only the right and bottom edges may move: 790 becomes 498 and 60 becomes 100.
TEST_F(WebViewTest, CreationResizeKeepsThePosition) {
    auto* view = new CWebView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, RECT{30, 40, 790, 60},
                             CWnd::FromHandle(frame_), 0));
    EXPECT_EQ(WindowRectInFrame(*view), CRect(30, 40, 30 + 468, 40 + 60));
}

TEST_F(WebViewTest, UpperStripAsksForTheToolPageTwiceLowerOneEndsOnItsOwnPage) {
    MakeStrip(SIZE{468, 60}, kToolPage);
    MakeStrip(SIZE{760, 20}, kGroupPage);
    EXPECT_EQ(browser_.views[0]->navigations, (std::vector<std::string>{kToolPage, kToolPage}));
    EXPECT_EQ(browser_.views[1]->navigations, (std::vector<std::string>{kToolPage, kGroupPage}));
}

TEST_F(WebViewTest, StripsHaveNoBorderAndNoScrollBars) {
    MakeStrip(SIZE{468, 60}, kToolPage);
    EXPECT_FALSE(browser_.Last().look.border);
    EXPECT_FALSE(browser_.Last().look.scrollBars);
}

TEST_F(WebViewTest, HostInfoAddsBothFlagsToThoseAlreadySet) {
    CWebView view;  // not created: only its answer is looked at
    DOCHOSTUIINFO info;
    // DOCHOSTUIFLAG_DIALOG is preset to prove that existing bits survive, and NO3DBORDER to prove
    // that setting it again does no harm. Only SCROLL_NO is new in the result.
    info.dwFlags = DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_NO3DBORDER;
    EXPECT_EQ(view.OnGetHostInfo(&info), S_OK);
    EXPECT_EQ(info.dwFlags,
              DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO);
}

TEST_F(WebViewTest, StripShowsOnItsFirstCompletedNavigationAndStaysShown) {
    CWebView* view = MakeStrip(SIZE{468, 60}, kToolPage);
    browser_.Last().events->OnNavigationCommitted(kToolPage);
    kv::host::headless::PumpMessages();
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_TRUE(browser_.Last().visible);
    browser_.Last().events->OnNavigationCommitted(kGroupPage);
    kv::host::headless::PumpMessages();
    EXPECT_TRUE(view->IsWindowVisible());
}

TEST_F(WebViewTest, StripWhosePageNeverCompletesNeverShows) {
    CWebView* view = MakeStrip(SIZE{468, 60}, kToolPage);
    browser_.Last().events->OnNavigationFailed(kToolPage);
    kv::host::headless::PumpMessages();
    kv::host::headless::AdvanceTime(60'000);
    kv::host::headless::PumpMessages();
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_FALSE(browser_.Last().visible);
}

TEST_F(WebViewTest, StripsGoWithTheirWindow) {
    MakeStrip(SIZE{468, 60}, kToolPage);
    MakeStrip(SIZE{760, 20}, kGroupPage);
    ::DestroyWindow(frame_);
    EXPECT_TRUE(browser_.views[0]->destroyed);
    EXPECT_TRUE(browser_.views[1]->destroyed);
}

TEST_F(WebViewTest, OnTheHeadlessHostAStripCannotBeMade) {
    kv::web::SetBrowser(nullptr);
    auto* view = new CWebView;
    EXPECT_FALSE(
        view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 468, 60}, CWnd::FromHandle(frame_), 0));
    EXPECT_EQ(::GetWindow(frame_, GW_CHILD), nullptr);
    delete view;
}

// CreateObject returns a plain CObject pointer, so the cast is what proves that the runtime class
// builds a CWebView.
TEST_F(WebViewTest, RuntimeClassMakesAStrip) {
    CObject* object = RUNTIME_CLASS(CWebView)->CreateObject();
    EXPECT_NE(dynamic_cast<CWebView*>(object), nullptr);
    delete object;
}

}  // namespace
