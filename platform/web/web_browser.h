// What the HTML view needs of a browser: a native child view inside a
// top-level window's native container, placed in window pixels, that loads
// addresses and says when a navigation has been committed. The WebKitGTK
// browser is the real one; tests put in their own.
#pragma once

#include <memory>
#include <string>

#include "platform/win/types.h"

namespace kv::web {

// How the host wants documents shown (from DOCHOSTUIINFO's flags).
struct ViewLook {
    bool border = true;      // a sunken edge round the view
    bool scrollBars = true;  // the document scrolls; false: cut off, no bars
};

class NativeViewEvents {
public:
    virtual ~NativeViewEvents() = default;
    // A navigation of the top document has been committed: the server
    // answered and the new document replaces the old. Reported from the
    // commit of the last address asked for through Navigate on; a load that a
    // newer address waits for is not reported. Called from inside the host's
    // event dispatch, never from inside a NativeView call.
    virtual void OnNavigationCommitted(const std::string& address) = 0;
    // A navigation asked for through Navigate failed before it was committed
    // (nothing listening, no network, refused, redirected out of the web,
    // asking for a password, no answer in time). Nothing is shown for it.
    virtual void OnNavigationFailed(const std::string& address) { (void)address; }
};

class NativeView {
public:
    virtual ~NativeView() = default;
    // Place and size in the top-level window's pixels.
    virtual void SetBounds(const RECT& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Navigate(const std::string& address) = 0;
    // Gives the view the keyboard focus.
    virtual void Focus() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Whether views can go into that container at all (false: another host
    // backend, or none), asked before any window is made for a view.
    virtual bool CanHost(void* nativeContainer) const { return nativeContainer != nullptr; }
    // Null when this browser cannot put a view into that container (another
    // host backend, or none) or the view cannot be made. nativeContainer is
    // kv::host::TopLevel::NativeContainer() of the view's top-level window.
    virtual std::unique_ptr<NativeView> CreateView(void* nativeContainer, const ViewLook& look,
                                                   NativeViewEvents& events) = 0;
};

// The browser views are made with: the one set by SetBrowser, else the one this
// build was made with (WebKitGTK), else none.
Browser* CurrentBrowser();
// For tests; null goes back to the built-in browser.
void SetBrowser(Browser* browser);

// The built-in browser of this build; null when it was built without one.
Browser* BuiltInBrowser();

}  // namespace kv::web
