#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace service {

// Counts failures per key and blocks a key that has had too many within the window.
class Throttle {
public:
    using Clock = std::chrono::system_clock;

    Throttle(int attempts, Clock::duration window) : _attempts(attempts), _window(window) {}

    bool blocked(const std::string& key, Clock::time_point now);
    void fail(const std::string& key, Clock::time_point now);
    void clear(const std::string& key);

private:
    void forget(Clock::time_point now);

    int _attempts;
    Clock::duration _window;
    std::mutex _mutex;
    std::map<std::string, std::deque<Clock::time_point>> _failures;
};

}  // namespace service
