// The program's resources plus the test dialogs the skin tests build on.
#pragma once

#include "platform/res/resource_module.h"

// Skinned test dialogs: WS_SYSMENU with both boxes, with the maximise box
// only, and without WS_SYSMENU. Each holds a static (kTestStaticId), a push
// button (kTestButtonId) and a drop-down list (kTestComboId).
constexpr unsigned kTestDialogAllButtons = 9001;
constexpr unsigned kTestDialogMaximizeOnly = 9002;
constexpr unsigned kTestDialogNoSysMenu = 9003;
// A plain parent for controls.
constexpr unsigned kTestControlsDialog = 9004;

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
    unsigned hiddenBitmap_ = 0;
};

TestResources& TheTestResources();
