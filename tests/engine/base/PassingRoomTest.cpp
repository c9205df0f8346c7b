#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/base/Memory.h"

namespace engine {
namespace {

// Work that fits beside what runs goes ahead at once; one too large for the whole budget runs alone.
TEST(PassingRoom, TakesWhatFitsAndOneTooLargeOnlyAlone) {
    PassingRoom room(100);
    room.enter(60);
    room.enter(40);
    EXPECT_EQ(room.inUse(), 100u);
    room.leave(40);
    room.leave(60);
    EXPECT_EQ(room.inUse(), 0u);
    room.enter(250);  // larger than the whole budget, alone
    EXPECT_EQ(room.inUse(), 250u);
    room.leave(250);
    EXPECT_EQ(room.inUse(), 0u);
    room.leave(10);  // more than is held leaves nothing owed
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
    EXPECT_EQ(room.inUse(), 80u);
    EXPECT_FALSE(entered);
    room.leave(80);
    waiter.join();
    EXPECT_TRUE(entered);
    EXPECT_EQ(room.inUse(), 50u);
    room.leave(50);
}

}  // namespace
}  // namespace engine
