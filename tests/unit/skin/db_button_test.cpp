// The caption buttons' state machine, driven with the mouse through a
// skinned dialog and read back from the window's pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "skin/caption_ids.h"
#include "skin/db_dialog.h"
#include "tests/unit/skin/skin_fixture.h"

namespace {

// A skinned dialog that counts the caption commands instead of acting on them.
class CountingDialog : public CDBDialog {
public:
    explicit CountingDialog(UINT id) : CDBDialog(id, nullptr), templateId(id) {}

    BOOL PreTranslateMessage(MSG* pMsg) override {
        const size_t before = commands.size();
        const BOOL handled = CDBDialog::PreTranslateMessage(pMsg);
        if (commands.size() != before) {
            commandDuringRelay = true;
        }
        return handled;
    }

    DBRestoreButton& MaxButton() { return m_btnMax; }
    DBButton& MinButton() { return m_btnMin; }
    DBButton& CloseButton() { return m_btnClose; }

    UINT templateId;
    std::vector<UINT> commands;
    bool commandDuringRelay = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        if (id >= ID_CAPTION_CLOSE && id <= ID_CAPTION_MINIMIZE) {
            commands.push_back(id);
            return TRUE;
        }
        return CDBDialog::OnCommand(wParam, lParam);
    }
};

// Where the three images are drawn, in window x from the right edge W, and
// where their hit rectangles are.
struct ButtonPlace {
    UINT strip;
    int imageFromRight;  // image left edge at W - imageFromRight
    int imageWidth;
    int hitFromRight;  // a point well inside the hit rectangle at W - hitFromRight
};
constexpr ButtonPlace kClose{IDB_CAPTION_CLOSE, 32, 31, 16};
constexpr ButtonPlace kMax{IDB_CAPTION_MAX, 61, 29, 45};
constexpr ButtonPlace kMin{IDB_CAPTION_MIN, 92, 31, 75};

int WindowWidth(HWND hwnd) {
    RECT rc{};
    ::GetWindowRect(hwnd, &rc);
    return rc.right - rc.left;
}

// Which quarter of `strip` the button shows now; -1 for none of them. The
// top row is left out: the window's rounded corner cuts into it at the right.
int ShownImage(HWND hwnd, const ButtonPlace& place, UINT strip) {
    const Pixels strips = ReadResourceBitmap(strip);
    const Pixels shown =
        ReadWindow(hwnd).Crop(WindowWidth(hwnd) - place.imageFromRight, 1, place.imageWidth, 25);
    for (int i = 0; i < 4; ++i) {
        if (shown == strips.Crop(i * place.imageWidth, 1, place.imageWidth, 25)) {
            return i;
        }
    }
    return -1;
}
int ShownImage(HWND hwnd, const ButtonPlace& place) {
    return ShownImage(hwnd, place, place.strip);
}

class CaptionButtonTest : public SkinTest {
protected:
    void SetUp() override { Open(dialog_, 40, 40); }
    void TearDown() override {
        dialog_.DestroyWindow();
        Pump();
        SkinTest::TearDown();
    }

    static void Open(CountingDialog& dialog, int x, int y) {
        ASSERT_TRUE(dialog.Create(dialog.templateId, nullptr));
        dialog.SetWindowPos(nullptr, x, y, 400, 260, SWP_NOZORDER);
        dialog.ShowWindow(SW_SHOW);
        Pump();
    }

    void MoveOnto(const ButtonPlace& place) {
        MoveMouse(dialog_.m_hWnd, WindowWidth(dialog_.m_hWnd) - place.hitFromRight, 13);
    }

    CountingDialog dialog_{kTestDialogAllButtons};
};

TEST_F(CaptionButtonTest, TheFourImagesOfEachStripDiffer) {
    for (UINT strip : {IDB_CAPTION_CLOSE, IDB_CAPTION_MIN, IDB_CAPTION_MAX, IDB_CAPTION_RESTORE}) {
        const Pixels strips = ReadResourceBitmap(strip);
        const int width = strips.width / 4;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                EXPECT_NE(strips.Crop(i * width, 0, width, 26),
                          strips.Crop(j * width, 0, width, 26))
                    << "strip " << strip << " images " << i << " and " << j;
            }
        }
    }
}

enum class Action { Move, Down, Up };
enum class Where { OnButton, CaptionBand, Client, OffWindow };

struct Step {
    Action action;
    Where where;  // for Move
    int image;    // the close button's image afterwards
    bool captured;
    size_t commands;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(CaptionButtonTest, FollowsTheMouse) {
    using enum Action;
    using enum Where;
    const Sequence sequences[] = {
        {"hover and leave", {{Move, OnButton, 2, true, 0}, {Move, CaptionBand, 0, false, 0}}},
        {"click, then move off",
         {{Move, OnButton, 2, true, 0},
          {Down, OnButton, 1, true, 0},
          {Up, OnButton, 2, true, 1},
          {Move, Client, 0, false, 1}}},
        {"drag off and back",
         {{Move, OnButton, 2, true, 0},
          {Down, OnButton, 1, true, 0},
          {Move, CaptionBand, 2, true, 0},
          {Move, OffWindow, 2, true, 0},
          {Move, OnButton, 1, true, 0},
          {Up, OnButton, 2, true, 1}}},
        {"release outside",
         {{Move, OnButton, 2, true, 0},
          {Down, OnButton, 1, true, 0},
          {Move, OffWindow, 2, true, 0},
          {Up, OffWindow, 0, false, 0},
          {Move, Client, 0, false, 0}}},
    };
    const HWND hwnd = dialog_.m_hWnd;
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        dialog_.commands.clear();
        // Apart from the last sequence's click, so no press makes a double click.
        LetTimePass();
        MoveMouse(hwnd, 100, 100);
        Pump();
        ASSERT_EQ(ShownImage(hwnd, kClose), 0);
        int n = 0;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE("step " + std::to_string(++n));
            const int width = WindowWidth(hwnd);
            switch (step.action) {
                case Move:
                    switch (step.where) {
                        case OnButton:
                            MoveMouse(hwnd, width - kClose.hitFromRight, 13);
                            break;
                        case CaptionBand:
                            MoveMouse(hwnd, 120, 13);
                            break;
                        case Client:
                            MoveMouse(hwnd, 100, 100);
                            break;
                        case OffWindow:
                            MoveMouse(hwnd, width + 150, -30);
                            break;
                    }
                    break;
                case Down:
                    LeftDown();
                    break;
                case Up:
                    LeftUp();
                    break;
            }
            Pump();
            EXPECT_EQ(ShownImage(hwnd, kClose), step.image);
            EXPECT_EQ(::GetCapture() == hwnd, step.captured);
            EXPECT_EQ(DBButton::ActiveButton() != nullptr, step.captured);
            EXPECT_EQ(dialog_.commands.size(), step.commands);
        }
        for (UINT command : dialog_.commands) {
            EXPECT_EQ(command, ID_CAPTION_CLOSE);
        }
    }
}

TEST_F(CaptionButtonTest, PostsItsCommandToBeHandledAfterTheRelease) {
    MoveOnto(kMin);
    Pump();
    LeftDown();
    Pump();
    LeftUp();
    Pump();
    ASSERT_EQ(dialog_.commands, std::vector<UINT>{ID_CAPTION_MINIMIZE});
    EXPECT_FALSE(dialog_.commandDuringRelay);
}

TEST_F(CaptionButtonTest, OnlyOneButtonFollowsTheMouseAcrossDialogs) {
    CountingDialog other(kTestDialogAllButtons);
    Open(other, 500, 40);
    MoveOnto(kClose);
    Pump();
    ASSERT_EQ(DBButton::ActiveButton(), &dialog_.CloseButton());

    // A mouse message for the other dialog's close button, while this
    // dialog's close button is active, changes nothing there.
    MSG msg{};
    msg.hwnd = other.m_hWnd;
    msg.message = WM_NCMOUSEMOVE;
    msg.wParam = HTCAPTION;
    msg.pt = WindowToScreen(other.m_hWnd, WindowWidth(other.m_hWnd) - kClose.hitFromRight, 13);
    msg.lParam = MAKEPOINTLPARAM(msg.pt.x, msg.pt.y);
    other.PreTranslateMessage(&msg);
    EXPECT_EQ(other.CloseButton().GetState(), 0);
    EXPECT_EQ(ShownImage(other.m_hWnd, kClose), 0);
    EXPECT_EQ(DBButton::ActiveButton(), &dialog_.CloseButton());

    // Leaving the active button frees the mouse for the other dialog.
    MoveMouse(other.m_hWnd, 100, 100);
    Pump();
    EXPECT_EQ(DBButton::ActiveButton(), nullptr);
    EXPECT_EQ(ShownImage(dialog_.m_hWnd, kClose), 0);
    MoveMouse(other.m_hWnd, WindowWidth(other.m_hWnd) - kClose.hitFromRight, 13);
    Pump();
    EXPECT_EQ(DBButton::ActiveButton(), &other.CloseButton());
    EXPECT_EQ(ShownImage(other.m_hWnd, kClose), 2);
    other.DestroyWindow();
}

TEST_F(CaptionButtonTest, ADisabledButtonIgnoresTheMouseAndKeepsItsFourthImage) {
    CountingDialog dialog(kTestDialogMaximizeOnly);
    Open(dialog, 500, 40);
    const HWND hwnd = dialog.m_hWnd;
    EXPECT_EQ(ShownImage(hwnd, kMin), 3);
    EXPECT_EQ(ShownImage(hwnd, kMax), 0);
    MoveMouse(hwnd, WindowWidth(hwnd) - kMin.hitFromRight, 13);
    Pump();
    EXPECT_EQ(ShownImage(hwnd, kMin), 3);
    EXPECT_EQ(DBButton::ActiveButton(), nullptr);

    MSG destroy{};
    destroy.hwnd = hwnd;
    destroy.message = WM_DESTROY;
    dialog.MinButton().RelayEvent(&destroy);
    EXPECT_EQ(dialog.MinButton().GetState(), 3);
    dialog.DestroyWindow();
}

TEST_F(CaptionButtonTest, DisablingReleasesTheCaptureOfAnotherButton) {
    MoveOnto(kClose);
    Pump();
    ASSERT_EQ(::GetCapture(), dialog_.m_hWnd);
    dialog_.MinButton().Enable(FALSE);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(DBButton::ActiveButton(), nullptr);
    // The close button keeps its state until its next message.
    EXPECT_EQ(dialog_.CloseButton().GetState(), 2);
    EXPECT_EQ(ShownImage(dialog_.m_hWnd, kClose), 2);
}

TEST_F(CaptionButtonTest, ACaptureTakenElsewhereEndsTheActiveButton) {
    CountingDialog other(kTestDialogAllButtons);
    Open(other, 500, 40);
    MoveOnto(kClose);
    Pump();
    ASSERT_EQ(DBButton::ActiveButton(), &dialog_.CloseButton());
    other.SetCapture();
    ::ReleaseCapture();
    MoveMouse(other.m_hWnd, WindowWidth(other.m_hWnd) - kClose.hitFromRight, 13);
    Pump();
    EXPECT_EQ(DBButton::ActiveButton(), &other.CloseButton());
    EXPECT_EQ(ShownImage(other.m_hWnd, kClose), 2);
    EXPECT_EQ(dialog_.CloseButton().GetState(), 0);
    other.DestroyWindow();
}

TEST_F(CaptionButtonTest, ADialogDestroyedWhileItsButtonIsActiveLetsGo) {
    {
        CountingDialog doomed(kTestDialogAllButtons);
        Open(doomed, 500, 40);
        MoveMouse(doomed.m_hWnd, WindowWidth(doomed.m_hWnd) - kClose.hitFromRight, 13);
        Pump();
        ASSERT_EQ(DBButton::ActiveButton(), &doomed.CloseButton());
        doomed.DestroyWindow();
        Pump();
    }
    EXPECT_EQ(DBButton::ActiveButton(), nullptr);
    MoveOnto(kClose);
    Pump();
    EXPECT_EQ(DBButton::ActiveButton(), &dialog_.CloseButton());
    EXPECT_EQ(ShownImage(dialog_.m_hWnd, kClose), 2);
}

TEST_F(CaptionButtonTest, SwappingTwiceBringsBackTheFirstImagesAndCommand) {
    DBRestoreButton& max = dialog_.MaxButton();
    max.SwapImages();
    dialog_.SendMessage(WM_NCPAINT, 0, 0);
    EXPECT_EQ(ShownImage(dialog_.m_hWnd, kMax, IDB_CAPTION_RESTORE), 0);
    max.SwapImages();
    dialog_.SendMessage(WM_NCPAINT, 0, 0);
    EXPECT_EQ(ShownImage(dialog_.m_hWnd, kMax, IDB_CAPTION_MAX), 0);

    MoveOnto(kMax);
    Pump();
    LeftDown();
    LeftUp();
    Pump();
    EXPECT_EQ(dialog_.commands, std::vector<UINT>{ID_CAPTION_MAXIMIZE});
}

TEST_F(CaptionButtonTest, AStripOfOddWidthGivesQuartersRoundedDown) {
    DBButton button;
    button.Setup(RECT{0, 0, 31, 26}, &dialog_, 1234, kUnevenStrip);
    EXPECT_EQ(button.GetSize(), CSize(31, 26));
    button.Enable(FALSE);
    // Drawn at the client point that is the window's top-left corner.
    RECT wr{};
    dialog_.GetWindowRect(&wr);
    POINT corner{wr.left, wr.top};
    dialog_.ScreenToClient(&corner);
    const Pixels drawn =
        DrawInto(40, 26, RGB(1, 2, 3), [&](CDC* dc) { button.Draw(corner.x, corner.y, dc); });
    EXPECT_TRUE(drawn.Crop(0, 0, 31, 26).AllAre(kUnevenColors[3]));
    EXPECT_TRUE(drawn.Crop(31, 0, 9, 26).AllAre(RGB(1, 2, 3)));
    EXPECT_EQ(drawn.Count(kUnevenRest), 0);
}

}  // namespace
