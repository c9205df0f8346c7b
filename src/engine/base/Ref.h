#pragma once

#include <memory>

namespace engine {

// What a weak handle looks at: cleared when its owner dies.
struct Lifeline {
    bool alive = true;
};

// Objects and components are Tracked, so that anything may hold a Ref to them.
class Tracked {
public:
    Tracked() : _lifeline(std::make_shared<Lifeline>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { _lifeline->alive = false; }

    const std::shared_ptr<Lifeline>& lifeline() const { return _lifeline; }

protected:
    // Makes every Ref empty ahead of the destruction itself, as when destruction is deferred.
    void cutLifeline() { _lifeline->alive = false; }

private:
    std::shared_ptr<Lifeline> _lifeline;
};

// A weak handle that turns empty when what it points to is destroyed (or marked for destruction).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _line(target ? target->lifeline() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    Ref(const Ref<U>& other) : _target(other.get()), _line(other.get() ? other.get()->lifeline() : nullptr) {}

    T* get() const { return _line && _line->alive ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* _target = nullptr;
    std::shared_ptr<Lifeline> _line;
};

}  // namespace engine
