/*
 * Checks that the cache stays within its byte capacity by dropping what was used longest ago,
 * makes a bitmap once for threads that ask together, and keeps nothing when making fails.
 */
#include "engine/gfx/BitmapCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// 1 KiB each.
SharedBitmap kilobyte() {
    // 16 x 16 pixels of 4 bytes are 1024 bytes, which the capacities and byte counts below rely
    // on.
    return std::make_shared<Bitmap>(PixelSize{16, 16});
}
BitmapKey key(std::uint64_t picture) {
    return {.picture = picture, .pixels = {16, 16}};
}

TEST(BitmapCache, GivesUpTheLeastRecentlyUsedBeyondItsCapacity) {
    BitmapCache cache(3 * 1024);
    for (std::uint64_t i = 1; i <= 3; ++i) cache.put(key(i), kilobyte());
    EXPECT_EQ(cache.bytes(), 3u * 1024);
    ASSERT_NE(cache.find(key(1)), nullptr);  // 1 is now used more recently than 2

    // A fourth KiB does not fit in three, so 2 goes, being the oldest since the lookup of 1.
    cache.put(key(4), kilobyte());
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.bytes(), 3u * 1024);
    EXPECT_EQ(cache.find(key(2)), nullptr);
    EXPECT_NE(cache.find(key(1)), nullptr);
    EXPECT_NE(cache.find(key(4)), nullptr);

    // Keys differ by version, size and name alike.
    EXPECT_EQ(cache.find({.picture = 1, .version = 1, .pixels = {16, 16}}), nullptr);
    EXPECT_EQ(cache.find({.picture = 1, .pixels = {8, 8}}), nullptr);
    EXPECT_EQ(cache.find({.picture = 1, .pixels = {16, 16}, .name = "x"}), nullptr);

    // What alone exceeds the capacity is handed on but not kept.
    cache.put(key(5), std::make_shared<Bitmap>(PixelSize{64, 64}));
    // Its 64 x 64 pixels take 16384 bytes against a capacity of 3072.
    EXPECT_EQ(cache.find(key(5)), nullptr);
    EXPECT_LE(cache.bytes(), cache.capacity());

    // Lowering the capacity evicts at once, without waiting for another put.
    cache.setCapacity(1024);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_LE(cache.bytes(), 1024u);
}

TEST(BitmapCache, MakesWhatManyThreadsAskForOnce) {
    BitmapCache cache(1 << 20);
    std::atomic<int> made = 0;
    constexpr int kThreads = 6;
    // Holds the threads until all six have arrived, so that their requests overlap.
    std::barrier start(kThreads);
    std::vector<SharedBitmap> results(kThreads);
    {
        // The jthreads join where this scope ends, so the checks below read results after the last
        // write.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                results[t] = cache.obtain({.name = "file:shared.png"}, [&] {
                    ++made;
                    return kilobyte();
                });
            });
    }
    EXPECT_EQ(made, 1);
    // Compares pointers: the threads must share one bitmap, not hold equal copies.
    for (auto& r : results) EXPECT_EQ(r, results[0]);
}

TEST(BitmapCache, WhatFailsToBeMadeIsNotKept) {
    BitmapCache cache(1 << 20);
    auto fail = []() -> SharedBitmap { throw std::runtime_error("broken"); };
    EXPECT_THROW(cache.obtain(key(1), fail), std::runtime_error);
    EXPECT_EQ(cache.count(), 0u);
    // A later attempt tries again.
    EXPECT_NE(cache.obtain(key(1), kilobyte), nullptr);
}

}  // namespace
}  // namespace engine
