// The program's resources plus the test dialogs the skin tests build on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/res/resource_module.h"
#include "platform/win/types.h"

// Skinned test dialogs: WS_SYSMENU with both boxes, with the maximise box
// only, and without WS_SYSMENU. Each holds a static (kTestStaticId), a push
// button (kTestButtonId) and a drop-down list (kTestComboId).
constexpr unsigned kTestDialogAllButtons = 9001;
constexpr unsigned kTestDialogMaximizeOnly = 9002;
constexpr unsigned kTestDialogNoSysMenu = 9003;
// A plain parent for controls.
constexpr unsigned kTestControlsDialog = 9004;

// A strip of four 31 x 26 images in kUnevenColors with two more columns of
// kUnevenRest at its right: 126 pixels wide, not a multiple of 4.
constexpr unsigned kUnevenStrip = 9100;
constexpr COLORREF kUnevenColors[4] = {RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 220),
                                       RGB(90, 90, 90)};
constexpr COLORREF kUnevenRest = RGB(255, 0, 255);

constexpr int kTestStaticId = 2001;
constexpr int kTestButtonId = 2002;
constexpr int kTestComboId = 2003;
constexpr int kTestLongButtonId = 2004;

// A module that answers the test dialogs and hands every other id to the
// program's catalogue; hide() removes one bitmap id.
class TestResources : public kv::res::ResourceModule {
public:
    TestResources();
    const kv::res::DialogTemplate* FindDialog(unsigned id) const override;
    kv::res::ResourceBytes FindBitmap(unsigned id) const override;
    kv::res::ResourceBytes FindIcon(unsigned id) const override;
    kv::res::ResourceBytes FindCursor(unsigned id) const override;
    bool FindString(unsigned id, std::string& text) const override;

    void HideBitmap(unsigned id) { hiddenBitmap_ = id; }
    void ShowAllBitmaps() { hiddenBitmap_ = 0; }

private:
    kv::res::DialogTemplate allButtons_;
    kv::res::DialogTemplate maximizeOnly_;
    kv::res::DialogTemplate noSysMenu_;
    kv::res::DialogTemplate controls_;
    std::vector<std::uint8_t> unevenStrip_;
    unsigned hiddenBitmap_ = 0;
};

TestResources& TheTestResources();
