/*
 * Passes the kits' requests on to the shell's address openers and to a beep with a message box,
 * unless SetKitDesktop has put another object in their place.
 */
#include "platform/kits/kit_desktop.h"

#include "platform/shell/open_address.h"
#include "platform/wnd/controls/message_box.h"
#include "platform/wnd/user.h"

namespace kv::kits {
namespace {

class RealDesktop final : public KitDesktop {
public:
    bool OpenAddress(const std::string& address, std::string& reason) override {
        return kv::shell::OpenAddress(address, &reason);
    }

    bool OpenAsWebPage(const std::string& address, std::string& reason) override {
        return kv::shell::OpenAsWebPage(address, &reason);
    }

    void Warn(HWND owner, const std::string& text) override {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ::MessageBox(owner, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
};

KitDesktop* g_desktop = nullptr;

}  // namespace

KitDesktop& GetKitDesktop() {
    static RealDesktop real;
    // Chosen anew on each call, so a reference kept from an earlier call does not follow a later
    // SetKitDesktop.
    return g_desktop != nullptr ? *g_desktop : real;
}

void SetKitDesktop(KitDesktop* desktop) {
    g_desktop = desktop;
}

}  // namespace kv::kits
