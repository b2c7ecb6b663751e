// kv-e2e-wm-request WINDOW add|remove STATE [STATE]: sends the window manager
// the request a pager or taskbar sends to change a window's state, with
// STATE as in _NET_WM_STATE_<STATE> (FULLSCREEN, MAXIMIZED_VERT, ABOVE, ...).
// The window manager handles requests in the order they come, so a request
// whose answer shows can tell that the ones before it have been handled.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const bool add = argc >= 4 && std::strcmp(argv[2], "add") == 0;
    const bool remove = argc >= 4 && std::strcmp(argv[2], "remove") == 0;
    if ((!add && !remove) || argc > 5) {
        std::fprintf(stderr, "usage: kv-e2e-wm-request WINDOW add|remove STATE [STATE]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kv-e2e-wm-request: no display\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? 1 : 0;
    for (int i = 3; i < argc; ++i) {
        const std::string name = std::string("_NET_WM_STATE_") + argv[i];
        event.xclient.data.l[i - 2] = static_cast<long>(XInternAtom(display, name.c_str(), False));
    }
    event.xclient.data.l[3] = 2;  // from a pager, not the program itself
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
