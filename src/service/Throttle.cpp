/*
 * Counts recent failures per key in a sliding window, with one mutex guarding the map. Expired
 * entries are dropped on each blocked or fail call, so no timer is needed.
 */
#include "service/Throttle.h"

namespace service {

// The caller must hold the mutex. Times stand in order of arrival, so the front goes first: with a
// window of 600 s, a failure at 100 s is dropped from 700 s on.
void Throttle::forget(Clock::time_point now) {
    for (auto it = _failures.begin(); it != _failures.end();) {
        auto& times = it->second;
        while (!times.empty() && times.front() + _window <= now) times.pop_front();
        it = times.empty() ? _failures.erase(it) : std::next(it);
    }
}

bool Throttle::blocked(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(_mutex);
    forget(now);
    auto found = _failures.find(key);
    return found != _failures.end() && static_cast<int>(found->second.size()) >= _attempts;
}

void Throttle::fail(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(_mutex);
    forget(now);
    _failures[key].push_back(now);
}

void Throttle::clear(const std::string& key) {
    std::lock_guard lock(_mutex);
    _failures.erase(key);
}

}  // namespace service
