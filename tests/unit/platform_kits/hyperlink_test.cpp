// The hyperlink kit: text, colours, underline, size, and what a click opens.
#include "platform/kits/hyperlink.h"

#include <algorithm>

#include "tests/support/headless_driver.h"

#include "tests/unit/platform_kits/kit_fixture.h"

namespace kv::kits::tests {
namespace {

constexpr char kAddress[] = "http://kelvora.example";

// Turns the dialog's static text into a CHyperLink and pumps, so each test starts with the link
// sized and painted.
class LinkTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ASSERT_TRUE(link_.SubclassDlgItem(kLinkId, &dialog_));
        Pump();
    }

    // Asks for the client area each time, because the link fits itself to its text and does not
    // keep the template's size.
    POINT Middle() {
        CRect rc;
        link_.GetClientRect(&rc);
        return rc.CenterPoint();
    }

    // The most pixels of one colour in any one row of the link.
    int WidestRunOf(COLORREF colour) {
        CRect rc;
        link_.GetClientRect(&rc);
        int widest = 0;
        for (int y = 0; y < rc.Height(); ++y) {
            int n = 0;
            for (int x = 0; x < rc.Width(); ++x) {
                n += PixelAt(link_, x, y) == colour ? 1 : 0;
            }
            widest = std::max(widest, n);
        }
        return widest;
    }

    CHyperLink link_;
};

// The address is kept apart from the window text, so setting one must not change the other.
TEST_F(LinkTest, KeepsItsTextWhenGivenAnAddress) {
    link_.SetURL(kAddress);
    CString text;
    link_.GetWindowText(text);
    EXPECT_STREQ(static_cast<LPCTSTR>(text), kLinkText);
    EXPECT_EQ(link_.GetURL(), kAddress);
}

// The displayed text serves as the address, passed on exactly as it stands.
TEST_F(LinkTest, WithoutAnAddressOpensItsText) {
    ClickAt(link_, Middle());
    EXPECT_EQ(desktop_.calls, std::vector<std::string>{std::string("scheme ") + kLinkText});
}

TEST_F(LinkTest, TakesTheSizeOfItsText) {
    CClientDC dc(&link_);
    // A new DC does not hold the link's font, so it is selected for measuring; otherwise the
    // extent would belong to another font.
    CFont* old = dc.SelectObject(link_.GetFont());
    const CSize extent = dc.GetTextExtent(kLinkText);
    // The link's font goes back out before the DC is released.
    dc.SelectObject(old);
    CRect rc;
    link_.GetClientRect(&rc);
    EXPECT_EQ(rc.Width(), extent.cx);
    EXPECT_EQ(rc.Height(), extent.cy);
}

TEST_F(LinkTest, HasTheUsualLinkColours) {
    EXPECT_EQ(link_.GetLinkColour(), RGB(0, 0, 238));
    EXPECT_EQ(link_.GetVisitedColour(), RGB(85, 26, 139));
    EXPECT_EQ(link_.GetHoverColour(), RGB(255, 0, 0));
    // This is the colour in use at the moment: neither visited nor under the mouse, the link takes
    // its normal one.
    EXPECT_EQ(link_.GetTextColour(), RGB(0, 0, 238));
    EXPECT_GT(WidestRunOf(RGB(0, 0, 238)), 0);
}

TEST_F(LinkTest, IsRedWhileTheMouseIsOverIt) {
    MoveTo(link_, Middle());
    EXPECT_TRUE(link_.IsMouseOver());
    EXPECT_EQ(link_.GetTextColour(), RGB(255, 0, 0));
    EXPECT_GT(WidestRunOf(RGB(255, 0, 0)), 0);
    MoveAway();
    EXPECT_FALSE(link_.IsMouseOver());
    // Hovering does not mark the link visited, so the normal colour returns.
    EXPECT_EQ(link_.GetTextColour(), RGB(0, 0, 238));
}

// Letters leave gaps in every row, while an underline fills one row almost completely. Nine tenths
// of the width tells them apart: for a link 80 wide the threshold is 72.
TEST_F(LinkTest, UnderlinedAlwaysDrawsALineUnderTheWholeText) {
    link_.SetUnderline(CHyperLink::ulNone);
    Pump();
    const int plain = WidestRunOf(RGB(0, 0, 238));
    link_.SetUnderline(CHyperLink::ulAlways);
    Pump();
    CRect rc;
    link_.GetClientRect(&rc);
    EXPECT_GE(WidestRunOf(RGB(0, 0, 238)), rc.Width() * 9 / 10);
    // The text without a line must stay below the threshold, or the check above would prove
    // nothing.
    EXPECT_LT(plain, rc.Width() * 9 / 10);
}

TEST_F(LinkTest, EachClickOpensTheAddressAndTheLinkTurnsVisited) {
    link_.SetURL(kAddress);
    ClickAt(link_, Middle());
    EXPECT_TRUE(link_.GetVisited());
    // The hover colour takes precedence over the visited one, so the pointer has to leave before
    // the latter shows.
    MoveAway();
    EXPECT_EQ(link_.GetTextColour(), RGB(85, 26, 139));
    // A second click of its own, not the second half of a double click.
    kv::host::headless::AdvanceTime(2000);
    ClickAt(link_, Middle());
    const std::string call = std::string("scheme ") + kAddress;
    // Being visited does not stop the link from opening again.
    EXPECT_EQ(desktop_.calls, (std::vector<std::string>{call, call}));
    EXPECT_TRUE(desktop_.warnings.empty());
}

// The page handler is asked only after the scheme handler has failed, with the same address.
// Success there is enough to mark the link visited.
TEST_F(LinkTest, FallsBackToTheWebPageHandler) {
    desktop_.schemeHandlerWorks = false;
    link_.SetURL(kAddress);
    ClickAt(link_, Middle());
    EXPECT_EQ(desktop_.calls, (std::vector<std::string>{std::string("scheme ") + kAddress,
                                                        std::string("page ") + kAddress}));
    EXPECT_TRUE(link_.GetVisited());
}

TEST_F(LinkTest, WarnsWithTheReasonWhenNothingOpensIt) {
    desktop_.schemeHandlerWorks = false;
    desktop_.pageHandlerWorks = false;
    link_.SetURL(kAddress);
    ClickAt(link_, Middle());
    ASSERT_EQ(desktop_.warnings.size(), 1u);
    // The reason shown comes from the second attempt. FakeDesktop gives a different one for the
    // scheme, so a stale reason would be noticed.
    EXPECT_EQ(desktop_.warnings[0], "Unable to open hyperlink:\n\nno web browser");
    // Only an address that was opened turns the link visited.
    EXPECT_FALSE(link_.GetVisited());
}

}  // namespace
}  // namespace kv::kits::tests
