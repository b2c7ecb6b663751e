// Prints the cursor the X server shows now: "WIDTHxHEIGHT HOTX,HOTY ARGB",
// with the colour of its top-left pixel, so a test can tell one cursor from
// another without looking at the screen.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kv-e2e-x-cursor: no display\n");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::fprintf(stderr, "kv-e2e-x-cursor: no cursor image\n");
        XCloseDisplay(display);
        return 1;
    }
    const unsigned long first = image->width * image->height > 0 ? image->pixels[0] : 0;
    std::printf("%ux%u %u,%u %08lX\n", image->width, image->height, image->xhot, image->yhot,
                first & 0xFFFFFFFFul);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
