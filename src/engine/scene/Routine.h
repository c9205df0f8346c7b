#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Scheduler;
struct RootRoutine;

// What a suspended routine waits for. Routines resume in the frame step for routines, except those that wait for
// the end of the frame or for the fixed step.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
// Waits that far in scaled time (`co_await 0.5s` does the same), or in unscaled time.
struct WaitSeconds {
    double seconds = 0;
    bool unscaled = false;
};
inline WaitSeconds realtime(std::chrono::duration<double> d) {
    return {d.count(), true};
}
// Resumes in the first routine step in which the condition holds.
// g++ 12 destroys a lambda that is made inside a co_await expression twice: name the lambda first when it captures
// anything by value (`auto ready = [p] {...}; co_await until(ready);`). Captures by reference are safe.
struct WaitUntil {
    std::function<bool()> condition;
};
inline WaitUntil until(std::function<bool()> condition) {
    return {std::move(condition)};
}
inline WaitUntil whileTrue(std::function<bool()> condition) {
    return {[c = std::move(condition)] { return !c(); }};
}

inline constexpr NextFrame nextFrame{};
inline constexpr EndOfFrame endOfFrame{};
inline constexpr FixedStep fixedStep{};

namespace detail {

// The state of a task that is completed from outside, such as a web request.
struct TaskStateBase {
    bool done = false;
    std::vector<std::function<void()>> continuations;

    void finish() {
        done = true;
        auto pending = std::move(continuations);
        for (auto& c : pending) c();
    }
};

struct Wake {
    enum Kind { Now, Frame, EndFrame, Fixed, Time, Condition, Done } kind = Now;
    double at = 0;  // for Time
    bool unscaled = false;
    std::int64_t frame = 0;    // the frame in which the routine began to wait
    std::uint64_t serial = 0;  // the scheduler's step in which it began to wait
    std::function<bool()> condition;
    std::shared_ptr<TaskStateBase> state;  // for Done
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct PromiseBase {
    std::coroutine_handle<> parent;
    PromiseBase* parentPromise = nullptr;
    RootRoutine* root = nullptr;
    Wake wake;
    std::exception_ptr error;

    void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace detail

// The scheduler's record of one routine started by a component, a runner or the engine.
struct RootRoutine {
    std::uint64_t id = 0;
    std::coroutine_handle<> leaf;  // the innermost routine, the one that waits
    detail::PromiseBase* leafPromise = nullptr;
    bool finished = false;
};

template <typename T>
class Task;

namespace detail {

template <typename T>
struct TaskAwaiter;

template <typename Promise>
struct WaitAwaiter {
    Promise* promise;
    Wake wake;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) { promise->wake = std::move(wake); }
    void await_resume() const {}
};

Wake makeWake(NextFrame);
Wake makeWake(EndOfFrame);
Wake makeWake(FixedStep);
Wake makeWake(WaitSeconds);
Wake makeWake(WaitUntil);
Wake waitForState(std::shared_ptr<TaskStateBase> state);

template <typename T, typename Derived>
struct PromiseCommon : PromiseBase {
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Derived> h) noexcept {
            auto& p = h.promise();
            if (p.parent) {
                if (p.root) {
                    p.root->leaf = p.parent;
                    p.root->leafPromise = p.parentPromise;
                }
                return p.parent;
            }
            if (p.root) p.root->finished = true;
            p.finish();
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    WaitAwaiter<Derived> await_transform(NextFrame w) { return {static_cast<Derived*>(this), makeWake(w)}; }
    WaitAwaiter<Derived> await_transform(EndOfFrame w) { return {static_cast<Derived*>(this), makeWake(w)}; }
    WaitAwaiter<Derived> await_transform(FixedStep w) { return {static_cast<Derived*>(this), makeWake(w)}; }
    WaitAwaiter<Derived> await_transform(WaitSeconds w) { return {static_cast<Derived*>(this), makeWake(w)}; }
    WaitAwaiter<Derived> await_transform(WaitUntil w) { return {static_cast<Derived*>(this), makeWake(std::move(w))}; }
    template <typename Rep, typename Period>
    WaitAwaiter<Derived> await_transform(std::chrono::duration<Rep, Period> d) {
        return {static_cast<Derived*>(this), makeWake(WaitSeconds{std::chrono::duration<double>(d).count()})};
    }
    template <typename U>
    TaskAwaiter<U> await_transform(Task<U>&& task);
    template <typename U>
    TaskAwaiter<U> await_transform(Task<U>& task);

    // A task that completes from outside notes it here.
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void finish() { state->finish(); }
};

template <typename T>
struct Promise : PromiseCommon<T, Promise<T>> {
    Task<T> get_return_object();
    template <typename V>
    void return_value(V&& v) {
        this->state->value = std::forward<V>(v);
    }
};
template <>
struct Promise<void> : PromiseCommon<void, Promise<void>> {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

// Work that finishes later: a coroutine (lazy: it starts when awaited or started as a routine) or a value that
// something outside delivers (`TaskSource`). Awaiting a task inside a routine waits for it frame by frame; nothing
// blocks the app thread.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _handle(h), _state(h.promise().state) {}
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    Task(Task&& o) noexcept : _handle(std::exchange(o._handle, {})), _state(std::move(o._state)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            _handle = std::exchange(o._handle, {});
            _state = std::move(o._state);
        }
        return *this;
    }
    ~Task() { reset(); }

    bool valid() const { return _state != nullptr; }
    bool done() const { return _state && _state->done; }
    // The value of a finished task.
    template <typename U = T>
    requires(!std::is_void_v<U>) const U& result() const { return *_state->value; }
    // Runs `action` on the app thread once the task has finished (at once when it has). Only for tasks that
    // something outside completes, or coroutines that run as routines elsewhere.
    void then(std::function<void()> action) {
        if (!_state) return;
        if (_state->done)
            action();
        else
            _state->continuations.push_back(std::move(action));
    }

    Handle handle() const { return _handle; }
    Handle release() { return std::exchange(_handle, {}); }
    const std::shared_ptr<detail::TaskState<T>>& state() const { return _state; }

    // A routine that finishes at once, for callers that need one.
    template <typename U = T>
    requires std::is_void_v<U>
    static Task completed() {
        auto s = std::make_shared<detail::TaskState<void>>();
        s->done = true;
        return Task(std::move(s));
    }

private:
    void reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
    std::shared_ptr<detail::TaskState<T>> _state;
};

using Routine = Task<void>;
using RoutineId = std::uint64_t;

// Completes a task from outside (on the app thread).
template <typename T = void>
class TaskSource {
public:
    TaskSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> task() const { return Task<T>(_state); }
    template <typename V, typename U = T>
    requires(!std::is_void_v<U>) void complete(V&& value) {
        if (_state->done) return;
        _state->value = std::forward<V>(value);
        _state->finish();
    }
    template <typename U = T>
    requires std::is_void_v<U>
    void complete() {
        if (!_state->done) _state->finish();
    }
    bool done() const { return _state->done; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

template <typename T>
struct TaskAwaiter {
    Task<T> task;  // keeps a coroutine's frame alive until the awaiting expression ends
    PromiseBase* awaiting;

    bool await_ready() const { return task.done() || !task.valid(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) {
        if (auto h = task.handle()) {
            auto& child = h.promise();
            child.parent = self;
            child.parentPromise = awaiting;
            child.root = awaiting->root;
            if (awaiting->root) {
                awaiting->root->leaf = h;
                awaiting->root->leafPromise = &child;
            }
            return h;  // runs the child now, until its first wait
        }
        awaiting->wake = waitForState(task.state());
        return std::noop_coroutine();
    }
    T await_resume() {
        if (auto h = task.handle(); h && h.promise().error) std::rethrow_exception(h.promise().error);
        if constexpr (!std::is_void_v<T>) {
            if (!task.state()->value) return T{};
            return std::move(*task.state()->value);
        }
    }
};

template <typename T, typename Derived>
template <typename U>
TaskAwaiter<U> PromiseCommon<T, Derived>::await_transform(Task<U>&& task) {
    return {std::move(task), this};
}
template <typename T, typename Derived>
template <typename U>
TaskAwaiter<U> PromiseCommon<T, Derived>::await_transform(Task<U>& task) {
    return {std::move(task), this};
}

}  // namespace detail

}  // namespace engine
