#pragma once

#include <memory>
#include <optional>

#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"

namespace corenettest {

template <typename T>
engine::Routine collect(engine::Task<T> task, std::optional<T>& out) {
    out = co_await task;
}

// Runs the task as a routine of its own, frame by frame, until it yields; nothing when it did not within the time.
template <typename T>
std::optional<T> await(engine::Engine& engine, engine::Task<T> task, double realSeconds = 20) {
    std::optional<T> result;
    auto owner = std::make_shared<engine::Lifeline>();
    engine.startRoutine(collect(std::move(task), result), owner);
    nettest::pump(
        engine, [&] { return result.has_value(); }, realSeconds);
    owner->alive = false;
    return result;
}

}  // namespace corenettest
