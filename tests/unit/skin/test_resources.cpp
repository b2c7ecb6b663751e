#include "tests/unit/skin/test_resources.h"

#include "platform/win/constants.h"
#include "res/kelvora_resources.h"
#include "tests/support/dialog_items.h"

namespace {

using kv::res::DialogItemTemplate;
using kv::res::DialogTemplate;

using kv::tests::DialogItem;

// The boxes argument carries WS_SYSMENU as well as the minimise and maximise bits, so passing 0
// gives a caption without a system menu.
DialogTemplate SkinnedDialog(DWORD boxes, const char* caption) {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | DS_SETFONT | boxes;
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 120;
    t.caption = caption;
    t.fontFace = "宋体";
    t.pointSize = 9;
    t.items = {
        DialogItem(kTestStaticId, "Static", "标签", SS_LEFT, 10, 10, 60, 10),
        DialogItem(kTestButtonId, "Button", "按钮", WS_TABSTOP | BS_PUSHBUTTON, 10, 30, 50, 14),
        DialogItem(kTestComboId, "ComboBox", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 50,
                   40, 80),
    };
    return t;
}

// Appends the lowest byte first, the order BMP headers use: the value 9934 (0x26CE) in 4 bytes
// becomes CE 26 00 00.
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// An uncompressed 24-bit BMP file of the uneven strip.
std::vector<std::uint8_t> UnevenStripFile() {
    constexpr int width = 4 * 31 + 2, height = 26;
    // BMP rows are padded to a multiple of 4 bytes: 126 pixels take 378 bytes, rounded up to 380.
    // The pixel data is thus 380 * 26 = 9880 bytes, and the file 9934 with its 54 bytes of
    // headers.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLE(out, static_cast<std::uint32_t>(54 + rowBytes * height), 4);
    PutLE(out, 0, 4);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, width, 4);
    // A positive height means the rows are stored bottom up. The order has no effect here because
    // all rows are identical.
    PutLE(out, height, 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);
    PutLE(out, static_cast<std::uint32_t>(rowBytes * height), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Columns 0 to 30 take the first colour, 31 to 61 the second and so on up to 123;
            // columns 124 and 125 take kUnevenRest.
            const COLORREF c = x < 4 * 31 ? kUnevenColors[x / 31] : kUnevenRest;
            // 24-bit pixels are stored blue, green, red.
            out.push_back(GetBValue(c));
            out.push_back(GetGValue(c));
            out.push_back(GetRValue(c));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace

TestResources::TestResources()
    : allButtons_(SkinnedDialog(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, "测试窗口")),
      maximizeOnly_(SkinnedDialog(WS_SYSMENU | WS_MAXIMIZEBOX, "只能最大化")),
      noSysMenu_(SkinnedDialog(0, "无系统菜单")),
      unevenStrip_(UnevenStripFile()) {
    controls_.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    controls_.cx = 240;
    controls_.cy = 120;
    controls_.fontFace = "宋体";
    controls_.pointSize = 9;
    controls_.items = {
        DialogItem(kTestComboId, "ComboBox", "",
                   WS_TABSTOP | WS_VSCROLL | WS_BORDER | CBS_DROPDOWNLIST, 180, 10, 40, 120),
        DialogItem(kTestButtonId, "Button", "", WS_TABSTOP | BS_PUSHBUTTON, 10, 40, 80, 22),
        DialogItem(kTestLongButtonId, "Button", "", WS_TABSTOP | BS_PUSHBUTTON, 10, 70, 150, 22),
    };
    // The extended style is set by position, so the combo box must stay first in the list above.
    controls_.items[0].exStyle = WS_EX_CLIENTEDGE;
}

// The pointers lead into this object's members and stay valid only as long as it lives.
const DialogTemplate* TestResources::FindDialog(unsigned id) const {
    switch (id) {
        case kTestDialogAllButtons:
            return &allButtons_;
        case kTestDialogMaximizeOnly:
            return &maximizeOnly_;
        case kTestDialogNoSysMenu:
            return &noSysMenu_;
        case kTestControlsDialog:
            return &controls_;
        default:
            return KelvoraResources().FindDialog(id);
    }
}

kv::res::ResourceBytes TestResources::FindBitmap(unsigned id) const {
    // Tested first, so that the uneven strip can be hidden too. Empty bytes stand for a bitmap
    // that does not exist.
    if (id == hiddenBitmap_) {
        return {};
    }
    if (id == kUnevenStrip) {
        return unevenStrip_;
    }
    return KelvoraResources().FindBitmap(id);
}

kv::res::ResourceBytes TestResources::FindIcon(unsigned id) const {
    return KelvoraResources().FindIcon(id);
}

kv::res::ResourceBytes TestResources::FindCursor(unsigned id) const {
    return KelvoraResources().FindCursor(id);
}

bool TestResources::FindString(unsigned id, std::string& text) const {
    return KelvoraResources().FindString(id, text);
}

// Built on the first call and kept until the program ends, which also keeps the templates returned
// by FindDialog alive.
TestResources& TheTestResources() {
    static TestResources resources;
    return resources;
}
