// Measures a GTK program from outside, the same way for Kelvora and for the
// reference window, so their ratio is fair: starts the program, watches the
// X server's screen for its window's first presented frame, optionally
// probes how long it leaves input unanswered in the two seconds after it,
// clicks in it and times the presented repaint, reads its memory, and ends
// it. Prints one line of key=value figures.
//
//   kv-bench-probe --frame X,Y,RRGGBB [--stall X,Y[:X,Y] --stall-watch X,Y,W,H]
//                  [--turns WATCH.so] [--click X,Y --watch X,Y,W,H]
//                  [--rss-after SECONDS] -- PROGRAM ARGS...
//
// The stall probe clicks its points in turn, each as soon as the last one's
// answer shows in its watched rectangle, and reports the longest wait. With
// --turns the program runs with the turn watch loaded (turn_watch.cpp), and
// the longest turn of its main loop over the same span is reported too.
// Memory is the main process's resident and private dirty memory, and of it
// and every process it started (web helpers): the proportional memory (PSS,
// which moves with what else on the machine maps the same libraries) and the
// private memory (USS: pages no other process maps, less the clean pages of
// the system's files, which are private only while nothing else on the
// machine maps them), summed and per kind of process, and the USS as the
// kernel counts it at that moment, summed.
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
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
    std::vector<std::pair<int, int>> stall;
    int watchX = 0, watchY = 0, watchW = 0, watchH = 0;
    int stallX = 0, stallY = 0, stallW = 0, stallH = 0;
    int rssAfter = 0;
    const char* turnWatch = nullptr;
    char** program = nullptr;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "kv-bench-probe: %s\nusage: kv-bench-probe --frame X,Y,RRGGBB [--stall "
                 "X,Y[:X,Y] --stall-watch X,Y,W,H] [--turns WATCH.so] [--click X,Y --watch "
                 "X,Y,W,H] [--rss-after SECONDS] -- PROGRAM ARGS...\n",
                 why);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    bool frame = false, watch = false, stallWatch = false;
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
        } else if (arg == "--stall") {
            for (const char* part = value; part != nullptr;) {
                int x, y;
                if (std::sscanf(part, "%d,%d", &x, &y) != 2)
                    Usage("bad --stall");
                o.stall.push_back({x, y});
                part = std::strchr(part, ':');
                part = part ? part + 1 : nullptr;
            }
        } else if (arg == "--stall-watch") {
            stallWatch =
                std::sscanf(value, "%d,%d,%d,%d", &o.stallX, &o.stallY, &o.stallW, &o.stallH) == 4;
        } else if (arg == "--watch") {
            watch =
                std::sscanf(value, "%d,%d,%d,%d", &o.watchX, &o.watchY, &o.watchW, &o.watchH) == 4;
        } else if (arg == "--turns") {
            o.turnWatch = value;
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
    if (!o.stall.empty() && !stallWatch)
        Usage("--stall needs --stall-watch");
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

// A field of /proc/PID/smaps_rollup in kB; 0 for a process gone meanwhile.
long RollupKb(pid_t pid, const char* field) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    const size_t length = std::strlen(field);
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    }
    return 0;
}

// The process and everything it started, found through the parent links.
std::vector<pid_t> ProcessTree(pid_t root) {
    std::vector<std::pair<pid_t, pid_t>> links;  // pid, parent
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        std::getline(stat, text);
        // The command name may hold spaces and brackets: read after the last ')'.
        const size_t close = text.rfind(')');
        char state;
        int parent;
        if (close != std::string::npos &&
            std::sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) == 2)
            links.push_back({std::atoi(name.c_str()), parent});
    }
    std::vector<pid_t> tree{root};
    for (size_t i = 0; i < tree.size(); ++i) {
        for (const auto& [pid, parent] : links) {
            if (parent == tree[i])
                tree.push_back(pid);
        }
    }
    return tree;
}

long TreePssKb(pid_t root) {
    long total = 0;
    for (pid_t pid : ProcessTree(root))
        total += RollupKb(pid, "Pss");
    return total;
}

// Files the system installs (libraries, fonts, locale data, their caches),
// which any program on the machine may map, rather than the measured
// program's own.
bool SystemFile(const std::string& path) {
    for (const char* prefix : {"/usr/", "/lib", "/etc/", "/var/"}) {
        if (path.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

struct Private {
    long kb = 0;        // dirty pages, and clean pages not of the system's files
    long kernelKb = 0;  // every page no other process maps now
};

// A process's private memory from /proc/PID/smaps; nothing for a process
// gone meanwhile. A clean page of a system file counts as private only while
// no other process on the machine maps it: the WebKit libraries' 27 MB in a
// page process are private or shared depending on whether some other WebKit
// program runs at that moment. Those pages are left out of kb, for every
// program alike; every page written to stays in.
Private PrivateKb(pid_t pid) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    Private total;
    bool system = false;
    std::string line;
    while (std::getline(smaps, line)) {
        const std::string first = line.substr(0, line.find(' '));
        if (first.empty())
            continue;
        if (first.back() != ':') {
            // A mapping's header: range, permissions, offset, device, inode
            // and the file's path, if any.
            std::istringstream fields(line);
            std::string skip, path;
            for (int i = 0; i < 5; ++i)
                fields >> skip;
            fields >> std::ws;
            std::getline(fields, path);
            system = SystemFile(path);
        } else if (first == "Private_Dirty:") {
            const long kb = std::atol(line.c_str() + first.size());
            total.kb += kb;
            total.kernelKb += kb;
        } else if (first == "Private_Clean:") {
            const long kb = std::atol(line.c_str() + first.size());
            total.kb += system ? 0 : kb;
            total.kernelKb += kb;
        }
    }
    return total;
}

std::string CommandName(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// Private memory of the tree: the main process, WebKit's page and network
// processes, whatever else it started (the sandbox, the bus proxy), and all;
// then all as the kernel counts it.
std::string TreeUss(pid_t root) {
    long main = 0, web = 0, network = 0, other = 0, kernel = 0;
    for (pid_t pid : ProcessTree(root)) {
        const Private memory = PrivateKb(pid);
        const long kb = memory.kb;
        kernel += memory.kernelKb;
        // Command names are cut to 15 characters.
        const std::string name = CommandName(pid);
        if (pid == root)
            main += kb;
        else if (name.rfind("WebKitWebProces", 0) == 0)
            web += kb;
        else if (name.rfind("WebKitNetworkPr", 0) == 0)
            network += kb;
        else
            other += kb;
    }
    return " uss_kb=" + std::to_string(main + web + network + other) +
           " uss_main_kb=" + std::to_string(main) + " uss_web_kb=" + std::to_string(web) +
           " uss_network_kb=" + std::to_string(network) + " uss_other_kb=" + std::to_string(other) +
           " uss_kernel_kb=" + std::to_string(kernel);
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

// The longest turn of the watched program's main loop that ended between
// from and until, counted from from at the earliest.
double LongestTurn(const std::string& log, Clock::time_point from, Clock::time_point until) {
    const auto ns = [](Clock::time_point t) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
    };
    const long long begin = ns(from), end = ns(until);
    std::ifstream lines(log);
    long long ran = 0, wait = 0, longest = 0;
    while (lines >> ran >> wait) {
        if (ran >= begin && ran <= end)
            longest = std::max(longest, std::min(wait, ran - begin));
    }
    return longest / 1e6;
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

    std::string turnLog;
    if (o.turnWatch != nullptr) {
        char path[] = "/tmp/kv-bench-turns-XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0)
            Usage("no file for the turn watch");
        close(fd);
        turnLog = path;
    }

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (o.turnWatch != nullptr) {
            setenv("LD_PRELOAD", o.turnWatch, 1);
            setenv("KV_TURN_WATCH_LOG", turnLog.c_str(), 1);
        }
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
    const auto frameAt = Clock::now();
    const double frameMs = Ms(frameAt - start);
    std::printf("frame_ms=%.1f", frameMs);
    auto turnsUntil = frameAt + std::chrono::seconds(2);

    if (!o.stall.empty()) {
        // Each point's click must change the watched rectangle: tabs that
        // show different pages, or the reference's toggling mark.
        double longest = 0;
        size_t next = 0;
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < until || next % o.stall.size() != 0) {
            at = ScreenPlace(dpy, window);
            const auto [x, y] = o.stall[next++ % o.stall.size()];
            const auto before = Grab(dpy, at.x + o.stallX, at.y + o.stallY, o.stallW, o.stallH);
            XTestFakeMotionEvent(dpy, -1, at.x + x, at.y + y, 0);
            XTestFakeButtonEvent(dpy, 1, True, 0);
            XTestFakeButtonEvent(dpy, 1, False, 0);
            XFlush(dpy);
            const auto clicked = Clock::now();
            for (;;) {
                if (!Alive(pid))
                    Fail(pid, "the program ended during the stall probe");
                if (Clock::now() - clicked > kDeadline)
                    Fail(pid, "no answer to a click of the stall probe");
                if (Grab(dpy, at.x + o.stallX, at.y + o.stallY, o.stallW, o.stallH) != before)
                    break;
                Pause(1);
            }
            longest = std::max(longest, Ms(Clock::now() - clicked));
            Pause(3);
        }
        std::printf(" stall_ms=%.1f", longest);
        turnsUntil = Clock::now();
    }
    if (o.turnWatch != nullptr) {
        std::this_thread::sleep_until(turnsUntil);
        std::printf(" turn_ms=%.1f", LongestTurn(turnLog, frameAt, turnsUntil));
    }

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
        std::printf(" rss_kb=%ld dirty_kb=%ld pss_kb=%ld%s", ResidentKb(pid),
                    RollupKb(pid, "Private_Dirty"), TreePssKb(pid), TreeUss(pid).c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
    Stop(pid);
    if (!turnLog.empty())
        std::remove(turnLog.c_str());
    XCloseDisplay(dpy);
    return 0;
}
