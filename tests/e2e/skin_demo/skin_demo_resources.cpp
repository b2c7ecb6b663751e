/*
 * Lays one extra dialog template over the program's own resources. The constructor fills the
 * template once; after that each lookup is passed on to KelvoraResources, except the demo dialog's
 * id.
 */
#include "tests/e2e/skin_demo/skin_demo_resources.h"

#include "platform/win/constants.h"
#include "res/kelvora_resources.h"

namespace {

class DemoResources : public kv::res::ResourceModule {
public:
    DemoResources() {
        // DS_SETFONT makes the face and point size below count, and the sizes in dialog units
        // scale with that font.
        dialog_.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                        DS_SETFONT | DS_CENTER;
        dialog_.cx = 260;
        dialog_.cy = 160;
        dialog_.caption = "Skin Demo";
        dialog_.fontFace = "宋体";
        dialog_.pointSize = 9;
        kv::res::DialogItemTemplate label;
        label.id = kSkinDemoLabel;
        label.className = "Static";
        label.text = "皮肤演示窗口";
        label.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
        label.x = 20;
        label.y = 20;
        label.cx = 120;
        label.cy = 12;
        dialog_.items.push_back(label);
    }

    // The demo's id is tested first, so it would hide a program dialog of the same number. The
    // pointer leads into this object and is good only while it lives.
    const kv::res::DialogTemplate* FindDialog(unsigned id) const override {
        return id == kSkinDemoDialog ? &dialog_ : KelvoraResources().FindDialog(id);
    }
    kv::res::ResourceBytes FindBitmap(unsigned id) const override {
        return KelvoraResources().FindBitmap(id);
    }
    kv::res::ResourceBytes FindIcon(unsigned id) const override {
        return KelvoraResources().FindIcon(id);
    }
    kv::res::ResourceBytes FindCursor(unsigned id) const override {
        return KelvoraResources().FindCursor(id);
    }
    bool FindString(unsigned id, std::string& text) const override {
        return KelvoraResources().FindString(id, text);
    }

private:
    kv::res::DialogTemplate dialog_;
};

}  // namespace

// Built on the first call and kept until the program exits, so callers may hold the reference.
const kv::res::ResourceModule& SkinDemoResources() {
    static const DemoResources resources;
    return resources;
}
