/*
 * Checks how ToolTipDelays turns TTM_SETDELAYTIME style settings into its three delays.
 */
#include "platform/wnd/controls/tool_tip_delays.h"

#include <gtest/gtest.h>

namespace kv::wnd::controls {
namespace {

TEST(ToolTipDelays, AutomaticDerivesAllThreeFromOneTime) {
    ToolTipDelays d;
    d.Set(TTDT_AUTOMATIC, 250);
    // The automatic time t gives t, 10 * t and t / 5, so 250 yields 250, 2500 and 50.
    EXPECT_EQ(d.initial, 250u);
    EXPECT_EQ(d.autoPop, 2500u);
    EXPECT_EQ(d.reshow, 50u);
}

TEST(ToolTipDelays, SingleDelaysAndTheirDefaults) {
    ToolTipDelays d;
    EXPECT_EQ(d.initial, 500u);
    EXPECT_EQ(d.autoPop, 5000u);
    EXPECT_EQ(d.reshow, 100u);
    d.Set(TTDT_INITIAL, 40);
    d.Set(TTDT_AUTOPOP, 900);
    d.Set(TTDT_RESHOW, 7);
    EXPECT_EQ(d.initial, 40u);
    EXPECT_EQ(d.autoPop, 900u);
    EXPECT_EQ(d.reshow, 7u);
    // A time of -1 restores defaults, for one delay or for all three.
    d.Set(TTDT_AUTOPOP, -1);
    d.Set(TTDT_AUTOMATIC, -1);
    EXPECT_EQ(d.initial, 500u);
    EXPECT_EQ(d.autoPop, 5000u);
    EXPECT_EQ(d.reshow, 100u);
}

}  // namespace
}  // namespace kv::wnd::controls
