#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/base/Memory.h"

namespace engine {
namespace {

// Work that fits beside what runs goes ahead; work that does not waits, unless nothing runs.
TEST(PassingRoom, TakesWhatFitsAndOneTooLargeOnlyAlone) {
    PassingRoom room(100);
    ASSERT_TRUE(room.tryEnter(60));
    EXPECT_TRUE(room.tryEnter(40));
    EXPECT_FALSE(room.tryEnter(1));
    room.leave(40);
    EXPECT_FALSE(room.tryEnter(41));
    room.leave(60);
    EXPECT_EQ(room.inUse(), 0u);
    ASSERT_TRUE(room.tryEnter(250));  // larger than the whole budget, alone
    EXPECT_FALSE(room.tryEnter(1));
    room.leave(250);
    EXPECT_EQ(room.inUse(), 0u);
}

// A waiting thread goes on once the room it needs is given back, and not before.
TEST(PassingRoom, AWaiterEntersWhenRoomIsLeft) {
    PassingRoom room(100);
    room.enter(80);
    std::atomic<bool> entered{false};
    std::thread waiter([&] {
        room.enter(50);
        entered = true;
    });
    // While the first holds its room, the second cannot have it.
    EXPECT_FALSE(room.tryEnter(50));
    EXPECT_FALSE(entered);
    room.leave(80);
    waiter.join();
    EXPECT_TRUE(entered);
    EXPECT_EQ(room.inUse(), 50u);
    room.leave(50);
}

}  // namespace
}  // namespace engine
