/*
 * Checks the two limits on opening windows: each opening needs a user gesture, and only kPerMinute
 * openings fit into a minute. The tests pass the time to MayOpen, so a minute goes by without
 * waiting.
 */
#include "platform/web/new_window_gate.h"

#include <gtest/gtest.h>

namespace {

using kv::web::NewWindowGate;
using std::chrono::seconds;

const NewWindowGate::Clock::time_point kStart{seconds(1000)};

TEST(NewWindowGateTest, NothingOpensWithoutAGesture) {
    NewWindowGate gate;
    EXPECT_FALSE(gate.MayOpen(kStart));
}

TEST(NewWindowGateTest, OneGestureOpensOneWindow) {
    NewWindowGate gate;
    gate.UserGesture();
    EXPECT_TRUE(gate.MayOpen(kStart));
    EXPECT_FALSE(gate.MayOpen(kStart));
    EXPECT_FALSE(gate.MayOpen(kStart + seconds(5)));
    gate.UserGesture();
    // Gestures don't add up: two in a row still allow a single window.
    gate.UserGesture();
    EXPECT_TRUE(gate.MayOpen(kStart + seconds(6)));
    EXPECT_FALSE(gate.MayOpen(kStart + seconds(6)));
}

TEST(NewWindowGateTest, OnlyAFewAMinuteWhateverTheGestures) {
    NewWindowGate gate;
    for (int i = 0; i < NewWindowGate::kPerMinute; ++i) {
        gate.UserGesture();
        EXPECT_TRUE(gate.MayOpen(kStart + seconds(i)));
    }
    gate.UserGesture();
    EXPECT_FALSE(gate.MayOpen(kStart + seconds(59)));
    // A refused request used up its gesture too.
    EXPECT_FALSE(gate.MayOpen(kStart + seconds(60)));
    // Once the first of the minute has aged out, a new gesture opens again.
    gate.UserGesture();
    // The opening at 0 s no longer counts at 60 s, which frees one place. This call takes it, so
    // the next gesture is refused.
    EXPECT_TRUE(gate.MayOpen(kStart + seconds(60)));
    gate.UserGesture();
    EXPECT_FALSE(gate.MayOpen(kStart + seconds(60)));
}

}  // namespace
