#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads kept for the work of a frame that can be split (pictures decoded, texts laid out) and for work that
// may finish in a later frame. Made once: starting threads every frame would cost more than some of the work.
class Workers {
public:
    // The app's own, with a thread for each core but this one's, at most `kMostThreads`.
    static Workers& shared();
    static constexpr unsigned kMostThreads = 6;

    explicit Workers(unsigned threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    // Calls `body` with every index below `count`, on this thread and on the workers, and returns once all calls
    // have ended. May be called from inside a body: the caller does its share itself, so no call waits on a thread
    // that waits on it. What a body throws first reaches the caller, after the others have ended.
    void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

    // Runs `task` on a worker, later; when `urgent`, before the tasks already waiting. It must not throw.
    void post(std::function<void()> task, bool urgent = false);
    // Returns once every task posted so far has ended, as what they use goes away.
    void waitForTasks();

    unsigned threads() const { return static_cast<unsigned>(_threads.size()); }
    // True on a thread of any pool.
    static bool onWorker();

private:
    struct Batch;

    void run(std::stop_token stop);
    // Claims and runs one call of the oldest batch with calls left; false when there is none.
    bool runOne(std::unique_lock<std::mutex>& lock);
    // Claims the batch's next call and runs it with the lock let go, keeping what it throws first.
    static void runCall(Batch& batch, std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Batch>> _batches;
    std::deque<std::function<void()>> _tasks;
    std::size_t _tasksLeft = 0;  // posted and not yet ended
    std::condition_variable _tasksEnded;
    std::vector<std::jthread> _threads;
};

// Work done once: by a worker it was handed to or, when no worker has begun it yet, by the first thread that waits
// for it, so that waiting for it never costs more than doing it.
class Chore {
public:
    using Clock = std::chrono::steady_clock;

    // The time `seconds` from now, or now for less than none: a deadline to wait for work until.
    static Clock::time_point after(double seconds);

    // Hands `work` to `workers`, before the tasks waiting there: a chore is for a frame that waits for it.
    static std::shared_ptr<Chore> start(Workers& workers, std::function<void()> work);

    explicit Chore(std::function<void()> work);
    Chore(const Chore&) = delete;
    Chore& operator=(const Chore&) = delete;

    // Does the work here unless a thread has begun it; false when one has.
    bool runHere();
    // Returns once the work has ended, doing it here when nobody has begun it. Rethrows what it threw.
    void finish();
    // Waits for the work to end until `deadline`, without doing it here; true when it has ended. Rethrows what it
    // threw.
    bool waitUntil(Clock::time_point deadline);
    bool ended() const;

private:
    enum class Stage { Waiting, Running, Ended };

    void rethrow() const;

    mutable std::mutex _mutex;
    std::condition_variable _ended;
    Stage _stage = Stage::Waiting;
    std::function<void()> _work;  // let go once it has run, with what it holds
    std::exception_ptr _failure;
};

}  // namespace engine
