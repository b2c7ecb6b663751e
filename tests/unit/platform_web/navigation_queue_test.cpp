/*
 * Checks a queue that runs one page load at a time. Request returns the address to load now, or
 * nullopt when a load is running and the address has to wait. Settled ends the running load and
 * hands out the waiting address, which then counts as the running load.
 */
#include "platform/web/navigation_queue.h"

#include <gtest/gtest.h>

namespace {

using kv::web::NavigationQueue;

TEST(NavigationQueueTest, FirstRequestLoadsAtOnce) {
    NavigationQueue q;
    EXPECT_EQ(q.Request("a"), "a");
    EXPECT_TRUE(q.Busy());
}

TEST(NavigationQueueTest, RequestWhileBusyWaitsForTheLoadBefore) {
    NavigationQueue q;
    q.Request("a");
    EXPECT_FALSE(q.Waiting());
    EXPECT_EQ(q.Request("b"), std::nullopt);
    EXPECT_TRUE(q.Waiting());
    EXPECT_EQ(q.Settled(), "b");
    EXPECT_TRUE(q.Busy());
    EXPECT_FALSE(q.Waiting());
    EXPECT_EQ(q.Settled(), std::nullopt);
    EXPECT_FALSE(q.Busy());
}

TEST(NavigationQueueTest, SameAddressTwiceIsFetchedTwice) {
    NavigationQueue q;
    EXPECT_EQ(q.Request("a"), "a");
    EXPECT_EQ(q.Request("a"), std::nullopt);
    EXPECT_EQ(q.Settled(), "a");
}

TEST(NavigationQueueTest, LatestWaitingRequestReplacesTheOthers) {
    NavigationQueue q;
    q.Request("a");
    q.Request("b");
    q.Request("c");
    // The queue has one waiting place: c overwrote b there, so the second Settled has nothing left
    // to hand out.
    EXPECT_EQ(q.Settled(), "c");
    EXPECT_EQ(q.Settled(), std::nullopt);
}

TEST(NavigationQueueTest, SettledWithNothingLoadingChangesNothing) {
    NavigationQueue q;
    // An idle Settled must leave the queue idle, or the Request below would wait for a load that
    // never ends.
    EXPECT_EQ(q.Settled(), std::nullopt);
    EXPECT_EQ(q.Request("a"), "a");
}

TEST(NavigationQueueTest, IdleAgainAfterTheLastLoadSettles) {
    NavigationQueue q;
    q.Request("a");
    q.Settled();
    EXPECT_FALSE(q.Busy());
    EXPECT_EQ(q.Request("b"), "b");
}

}  // namespace
