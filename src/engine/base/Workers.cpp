/*
 * Runs split work and single tasks on a fixed set of threads that share one mutex and two queues.
 * `parallelFor` queues a batch whose indices are claimed one by one by its caller and by the
 * workers, while `post` queues tasks for the workers alone. Each worker loops in `run`, taking
 * batch calls before tasks and sleeping when neither is left. User code runs with the mutex let
 * go, so it may post or split work itself. A `Chore` is posted as an urgent task, and whoever
 * reaches it first, a worker or a waiting thread, does it.
 */
#include "engine/base/Workers.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Each thread has its own copy, set once as `run` begins, so reading it needs no lock.
thread_local bool tOnWorker = false;

}  // namespace

struct Workers::Batch {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* body = nullptr;
    std::size_t next = 0;   // the first index not yet claimed
    std::size_t ended = 0;  // calls that have returned or thrown
    std::exception_ptr failure;
    std::condition_variable done;
};

Workers& Workers::shared() {
    // One core is left to the calling thread: 8 cores give 7 - 1 = 6 threads, 4 give 3, and an
    // unknown count, reported as 0, still gives 1.
    static Workers workers(std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1);
    return workers;
}

Workers::Workers(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this](std::stop_token stop) { run(stop); });
}

Workers::~Workers() {
    // All threads are told to stop before any is joined, so they wind down side by side. Clearing
    // the vector joins them; tasks not yet begun are dropped with the queue.
    for (auto& thread : _threads) thread.request_stop();
    _wake.notify_all();
    _threads.clear();
}

// Entered and left with the lock held. After a call throws, the remaining indices still run; only
// the first failure is kept.
void Workers::runCall(Batch& batch, std::unique_lock<std::mutex>& lock) {
    std::size_t index = batch.next++;
    lock.unlock();
    std::exception_ptr failure;
    try {
        (*batch.body)(index);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    if (failure && !batch.failure) batch.failure = failure;
    if (++batch.ended == batch.count) batch.done.notify_all();
}

// A batch popped here has all its calls claimed, though some may still be running; its caller
// waits on the batch itself, not on the queue.
bool Workers::runOne(std::unique_lock<std::mutex>& lock) {
    while (!_batches.empty() && _batches.front()->next >= _batches.front()->count) _batches.pop_front();
    if (_batches.empty()) return false;
    std::shared_ptr<Batch> batch = _batches.front();  // kept while its call runs, since the caller may return
    runCall(*batch, lock);
    return true;
}

void Workers::parallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    if (count == 1 || _threads.empty()) {
        for (std::size_t i = 0; i < count; ++i) body(i);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->count = count;
    // A plain pointer is enough, since this function returns only after the last call has ended.
    batch->body = &body;
    std::unique_lock lock(_mutex);
    _batches.push_back(batch);
    lock.unlock();
    _wake.notify_all();
    lock.lock();
    // This thread takes calls of its own batch only: one of an older batch could be long and keep it from returning.
    while (batch->next < batch->count) runCall(*batch, lock);
    batch->done.wait(lock, [&] { return batch->ended == batch->count; });
    // Usually a worker has not yet popped the exhausted batch; if one has, this finds nothing.
    std::erase(_batches, batch);
    if (batch->failure) std::rethrow_exception(batch->failure);
}

void Workers::post(std::function<void()> task, bool urgent) {
    {
        std::lock_guard lock(_mutex);
        if (urgent)
            _tasks.push_front(std::move(task));
        else
            _tasks.push_back(std::move(task));
        // Counts the task until it has ended, not just until it leaves the queue, so
        // `waitForTasks` also covers those running. A task must not call that itself, as it would
        // wait for its own end.
        ++_tasksLeft;
    }
    _wake.notify_one();
}

void Workers::waitForTasks() {
    std::unique_lock lock(_mutex);
    _tasksEnded.wait(lock, [&] { return _tasksLeft == 0; });
}

bool Workers::onWorker() {
    return tOnWorker;
}

void Workers::run(std::stop_token stop) {
    tOnWorker = true;
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        if (runOne(lock)) continue;
        if (!_tasks.empty()) {
            std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
            // What the task captured is destroyed before it counts as ended, and without the lock,
            // as those destructors may post.
            task = nullptr;
            lock.lock();
            if (--_tasksLeft == 0) _tasksEnded.notify_all();
            continue;
        }
        _wake.wait(lock, stop, [&] {
            return !_tasks.empty() ||
                   std::any_of(_batches.begin(), _batches.end(), [](auto& b) { return b->next < b->count; });
        });
    }
}

std::shared_ptr<Chore> Chore::start(Workers& workers, std::function<void()> work) {
    auto task = std::make_shared<Chore>(std::move(work));
    // The queued task shares ownership, so the chore outlives a caller that drops it; if another
    // thread did the work first, `runHere` just returns false.
    workers.post([task] { task->runHere(); }, true);
    return task;
}

Chore::Clock::time_point Chore::after(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
}

Chore::Chore(std::function<void()> work) : _work(std::move(work)) {}

bool Chore::runHere() {
    std::function<void()> work;
    {
        std::lock_guard lock(_mutex);
        if (_stage != Stage::Waiting) return false;
        _stage = Stage::Running;
        // The stage change under the lock lets exactly one thread take the work.
        work = std::move(_work);
    }
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    // Frees the captures before `Ended` is visible, so a waiter that returns finds them gone.
    work = nullptr;
    {
        std::lock_guard lock(_mutex);
        _failure = failure;
        _stage = Stage::Ended;
    }
    _ended.notify_all();
    return true;
}

void Chore::finish() {
    if (!runHere()) {
        std::unique_lock lock(_mutex);
        _ended.wait(lock, [&] { return _stage == Stage::Ended; });
    }
    rethrow();
}

bool Chore::waitUntil(Clock::time_point deadline) {
    {
        std::unique_lock lock(_mutex);
        if (!_ended.wait_until(lock, deadline, [&] { return _stage == Stage::Ended; })) return false;
    }
    rethrow();
    return true;
}

bool Chore::ended() const {
    std::lock_guard lock(_mutex);
    return _stage == Stage::Ended;
}

void Chore::rethrow() const {
    std::lock_guard lock(_mutex);
    if (_failure) std::rethrow_exception(_failure);
}

}  // namespace engine
