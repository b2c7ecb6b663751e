/*
 * Serves the kit tests' dialog, pictures and cursor from memory through the ResourceModule
 * interface. The constructor builds everything once from the shared constants in the fixture
 * header, and the Find methods then only look things up by id. An id they do not know gives a null
 * or empty result, which is how the tests provoke a failed load.
 */
#include "tests/unit/platform_kits/kit_resources.h"

#include "platform/win/constants.h"
#include "tests/support/dialog_items.h"
#include "tests/unit/platform_kits/kit_fixture.h"
#include "tests/unit/platform_kits/kit_test_images.h"

namespace kv::kits::tests {
namespace {

using kv::res::DialogItemTemplate;
using kv::res::DialogTemplate;

using kv::tests::DialogItem;

class Resources final : public kv::res::ResourceModule {
public:
    Resources()
        : red_(MakeBmp(kPictureSize.cx, kPictureSize.cy,
                       [](int x, int y) {
                           // Left and top are inside the block, right and bottom are not: columns
                           // 8 to 15 and rows 4 to 7 are green.
                           const bool green = x >= kGreenBlock.left && x < kGreenBlock.right &&
                                              y >= kGreenBlock.top && y < kGreenBlock.bottom;
                           return green ? RGB(0, 255, 0) : RGB(255, 0, 0);
                       })),
          blue_(MakeBmp(kPictureSize.cx, kPictureSize.cy, [](int, int) { return RGB(0, 0, 255); })),
          cursor_(MakeCursor(6, 0)) {
        // DS_SETFONT makes the face and point size below take effect.
        dialog_.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
        dialog_.x = 20;
        dialog_.y = 20;
        dialog_.cx = 200;
        dialog_.cy = 100;
        dialog_.caption = "Kits";
        dialog_.fontFace = "宋体";
        dialog_.pointSize = 9;
        // Positions and sizes are in dialog units, which scale with the dialog's font.
        dialog_.items = {
            DialogItem(kButtonId, "Button", "", WS_TABSTOP | BS_PUSHBUTTON, 10, 10, 60, 20),
            DialogItem(kLinkId, "Static", kLinkText, SS_LEFT, 10, 40, 150, 10),
            DialogItem(kOtherButtonId, "Button", "Other", WS_TABSTOP | BS_PUSHBUTTON, 10, 60, 60,
                       14),
        };
    }

    const DialogTemplate* FindDialog(unsigned id) const override {
        return id == kDialogId ? &dialog_ : nullptr;
    }
    kv::res::ResourceBytes FindBitmap(unsigned id) const override {
        switch (id) {
            case kRedPicture:
                return red_;
            case kBluePicture:
                return blue_;
            // kMissingId ends up here.
            default:
                return {};
        }
    }
    kv::res::ResourceBytes FindIcon(unsigned) const override { return {}; }
    kv::res::ResourceBytes FindCursor(unsigned id) const override {
        // The conversion is spelt out so that both branches have the same type.
        return id == kCursorId ? kv::res::ResourceBytes(cursor_) : kv::res::ResourceBytes{};
    }
    bool FindString(unsigned, std::string&) const override { return false; }

private:
    DialogTemplate dialog_;
    Bytes red_;
    Bytes blue_;
    Bytes cursor_;
};

}  // namespace

const kv::res::ResourceModule& KitResources() {
    // Built on the first call and kept until the program ends, so the address given to
    // SetResourceModule stays valid from one test to the next.
    static const Resources resources;
    return resources;
}

}  // namespace kv::kits::tests
