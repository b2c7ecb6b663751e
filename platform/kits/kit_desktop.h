// What the button and hyperlink kits ask of the desktop: opening an address
// and warning the user. The kits reach it through KitDesktop(), so tests can
// stand in for the desktop and no browser or message box has to appear.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace kv::kits {

class KitDesktop {
public:
    virtual ~KitDesktop() = default;
    // Hands the address to the handler of its scheme. On failure, says why
    // in reason.
    virtual bool OpenAddress(const std::string& address, std::string& reason) = 0;
    // Hands the address to the program that shows web pages.
    virtual bool OpenAsWebPage(const std::string& address, std::string& reason) = 0;
    // Beeps and shows a modal warning box with text over owner.
    virtual void Warn(HWND owner, const std::string& text) = 0;
};

// The desktop the kits use: the real one unless a test set another.
KitDesktop& GetKitDesktop();
// Null puts the real desktop back. The caller keeps desktop alive.
void SetKitDesktop(KitDesktop* desktop);

}  // namespace kv::kits
