// Measures a GTK program from outside, the same way for Kelvora and for the
// reference window, so their ratio is fair: starts the program, watches the
// X server's screen for its window's first presented frame, optionally
// clicks in it and times the presented repaint, reads its resident memory,
// and ends it. Prints one line of key=value figures.
//
//   kv-bench-probe --frame X,Y,RRGGBB [--click X,Y --watch X,Y,W,H]
//                  [--rss-after SECONDS] -- PROGRAM ARGS...
//
// Points are in the window's own pixels; the window is the program's
// visible 806 x 627 top-level window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 806;
constexpr int kHeight = 627;
constexpr auto kDeadline = std::chrono::seconds(30);

struct Options {
    int frameX = 0, frameY = 0;
    unsigned long frameColour = 0;
    std::optional<std::pair<int, int>> click;
    int watchX = 0, watchY = 0, watchW = 0, watchH = 0;
    int rssAfter = 0;
    char** program = nullptr;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "kv-bench-probe: %s\nusage: kv-bench-probe --frame X,Y,RRGGBB [--click X,Y "
                 "--watch X,Y,W,H] [--rss-after SECONDS] -- PROGRAM ARGS...\n",
                 why);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    bool frame = false, watch = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            if (i + 1 >= argc)
                Usage("no program");
            o.program = argv + i + 1;
            break;
        }
        if (i + 1 >= argc)
            Usage("an option lacks its value");
        const char* value = argv[++i];
        if (arg == "--frame") {
            frame = std::sscanf(value, "%d,%d,%lx", &o.frameX, &o.frameY, &o.frameColour) == 3;
        } else if (arg == "--click") {
            int x, y;
            if (std::sscanf(value, "%d,%d", &x, &y) != 2)
                Usage("bad --click");
            o.click = std::pair{x, y};
        } else if (arg == "--watch") {
            watch =
                std::sscanf(value, "%d,%d,%d,%d", &o.watchX, &o.watchY, &o.watchW, &o.watchH) == 4;
        } else if (arg == "--rss-after") {
            o.rssAfter = std::atoi(value);
        } else {
            Usage("unknown option");
        }
    }
    if (!frame)
        Usage("--frame X,Y,RRGGBB is needed");
    if (o.click && !watch)
        Usage("--click needs --watch");
    if (o.program == nullptr)
        Usage("no program");
    return o;
}

long PidOf(Display* dpy, Window w) {
    static const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (count == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// The program's visible window of the main window's size, searched through
// the window manager's frames.
Window FindWindow(Display* dpy, Window parent, pid_t pid) {
    Window root, up, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && found == 0; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (a.width == kWidth && a.height == kHeight && PidOf(dpy, children[i]) == pid) {
            found = children[i];
        } else {
            found = FindWindow(dpy, children[i], pid);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

struct Place {
    int x, y;
};

Place ScreenPlace(Display* dpy, Window w) {
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    return {x, y};
}

// Screen pixels of a rectangle, as the X server shows them now.
std::vector<unsigned long> Grab(Display* dpy, int x, int y, int w, int h) {
    std::vector<unsigned long> pixels;
    XErrorHandler old = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, w, h, AllPlanes, ZPixmap);
    XSync(dpy, False);
    XSetErrorHandler(old);
    if (image == nullptr)
        return pixels;
    pixels.reserve(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            pixels.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        Pause(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

[[noreturn]] void Fail(pid_t pid, const char* why) {
    std::fprintf(stderr, "kv-bench-probe: %s\n", why);
    Stop(pid);
    std::exit(1);
}

bool Alive(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr)
        Usage("no X display");

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(o.program[0], o.program);
        _exit(127);
    }

    // The first frame: the marker pixel shows in the program's window.
    Window window = 0;
    Place at{};
    for (;;) {
        if (!Alive(pid))
            Fail(pid, "the program ended before its first frame");
        if (Clock::now() - start > kDeadline)
            Fail(pid, "no first frame");
        if (window == 0)
            window = FindWindow(dpy, DefaultRootWindow(dpy), pid);
        if (window != 0) {
            at = ScreenPlace(dpy, window);
            const auto pixel = Grab(dpy, at.x + o.frameX, at.y + o.frameY, 1, 1);
            if (!pixel.empty() && pixel[0] == o.frameColour)
                break;
        }
        Pause(1);
    }
    const double frameMs = Ms(Clock::now() - start);
    std::printf("frame_ms=%.1f", frameMs);

    if (o.click) {
        // Let start-up finish (late views, first timers) and the pointer's
        // mouse-over face settle before the click.
        Pause(1500);
        at = ScreenPlace(dpy, window);
        XTestFakeMotionEvent(dpy, -1, at.x + o.click->first, at.y + o.click->second, 0);
        XFlush(dpy);
        Pause(300);
        const auto before = Grab(dpy, at.x + o.watchX, at.y + o.watchY, o.watchW, o.watchH);
        XTestFakeButtonEvent(dpy, 1, True, 0);
        XTestFakeButtonEvent(dpy, 1, False, 0);
        XFlush(dpy);
        const auto clicked = Clock::now();
        for (;;) {
            if (!Alive(pid))
                Fail(pid, "the program ended after the click");
            if (Clock::now() - clicked > kDeadline)
                Fail(pid, "no repaint after the click");
            if (Grab(dpy, at.x + o.watchX, at.y + o.watchY, o.watchW, o.watchH) != before)
                break;
            Pause(1);
        }
        std::printf(" click_ms=%.1f", Ms(Clock::now() - clicked));
    }

    if (o.rssAfter > 0) {
        std::this_thread::sleep_until(start + std::chrono::seconds(o.rssAfter));
        std::printf(" rss_kb=%ld", ResidentKb(pid));
    }
    std::printf("\n");
    std::fflush(stdout);
    Stop(pid);
    XCloseDisplay(dpy);
    return 0;
}
