/*
 * Exercises the Win32 static control through window messages and the pixels it paints. StaticTest
 * sets the brush and colours that the parent answers with, and Label creates a control in a fixed
 * 180 x 15 box. Most painting tests then call Pump and count or bound pixels of one exact colour,
 * so text is recognised by colour and not by glyph shape. The icon tests build an icon file in
 * memory and hand it to the control through the process-wide resource module, which has to be put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/res/resource_module.h"
#include "tests/unit/platform_controls/controls_fixture.h"

namespace kv::wnd::controls::tests {
namespace {

// Text and ground are matched by exact colour, so these two must stay different from each other
// and from the dialog colours that one test checks for.
constexpr COLORREF kRed = RGB(198, 17, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class StaticTest : public ControlsTest {
protected:
    // The base set-up comes first, and the colours are in place before a test creates a label, so
    // even the first paint uses them.
    void SetUp() override {
        ControlsTest::SetUp();
        ctlColorBrush_ = CreateSolidBrush(kWhite);
        ctlTextColor_ = kRed;
        ctlBkColor_ = kWhite;
    }
    HWND Label(const char* text, DWORD style, int width = 180) {
        return Create("Static", text, style, 20, 20, width, 15, kId);
    }
    static constexpr int kId = 1017;
};

TEST_F(StaticTest, PaintsInTheColoursAndBrushTheParentAnswers) {
    HWND label = Label("共1注,￥2元", SS_LEFT);
    Pump();
    bool asked = false;
    // For WM_CTLCOLORSTATIC, lParam carries the control's window and wParam the DC it is about to
    // paint with, so both are checked on each logged request.
    for (const Logged& e : log_) {
        if (e.message == WM_CTLCOLORSTATIC) {
            asked = true;
            EXPECT_EQ(reinterpret_cast<HWND>(e.lParam), label);
            EXPECT_NE(e.wParam, 0u);
        }
    }
    EXPECT_TRUE(asked);
    const RECT all{0, 0, 180, 15};
    const int red = CountClientPixels(label, all, kRed);
    const int white = CountClientPixels(label, all, kWhite);
    EXPECT_GT(red, 20);
    // The box holds 180 * 15 = 2700 pixels. A smoothed glyph edge or a strip left unpainted would
    // add a third colour and make the sum fall short.
    EXPECT_EQ(red + white, 180 * 15);  // text and ground, nothing else
}

TEST_F(StaticTest, AParentThatAnswersNothingGetsTheDialogColours) {
    // With no brush to return, the control has to fall back on the system colours. The handle is
    // cleared after deletion so that the dead brush is not handed out.
    DeleteObject(ctlColorBrush_);
    ctlColorBrush_ = nullptr;
    HWND label = Label("中奖", SS_LEFT);
    Pump();
    // Column 170 lies far to the right of the short left-aligned text, so this pixel samples the
    // ground.
    EXPECT_EQ(kv::host::headless::ReadClientPixel(label, 170, 7), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(CountClientPixels(label, RECT{0, 0, 180, 15}, GetSysColor(COLOR_WINDOWTEXT)), 10);
}

TEST_F(StaticTest, AlignmentPlacesTheText) {
    struct Case {
        DWORD style;
        // Allowed range for the leftmost inked column. The middle of the box is column 90, so
        // short centred text starts a little to its left; the slack covers the width of the
        // glyphs.
        int minLeft, maxLeft;
    } cases[] = {
        {SS_LEFT, 0, 1},
        {SS_CENTER, 60, 100},
        {SS_RIGHT, 140, 179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        HWND label = Label("8注", c.style);
        Pump();
        RECT ink = ClientPixelBounds(label, RECT{0, 0, 180, 15}, kRed);
        EXPECT_GE(ink.left, c.minLeft);
        EXPECT_LE(ink.left, c.maxLeft);
        if (c.style == SS_RIGHT) {
            EXPECT_GE(ink.right, 175);
        }
        // Each label takes the same place and id, so the old one has to go before the next is
        // created and measured.
        DestroyWindow(label);
    }
}

TEST_F(StaticTest, LongTextWrapsAtWordsOntoTheNextLine) {
    // The box is 60 pixels high, unlike the 15 that Label gives, so that a second line has room to
    // show.
    HWND label = Create("Static", "one two three four five six", SS_LEFT, 20, 20, 60, 60, kId);
    Pump();
    RECT ink = ClientPixelBounds(label, RECT{0, 0, 60, 60}, kRed);
    EXPECT_GT(ink.bottom - ink.top, 20);  // more than one line
    EXPECT_LE(ink.right, 60);
}

TEST_F(StaticTest, PrefixUnderlinesUnlessNoPrefix) {
    // "&A" draws an underlined A; with SS_NOPREFIX the ampersand itself shows.
    HWND prefixed = Label("&A", SS_LEFT);
    Pump();
    RECT withPrefix = ClientPixelBounds(prefixed, RECT{0, 0, 180, 15}, kRed);
    DestroyWindow(prefixed);
    HWND plain = Label("&A", SS_LEFT | SS_NOPREFIX);
    Pump();
    RECT withoutPrefix = ClientPixelBounds(plain, RECT{0, 0, 180, 15}, kRed);
    // A drawn ampersand pushes the A to the right, so the ink ends further right than with the
    // underlined A alone.
    EXPECT_GT(withoutPrefix.right, withPrefix.right);
}

TEST_F(StaticTest, SetTextRepaints) {
    HWND label = Label("", SS_LEFT);
    Pump();
    // Starting from zero red pixels proves that the ink counted later comes from the new text.
    EXPECT_EQ(CountClientPixels(label, RECT{0, 0, 180, 15}, kRed), 0);
    SetWindowText(label, "共38760注,￥77520元");
    Pump();
    EXPECT_GT(CountClientPixels(label, RECT{0, 0, 180, 15}, kRed), 20);
}

TEST_F(StaticTest, KeepsTheFontItIsGiven) {
    HWND label = Label("x", SS_LEFT);
    LOGFONT lf{};
    lf.lfHeight = -12;
    HFONT font = CreateFontIndirect(&lf);
    SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)), font);
    // WM_SETFONT does not pass ownership of the font, so the test deletes it, and only after the
    // control that uses it is gone.
    DestroyWindow(label);
    DeleteObject(font);
}

TEST_F(StaticTest, OnlyNotifyingStaticsReportClicks) {
    HWND quiet = Create("Static", "a", SS_LEFT, 20, 20, 60, 15, 1);
    HWND notifying = Create("Static", "b", SS_LEFT | SS_NOTIFY, 20, 60, 60, 15, 2);
    ClickAt(quiet, 5, 5);
    ClickAt(notifying, 5, 5);
    EXPECT_TRUE(Notifications(quiet).empty());
    EXPECT_EQ(Notifications(notifying), std::vector<WORD>{STN_CLICKED});
    // HTTRANSPARENT passes the mouse on to the window beneath, which is why the quiet label never
    // sees the click.
    EXPECT_EQ(SendMessage(quiet, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

TEST_F(StaticTest, IconStaticTakesItsIconsSize) {
    HWND icon = Create("Static", "", SS_ICON, 20, 20, 20, 20, -1);
    HICON shown = LoadIcon(nullptr, IDI_APPLICATION);
    // STM_SETICON returns the icon shown before, and zero here means the control had none. The 20
    // x 20 box asked for above then gives way to the system icon size.
    EXPECT_EQ(SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(shown), 0), 0);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)), shown);
    RECT rc;
    GetClientRect(icon, &rc);
    EXPECT_EQ(rc.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(rc.bottom, GetSystemMetrics(SM_CYICON));
}

// A 16 x 16 icon file of one opaque colour.
std::vector<std::uint8_t> SolidIconFile(COLORREF color) {
    // The bytes before the pixels add up as 6 for the file header, 16 for the single directory
    // entry and 40 for the bitmap header.
    constexpr int kSide = 16;
    std::vector<std::uint8_t> bytes;
    // Low byte first, as icon files are little-endian; put32 keeps that order by sending its low
    // half first.
    auto put16 = [&](unsigned v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto put32 = [&](unsigned v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    const unsigned pixels = kSide * kSide * 4;
    // A row of 16 one-bit pixels needs 2 bytes but takes 4 after padding, so the mask is 16 * 4 =
    // 64 bytes.
    const unsigned mask = kSide * 4;  // rows of 16 bits, padded to 32
    put16(0);
    put16(1);
    put16(1);  // one image
    bytes.push_back(kSide);
    bytes.push_back(kSide);
    bytes.push_back(0);
    bytes.push_back(0);
    put16(1);
    put16(32);
    // Size of the image data: 40 + 1024 + 64 = 1128 bytes. It must agree with what is appended
    // below.
    put32(40 + pixels + mask);
    // Offset of the image data from the start of the file, 6 + 16. A field added above would move
    // it.
    put32(22);
    put32(40);
    put32(kSide);
    put32(2 * kSide);  // colour rows and mask rows
    put16(1);
    put16(32);
    put32(0);
    put32(pixels + mask);
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    for (int i = 0; i < kSide * kSide; ++i) {
        // Pixels are stored blue, green, red, alpha.
        bytes.push_back(GetBValue(color));
        bytes.push_back(GetGValue(color));
        bytes.push_back(GetRValue(color));
        bytes.push_back(0xFF);
    }
    // Zero mask bits mark every pixel as part of the picture.
    bytes.insert(bytes.end(), mask, 0);
    return bytes;
}

// Resource module that knows a single icon and answers every other lookup with null, empty bytes
// or false.
class OneIconModule : public kv::res::ResourceModule {
public:
    OneIconModule(unsigned id, std::vector<std::uint8_t> bytes)
        : id_(id), bytes_(std::move(bytes)) {}
    const kv::res::DialogTemplate* FindDialog(unsigned) const override { return nullptr; }
    kv::res::ResourceBytes FindBitmap(unsigned) const override { return {}; }
    kv::res::ResourceBytes FindIcon(unsigned id) const override {
        return id == id_ ? kv::res::ResourceBytes(bytes_) : kv::res::ResourceBytes();
    }
    kv::res::ResourceBytes FindCursor(unsigned) const override { return {}; }
    bool FindString(unsigned, std::string&) const override { return false; }

private:
    unsigned id_;
    std::vector<std::uint8_t> bytes_;
};

TEST_F(StaticTest, IconStaticShowsTheIconItsTextNames) {
    const COLORREF green = RGB(0, 160, 0);
    OneIconModule module(77, SolidIconFile(green));
    // The module is a local object, so the previous one is saved here and restored before the
    // local goes out of scope.
    const kv::res::ResourceModule* before = kv::res::GetResourceModule();
    kv::res::SetResourceModule(&module);
    // The text "#77" names the icon by number and matches the id given to the module. The control
    // asks for 40 x 40 but ends up at the icon's own 16 x 16.
    HWND icon = Create("Static", "#77", SS_ICON, 20, 20, 40, 40, -1);
    Pump();
    kv::res::SetResourceModule(before);

    // Read after the module was swapped back, so the control must have kept the icon it loaded.
    EXPECT_NE(SendMessage(icon, STM_GETICON, 0, 0), 0);
    RECT rc;
    GetClientRect(icon, &rc);
    EXPECT_EQ(rc.right, 16);
    EXPECT_EQ(rc.bottom, 16);
    EXPECT_EQ(CountClientPixels(icon, RECT{0, 0, 16, 16}, green), 16 * 16);
}

}  // namespace
}  // namespace kv::wnd::controls::tests
