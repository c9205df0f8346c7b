#include "engine/base/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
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

TEST(WorkersTest, PostedTasksRunOnAWorker) {
    engine::Workers workers(1);
    std::promise<std::thread::id> ranOn;
    workers.post([&] { ranOn.set_value(std::this_thread::get_id()); });
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
}

}  // namespace
