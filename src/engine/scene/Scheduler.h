#pragma once

#include <map>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

// Runs routines frame by frame. A routine's frame is destroyed, never resumed, once its owner's lifeline is cut or
// it is stopped; a routine that stops itself or its owner is destroyed after it next suspends.
class Scheduler {
public:
    enum class Step { Routines, Fixed, EndOfFrame };

    explicit Scheduler(const FrameTime& time) : _time(time) {}
    ~Scheduler();

    RoutineId start(Routine routine, std::shared_ptr<Lifeline> owner);
    void stop(RoutineId id);
    void stopOwnedBy(const Lifeline* owner);
    bool running(RoutineId id) const { return _entries.count(id) != 0; }
    void resume(Step step);
    void stopAll();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Routine task;
        std::unique_ptr<RootRoutine> root;
        std::shared_ptr<Lifeline> owner;
        bool stopped = false;
    };

    bool due(const detail::Wake& wake, Step step) const;
    void run(RoutineId id, Entry& entry);
    void finishIfDone(RoutineId id);

    const FrameTime& _time;
    std::map<RoutineId, Entry> _entries;
    RoutineId _next = 1;
    RoutineId _running = 0;
};

}  // namespace engine
