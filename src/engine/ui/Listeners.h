#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The handlers that a widget calls when something happens to it, in the order they were added. Scene data appends
// to it like to any vector.
template <typename... Args>
class Listeners : public std::vector<std::function<void(Args...)>> {
public:
    void add(std::function<void(Args...)> handler) { this->push_back(std::move(handler)); }

    // Calls every handler. A handler may add or remove handlers; those called are the ones present at the start.
    void invoke(Args... args) const {
        auto handlers = *this;
        for (auto& handler : handlers)
            if (handler) handler(args...);
    }
};

}  // namespace engine
