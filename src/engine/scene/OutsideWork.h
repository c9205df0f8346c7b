#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {

// Work on other threads (a web request, a check of a download) whose result the app thread waits for. A run in
// virtual time holds its clock while any is under way, so that the network takes no virtual time and a script
// plays the same way however fast the machine answers. A run in real time never waits for it.
class OutsideWork {
public:
    class Hold {
    public:
        ~Hold() { release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // Ends the hold; harmless twice and from any thread.
        void release();

    private:
        friend class OutsideWork;
        explicit Hold(std::shared_ptr<struct OutsideWorkState> state);
        std::shared_ptr<OutsideWorkState> _state;
        std::atomic<bool> _released{false};
    };

    OutsideWork();
    std::shared_ptr<Hold> hold();
    // Waits until nothing is under way or the limit has passed; true when nothing is.
    bool waitIdle(std::chrono::milliseconds limit) const;
    int underWay() const;

private:
    std::shared_ptr<OutsideWorkState> _state;
};

struct OutsideWorkState {
    mutable std::mutex mutex;
    mutable std::condition_variable idle;
    int count = 0;
};

inline OutsideWork::OutsideWork() : _state(std::make_shared<OutsideWorkState>()) {}

inline OutsideWork::Hold::Hold(std::shared_ptr<OutsideWorkState> state) : _state(std::move(state)) {
    std::lock_guard lock(_state->mutex);
    ++_state->count;
}

inline void OutsideWork::Hold::release() {
    if (_released.exchange(true)) return;
    std::lock_guard lock(_state->mutex);
    if (--_state->count == 0) _state->idle.notify_all();
}

inline std::shared_ptr<OutsideWork::Hold> OutsideWork::hold() {
    return std::shared_ptr<Hold>(new Hold(_state));
}

inline bool OutsideWork::waitIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(_state->mutex);
    return _state->idle.wait_for(lock, limit, [&] { return _state->count == 0; });
}

inline int OutsideWork::underWay() const {
    std::lock_guard lock(_state->mutex);
    return _state->count;
}

}  // namespace engine
