// Loaded into a GTK program by the probe (LD_PRELOAD): measures how long its
// main loop takes to come round. A thread of its own asks the main context for
// a call at the highest priority, waits until it ran, and does so again a
// millisecond later; the wait is how much was left of the turn the loop was
// in. Each wait longer than a millisecond is written to the file that
// KV_TURN_WATCH_LOG names, as "ran_ns wait_ns" on the monotonic clock, so that
// the probe can take the longest one of any span.
#include <glib.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Ask {
    std::mutex lock;
    std::condition_variable done;
    long long ranNs = 0;
};

gboolean Answer(gpointer data) {
    auto* ask = static_cast<Ask*>(data);
    std::lock_guard<std::mutex> hold(ask->lock);
    ask->ranNs = NowNs();
    ask->done.notify_one();
    return G_SOURCE_REMOVE;
}

void Watch(std::FILE* log) {
    GMainContext* main = g_main_context_default();
    // With a context of its own, asking the main one always queues the call
    // there rather than running it here whenever the main loop is between
    // turns.
    GMainContext* own = g_main_context_new();
    g_main_context_push_thread_default(own);
    for (;;) {
        // Never freed: an unanswered ask may outlive the wait at exit.
        auto* ask = new Ask;
        const long long asked = NowNs();
        g_main_context_invoke_full(main, G_PRIORITY_HIGH, Answer, ask, nullptr);
        {
            std::unique_lock<std::mutex> hold(ask->lock);
            ask->done.wait(hold, [ask] { return ask->ranNs != 0; });
        }
        const long long wait = ask->ranNs - asked;
        if (wait > 1000000) {
            std::fprintf(log, "%lld %lld\n", ask->ranNs, wait);
            std::fflush(log);
        }
        delete ask;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

__attribute__((constructor)) void Start() {
    const char* path = std::getenv("KV_TURN_WATCH_LOG");
    if (path == nullptr) {
        return;
    }
    std::FILE* log = std::fopen(path, "w");
    // Only the program itself is watched, not the helpers it starts.
    unsetenv("KV_TURN_WATCH_LOG");
    unsetenv("LD_PRELOAD");
    if (log != nullptr) {
        std::thread(Watch, log).detach();
    }
}

}  // namespace
