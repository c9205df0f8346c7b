#include "engine/base/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

TEST(WorkersTest, EveryIndexRunsOnceEvenWhenBatchesNest) {
    engine::Workers workers(3);
    std::vector<std::atomic<int>> runs(40 * 30);
    workers.parallelFor(40, [&](std::size_t outer) {
        // A body that splits its own work must not wait on a thread that waits on it.
        workers.parallelFor(30, [&](std::size_t inner) { ++runs[outer * 30 + inner]; });
    });
    for (auto& count : runs) EXPECT_EQ(count.load(), 1);
}

TEST(WorkersTest, WhatABodyThrowsReachesTheCallerAfterTheOthersEnd) {
    engine::Workers workers(2);
    std::atomic<int> ended{0};
    EXPECT_THROW(workers.parallelFor(16,
                                     [&](std::size_t i) {
                                         ++ended;
                                         if (i == 5) throw std::runtime_error("broken picture");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 16);
    // The pool still works afterwards.
    std::atomic<int> again{0};
    workers.parallelFor(8, [&](std::size_t) { ++again; });
    EXPECT_EQ(again.load(), 8);
}

TEST(WorkersTest, PostedTasksRunOnAWorkerAndCanBeWaitedFor) {
    engine::Workers workers(1);
    std::promise<std::thread::id> ranOn;
    workers.post([&] { ranOn.set_value(std::this_thread::get_id()); });
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    std::atomic<int> ended{0};
    for (int i = 0; i < 20; ++i) workers.post([&] { ++ended; });
    workers.waitForTasks();
    EXPECT_EQ(ended.load(), 20);
}

// A chore runs once, on the worker or on the thread that waits for it, whichever comes first; what it throws reaches
// whoever waits.
TEST(WorkersTest, AChoreRunsOnceAndItsFailureReachesWhoWaits) {
    engine::Workers workers(2);
    std::vector<std::shared_ptr<engine::Chore>> chores;
    std::atomic<int> runs{0};
    for (int i = 0; i < 50; ++i) chores.push_back(engine::Chore::start(workers, [&] { ++runs; }));
    for (auto& chore : chores) chore->finish();
    EXPECT_EQ(runs.load(), 50);
    for (auto& chore : chores) EXPECT_FALSE(chore->runHere());

    auto broken = std::make_shared<engine::Chore>([] { throw std::runtime_error("no font"); });
    EXPECT_FALSE(broken->waitUntil(engine::Chore::Clock::now()));  // nobody does it meanwhile
    EXPECT_THROW(broken->finish(), std::runtime_error);
    EXPECT_TRUE(broken->ended());
    EXPECT_THROW(broken->waitUntil(engine::Chore::Clock::now()), std::runtime_error);
    workers.waitForTasks();
}

}  // namespace
