// The demo reports what it sees on standard output, one line per event, for
// the test scripts to wait on.
#pragma once

#include <cstdio>

#define KV_DEMO_LOG(...)          \
    do {                          \
        std::printf(__VA_ARGS__); \
        std::printf("\n");        \
        std::fflush(stdout);      \
    } while (0)
