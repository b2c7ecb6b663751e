// The skinned dialog's frame: its size, hit tests, region, caption buttons
// through the window states, the close button and the frame's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "res/resource.h"
#include "skin/caption_ids.h"
#include "skin/db_dialog.h"
#include "skin/db_stretch_image.h"
#include "tests/unit/skin/skin_fixture.h"

namespace {

constexpr COLORREF kBackground = RGB(242, 247, 253);

class TestDialog : public CDBDialog {
public:
    explicit TestDialog(UINT id, bool drawTitle = true) : CDBDialog(id, nullptr), templateId(id) {
        m_bDrawTitle = drawTitle;
    }

    bool Open(int x = 60, int y = 50, int cx = 400, int cy = 260) {
        if (!Create(templateId, nullptr)) {
            return false;
        }
        SetWindowPos(nullptr, x, y, cx, cy, SWP_NOZORDER);
        ShowWindow(SW_SHOW);
        Pump();
        return true;
    }

    int ToolCount() { return static_cast<int>(m_tooltip.SendMessage(TTM_GETTOOLCOUNT, 0, 0)); }
    HBRUSH Background() const { return static_cast<HBRUSH>(m_brushBk.m_hObject); }
    DBRestoreButton& MaxButton() { return m_btnMax; }

    UINT templateId;
    int closes = 0;
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(LOWORD(wParam));
        return CDBDialog::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE) {
            ++closes;
            return 0;
        }
        return CDBDialog::WindowProc(message, wParam, lParam);
    }
};

RECT WindowRect(HWND hwnd) {
    RECT rc{};
    ::GetWindowRect(hwnd, &rc);
    return rc;
}

class SkinnedDialogTest : public SkinTest {
protected:
    void TearDown() override {
        if (::IsWindow(dialog_.m_hWnd)) {
            dialog_.DestroyWindow();
        }
        Pump();
        SkinTest::TearDown();
    }

    TestDialog dialog_{kTestDialogAllButtons};
};

TEST_F(SkinnedDialogTest, TheClientAreaIsTheWindowLessTheFrame) {
    ASSERT_TRUE(dialog_.Open(60, 50, 400, 260));
    RECT client{};
    dialog_.GetClientRect(&client);
    EXPECT_EQ(client.right, 400 - 3 - 4);
    EXPECT_EQ(client.bottom, 260 - 26 - 4);
    POINT origin{0, 0};
    dialog_.ClientToScreen(&origin);
    EXPECT_EQ(origin.x, 60 + 3);
    EXPECT_EQ(origin.y, 50 + 26);

    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = RECT{100, 100, 500, 400};
    dialog_.SendMessage(WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    EXPECT_EQ(params.rgrc[0].left, 103);
    EXPECT_EQ(params.rgrc[0].top, 126);
    EXPECT_EQ(params.rgrc[0].right, 496);
    EXPECT_EQ(params.rgrc[0].bottom, 396);

    RECT unchanged{100, 100, 500, 400};
    dialog_.SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&unchanged));
    EXPECT_EQ(unchanged.left, 100);
    EXPECT_EQ(unchanged.top, 100);
    EXPECT_EQ(unchanged.right, 500);
    EXPECT_EQ(unchanged.bottom, 400);
}

TEST_F(SkinnedDialogTest, HitTestsAtTheEdgesOfTheCaptionBand) {
    ASSERT_TRUE(dialog_.Open(60, 50, 400, 260));
    struct Case {
        int x, y;  // window coordinates
        bool caption, client;
    };
    const Case cases[] = {
        {3, 0, true, false},     {2, 0, false, false},    {395, 0, true, false},
        {396, 13, false, false}, {3, 25, true, false},    {200, 25, true, false},
        {3, 26, false, true},    {395, 26, false, true},  {396, 26, false, false},
        {2, 26, false, false},   {200, 255, false, true}, {200, 256, false, false},
        {384, 13, true, false},  {355, 13, true, false},  {325, 13, true, false},
    };
    for (const Case& c : cases) {
        const POINT pt = WindowToScreen(dialog_.m_hWnd, c.x, c.y);
        const LRESULT hit = dialog_.SendMessage(WM_NCHITTEST, 0, MAKEPOINTLPARAM(pt.x, pt.y));
        EXPECT_EQ(hit == HTCAPTION, c.caption) << c.x << ", " << c.y << " gave " << hit;
        EXPECT_EQ(hit == HTCLIENT, c.client) << c.x << ", " << c.y << " gave " << hit;
    }
}

bool HasRoundedRegion(HWND hwnd) {
    const RECT wr = WindowRect(hwnd);
    CRgn expected;
    expected.CreateRoundRectRgn(0, 0, wr.right - wr.left, wr.bottom - wr.top, 4, 4);
    CRgn actual;
    actual.CreateRectRgn(0, 0, 0, 0);
    return ::GetWindowRgn(hwnd, static_cast<HRGN>(actual.m_hObject)) != ERROR &&
           actual.EqualRgn(&expected);
}

TEST_F(SkinnedDialogTest, RemakesTheRoundedRegionAtEverySize) {
    ASSERT_TRUE(dialog_.Open());
    EXPECT_TRUE(HasRoundedRegion(dialog_.m_hWnd));
    const UINT types[] = {SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED};
    for (UINT type : types) {
        // A plain rectangle in between shows that WM_SIZE put the corners back.
        ::SetWindowRgn(dialog_.m_hWnd, ::CreateRectRgn(0, 0, 10, 10), FALSE);
        ASSERT_FALSE(HasRoundedRegion(dialog_.m_hWnd));
        dialog_.SendMessage(WM_SIZE, type, MAKELPARAM(393, 230));
        EXPECT_TRUE(HasRoundedRegion(dialog_.m_hWnd)) << "size type " << type;
    }
    dialog_.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
    Pump();
    EXPECT_TRUE(HasRoundedRegion(dialog_.m_hWnd));
    // The corners are cut: their outermost pixel is outside the region.
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    ::GetWindowRgn(dialog_.m_hWnd, static_cast<HRGN>(region.m_hObject));
    EXPECT_FALSE(region.PtInRegion(0, 0));
    EXPECT_TRUE(region.PtInRegion(150, 0));
}

// Which of its two strips the maximise/restore button shows in a caption band.
UINT MaxStripIn(const Pixels& band) {
    const Pixels shown = band.Crop(band.width - 61, 1, 29, 25);
    for (UINT strip : {IDB_CAPTION_MAX, IDB_CAPTION_RESTORE}) {
        if (shown == ReadResourceBitmap(strip).Crop(0, 1, 29, 25)) {
            return strip;
        }
    }
    return 0;
}

TEST_F(SkinnedDialogTest, TheRestoreButtonFollowsTheWindowState) {
    ASSERT_TRUE(dialog_.Open(60, 50, 400, 260));
    const HWND hwnd = dialog_.m_hWnd;
    ASSERT_EQ(MaxStripIn(ReadWindow(hwnd)), static_cast<UINT>(IDB_CAPTION_MAX));
    struct Step {
        int show;
        UINT strip;
        UINT command;  // what a click on the button now sends
    };
    const Step steps[] = {
        {SW_MINIMIZE, IDB_CAPTION_RESTORE, ID_CAPTION_RESTORE},
        {SW_RESTORE, IDB_CAPTION_MAX, ID_CAPTION_MAXIMIZE},
        {SW_MAXIMIZE, IDB_CAPTION_RESTORE, ID_CAPTION_RESTORE},
        {SW_MINIMIZE, IDB_CAPTION_RESTORE, ID_CAPTION_RESTORE},
        {SW_RESTORE, IDB_CAPTION_RESTORE, ID_CAPTION_RESTORE},  // back to maximised
        {SW_RESTORE, IDB_CAPTION_MAX, ID_CAPTION_MAXIMIZE},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        dialog_.ShowWindow(step.show);
        Pump();
        EXPECT_EQ(dialog_.MaxButton().GetCommandId(), step.command);
        // The band as the frame paints it, also while the window is iconic
        // and shows nothing.
        const RECT wr = WindowRect(hwnd);
        const Pixels band = DrawInto(wr.right - wr.left, 26, 0, [&](CDC* dc) {
            dialog_.DrawCaption(dc);
            dialog_.DrawCaptionButtons(dc);
        });
        EXPECT_EQ(MaxStripIn(band), step.strip);
        if (!::IsIconic(hwnd)) {
            EXPECT_EQ(MaxStripIn(ReadWindow(hwnd)), step.strip);
        }
    }
}

TEST_F(SkinnedDialogTest, TheCaptionCommandsChangeTheWindowState) {
    ASSERT_TRUE(dialog_.Open());
    const HWND hwnd = dialog_.m_hWnd;
    dialog_.PostMessage(WM_COMMAND, ID_CAPTION_MINIMIZE, 0);
    Pump();
    EXPECT_TRUE(::IsIconic(hwnd));
    dialog_.PostMessage(WM_COMMAND, ID_CAPTION_RESTORE, 0);
    Pump();
    EXPECT_FALSE(::IsIconic(hwnd));
    dialog_.PostMessage(WM_COMMAND, ID_CAPTION_MAXIMIZE, 0);
    Pump();
    EXPECT_TRUE(::IsZoomed(hwnd));
    dialog_.PostMessage(WM_COMMAND, ID_CAPTION_RESTORE, 0);
    Pump();
    EXPECT_FALSE(::IsZoomed(hwnd));
}

TEST_F(SkinnedDialogTest, TheCloseButtonPostsWmClose) {
    ASSERT_TRUE(dialog_.Open());
    const HWND hwnd = dialog_.m_hWnd;
    const RECT wr = WindowRect(hwnd);
    MoveMouse(hwnd, wr.right - wr.left - 16, 13);
    Pump();
    LeftDown();
    Pump();
    LeftUp();
    // Neither the command nor WM_CLOSE is handled while the release is.
    EXPECT_EQ(dialog_.closes, 0);
    Pump();
    EXPECT_EQ(dialog_.commands, std::vector<UINT>{ID_CAPTION_CLOSE});
    EXPECT_EQ(dialog_.closes, 1);
}

TEST_F(SkinnedDialogTest, DrawsItsFrameFromTheSkinImages) {
    TestDialog dialog(kTestDialogAllButtons, false);
    ASSERT_TRUE(dialog.Open(60, 50, 400, 260));
    const int w = 400, h = 260;
    const Pixels shown = ReadWindow(dialog.m_hWnd);

    DBStretchImage caption, left, right, bottom;
    caption.Load(IDB_CAPTION, 750, 780, TRUE);
    left.Load(IDB_FRAME_LEFT, 140, 180, FALSE);
    right.Load(IDB_FRAME_RIGHT, 140, 180, FALSE);
    bottom.Load(IDB_FRAME_BOTTOM, 15, 35, TRUE);
    const Pixels band = DrawInto(w, 26, 0, [&](CDC* dc) { caption.Draw(dc, 0, 0, w, 26); });
    const Pixels leftEdge =
        DrawInto(3, h - 26, 0, [&](CDC* dc) { left.Draw(dc, 0, 0, 3, h - 26); });
    const Pixels rightEdge =
        DrawInto(4, h - 26, 0, [&](CDC* dc) { right.Draw(dc, 0, 0, 4, h - 26); });
    const Pixels bottomEdge = DrawInto(w, 4, 0, [&](CDC* dc) { bottom.Draw(dc, 0, 0, w, 4); });

    // The caption band left of the buttons, away from the rounded corners.
    ExpectSamePixels(shown.Crop(2, 2, w - 92 - 2, 24), band.Crop(2, 2, w - 92 - 2, 24));
    // The three buttons in their first images, right to left from W - 32
    // (the rounded corner cuts the close image's top right pixel).
    ExpectSamePixels(shown.Crop(w - 32, 1, 31, 25),
                     ReadResourceBitmap(IDB_CAPTION_CLOSE).Crop(0, 1, 31, 25));
    ExpectSamePixels(shown.Crop(w - 61, 0, 29, 26),
                     ReadResourceBitmap(IDB_CAPTION_MAX).Crop(0, 0, 29, 26));
    ExpectSamePixels(shown.Crop(w - 92, 0, 31, 26),
                     ReadResourceBitmap(IDB_CAPTION_MIN).Crop(0, 0, 31, 26));
    // The edges, the bottom one across the full width over the side edges.
    // A rounded-rectangle region leaves out the window's last column and
    // row, so three of the right and bottom edges' four pixels show.
    ExpectSamePixels(shown.Crop(0, 26, 3, h - 30), leftEdge.Crop(0, 0, 3, h - 30));
    ExpectSamePixels(shown.Crop(w - 4, 26, 3, h - 30), rightEdge.Crop(0, 0, 3, h - 30));
    ExpectSamePixels(shown.Crop(2, h - 4, w - 4, 3), bottomEdge.Crop(2, 0, w - 4, 3));
    dialog.DestroyWindow();
}

TEST_F(SkinnedDialogTest, DrawsTheTitleFromTwelvePixelsIn) {
    ASSERT_TRUE(dialog_.Open(60, 50, 400, 260));
    TestDialog plain(kTestDialogAllButtons, false);
    ASSERT_TRUE(plain.Open(60, 350, 400, 260));
    const Pixels titled = ReadWindow(dialog_.m_hWnd).Crop(0, 0, 300, 26);
    const Pixels bare = ReadWindow(plain.m_hWnd).Crop(0, 0, 300, 26);
    int firstColumn = -1, top = 26;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (titled.At(x, y) != bare.At(x, y)) {
                firstColumn = firstColumn < 0 ? x : std::min(firstColumn, x);
                top = std::min(top, y);
            }
        }
    }
    ASSERT_GE(firstColumn, 0) << "no title drawn";
    EXPECT_GE(firstColumn, 12);
    EXPECT_LE(firstColumn, 14);
    EXPECT_GE(top, 2);
    plain.DestroyWindow();
}

TEST_F(SkinnedDialogTest, PaintsItselfAndItsStaticsPaleBlue) {
    ASSERT_TRUE(dialog_.Open());
    CWnd* label = dialog_.GetDlgItem(kTestStaticId);
    ASSERT_NE(label, nullptr);
    RECT rc{};
    label->GetWindowRect(&rc);
    const RECT wr = WindowRect(dialog_.m_hWnd);
    const Pixels shown = ReadWindow(dialog_.m_hWnd);
    // The label's own background and the dialog's, beside and below it.
    EXPECT_EQ(shown.At(rc.right - wr.left - 1, rc.bottom - wr.top - 1), kBackground);
    EXPECT_EQ(shown.At(300, 200), kBackground);

    CDC* dc = dialog_.GetDC();
    CWnd* button = dialog_.GetDlgItem(kTestButtonId);
    const LRESULT forButton =
        dialog_.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc->m_hDC),
                            reinterpret_cast<LPARAM>(button->m_hWnd));
    EXPECT_NE(reinterpret_cast<HBRUSH>(forButton), dialog_.Background());
    const LRESULT forStatic =
        dialog_.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc->m_hDC),
                            reinterpret_cast<LPARAM>(label->m_hWnd));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(forStatic), dialog_.Background());
    EXPECT_EQ(dc->GetBkColor(), kBackground);
    dialog_.ReleaseDC(dc);
}

TEST_F(SkinnedDialogTest, WithoutASystemMenuThereAreNoCaptionButtons) {
    TestDialog dialog(kTestDialogNoSysMenu, false);
    ASSERT_TRUE(dialog.Open(60, 50, 400, 260));
    EXPECT_EQ(dialog.ToolCount(), 0);
    EXPECT_TRUE(HasRoundedRegion(dialog.m_hWnd));
    DBStretchImage caption;
    caption.Load(IDB_CAPTION, 750, 780, TRUE);
    const Pixels band = DrawInto(400, 26, 0, [&](CDC* dc) { caption.Draw(dc, 0, 0, 400, 26); });
    ExpectSamePixels(ReadWindow(dialog.m_hWnd).Crop(2, 2, 396, 24), band.Crop(2, 2, 396, 24));

    // The mouse where the buttons would be finds none.
    const POINT pt = WindowToScreen(dialog.m_hWnd, 400 - 16, 13);
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKEPOINTLPARAM(pt.x, pt.y)), HTCAPTION);
    MoveMouse(pt);
    Pump();
    EXPECT_EQ(DBButton::ActiveButton(), nullptr);
    dialog.DestroyWindow();
}

TEST_F(SkinnedDialogTest, AllThreeButtonsHaveTooltips) {
    ASSERT_TRUE(dialog_.Open());
    EXPECT_EQ(dialog_.ToolCount(), 3);
    TestDialog maximizeOnly(kTestDialogMaximizeOnly);
    ASSERT_TRUE(maximizeOnly.Open(500, 50));
    EXPECT_EQ(maximizeOnly.ToolCount(), 3);
    maximizeOnly.DestroyWindow();
}

TEST_F(SkinnedDialogTest, AButtonWithoutItsStripStillWorks) {
    TheTestResources().HideBitmap(IDB_CAPTION_CLOSE);
    TestDialog dialog(kTestDialogAllButtons);
    ASSERT_TRUE(dialog.Open(60, 50, 400, 260));
    TheTestResources().ShowAllBitmaps();
    const Pixels shown = ReadWindow(dialog.m_hWnd);
    // A button-face block of its hit size where the image would be.
    EXPECT_TRUE(shown.Crop(400 - 31, 1, 30, 25).AllAre(::GetSysColor(COLOR_BTNFACE)));
    MoveMouse(dialog.m_hWnd, 400 - 16, 13);
    Pump();
    LeftDown();
    LeftUp();
    Pump();
    EXPECT_EQ(dialog.commands, std::vector<UINT>{ID_CAPTION_CLOSE});
    dialog.DestroyWindow();
}

}  // namespace
