/*
 * Resumes coroutines once what they wait for has come. Each wait is a Wake stamped with the number
 * of the current pass; resume raises that number, takes a snapshot of the ids and runs the entries
 * that are due. A routine also runs at once when started, up to its first suspension. Stopping one
 * while any routine runs only sets a flag, and the entry is erased later, because a frame still on
 * the stack must not be destroyed.
 */
#include "engine/scene/Scheduler.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Number of the current pass. A wait made during pass 5 carries 5 and can first be due in pass 6.
std::uint64_t gSerial = 1;

}  // namespace

namespace detail {

namespace {
Wake started(Wake::Kind kind) {
    Wake w;
    w.kind = kind;
    w.serial = gSerial;
    if (Engine::exists()) w.frame = Engine::current().time().frameCount;
    return w;
}
}  // namespace

Wake makeWake(NextFrame) {
    return started(Wake::Frame);
}
Wake makeWake(EndOfFrame) {
    return started(Wake::EndFrame);
}
Wake makeWake(FixedStep) {
    return started(Wake::Fixed);
}
Wake makeWake(WaitSeconds w) {
    Wake wake = started(Wake::Time);
    wake.unscaled = w.unscaled;
    if (Engine::exists()) {
        auto& t = Engine::current().time();
        // The due time is fixed when the wait begins: 2 seconds asked for at time 10 gives 12.
        wake.at = (w.unscaled ? t.unscaledTime : t.time) + w.seconds;
    }
    return wake;
}
Wake makeWake(WaitUntil w) {
    Wake wake = started(Wake::Condition);
    wake.condition = std::move(w.condition);
    return wake;
}
Wake waitForState(std::shared_ptr<TaskStateBase> state) {
    Wake wake = started(Wake::Done);
    wake.state = std::move(state);
    return wake;
}

}  // namespace detail

Scheduler::~Scheduler() {
    stopAll();
}

RoutineId Scheduler::start(Routine routine, std::shared_ptr<Lifeline> owner) {
    auto handle = routine.handle();
    // Ids begin at 1, so 0 can mean both "no routine" here and "nothing runs" in _running.
    if (!handle) return 0;
    RoutineId id = _next++;
    Entry entry{std::move(routine), std::make_unique<RootRoutine>(), std::move(owner)};
    entry.root->id = id;
    entry.root->leaf = handle;
    entry.root->leafPromise = &handle.promise();
    // The promise keeps this raw pointer, which stays valid when the entry moves into the map
    // because the root lives on the heap.
    handle.promise().root = entry.root.get();
    auto& stored = _entries.emplace(id, std::move(entry)).first->second;
    run(id, stored);
    finishIfDone(id);
    // A routine that ended or stopped itself during its first run is already gone, so the caller
    // gets 0.
    return _entries.count(id) ? id : 0;
}

void Scheduler::run(RoutineId id, Entry& entry) {
    // Runs can nest: when routine 1 starts routine 2, _running goes from 1 to 2 and back to 1.
    RoutineId outer = std::exchange(_running, id);
    entry.root->leaf.resume();
    _running = outer;
}

void Scheduler::finishIfDone(RoutineId id) {
    // Looked up afresh, since the run may have removed the entry.
    auto it = _entries.find(id);
    if (it == _entries.end()) return;
    auto& entry = it->second;
    if (entry.root->finished) {
        if (auto h = entry.task.handle(); h && h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                engineError("A routine ended with an exception: {}", e.what());
            } catch (...) {
                engineError("A routine ended with an unknown exception");
            }
        }
        _entries.erase(it);
    } else if (entry.stopped && _running != id) {
        _entries.erase(it);
    }
}

void Scheduler::stop(RoutineId id) {
    auto it = _entries.find(id);
    if (it == _entries.end()) return;
    if (_running == id) {
        it->second.stopped = true;  // destroyed once it suspends
        return;
    }
    // A routine that is suspended inside a nested resume of another is still on the stack: defer it too.
    it->second.stopped = true;
    if (_running == 0) _entries.erase(it);
}

void Scheduler::stopOwnedBy(const Lifeline* owner) {
    // Collected first, because stop may erase entries and would upset a walk over the map.
    std::vector<RoutineId> ids;
    for (auto& [id, entry] : _entries)
        if (entry.owner.get() == owner) ids.push_back(id);
    for (auto id : ids) stop(id);
}

void Scheduler::stopAll() {
    // Destroying a frame may destroy objects whose routines are stopped in turn; take the map out first.
    auto entries = std::move(_entries);
    _entries.clear();
    entries.clear();
}

bool Scheduler::due(const detail::Wake& w, Step step) const {
    using K = detail::Wake;
    // A wait made in this very pass is not due yet, so a routine moves on at most one wait per
    // pass.
    if (w.serial >= gSerial) return false;
    switch (w.kind) {
        case K::Now: return step == Step::Routines;
        case K::Frame: return step == Step::Routines && _time.frameCount > w.frame;
        case K::Time:
            return step == Step::Routines && _time.frameCount > w.frame &&
                   (w.unscaled ? _time.unscaledTime : _time.time) >= w.at - 1e-9;
        case K::Condition: return step == Step::Routines && _time.frameCount > w.frame && w.condition && w.condition();
        // Needs no new frame, unlike the waits above; the next Routines pass is enough.
        case K::Done: return step == Step::Routines && w.state && w.state->done;
        case K::EndFrame: return step == Step::EndOfFrame;
        case K::Fixed: return step == Step::Fixed;
    }
    return false;
}

void Scheduler::resume(Step step) {
    ++gSerial;
    // Ids rather than iterators, since a routine may start or stop others as it runs. Those
    // started meanwhile are not in this list.
    std::vector<RoutineId> ids;
    ids.reserve(_entries.size());
    for (auto& [id, entry] : _entries) ids.push_back(id);
    for (auto id : ids) {
        auto it = _entries.find(id);
        if (it == _entries.end()) continue;
        auto& entry = it->second;
        if (entry.stopped || (entry.owner && !entry.owner->alive)) {
            _entries.erase(it);
            continue;
        }
        if (!due(entry.root->leafPromise->wake, step)) continue;
        // Cleared before the run, because the routine sets its next wait while running and a later
        // reset would wipe it.
        entry.root->leafPromise->wake = {};
        run(id, entry);
        finishIfDone(id);
    }
    // Routines stopped while another ran are destroyed now that nothing runs.
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.stopped || (it->second.owner && !it->second.owner->alive))
            it = _entries.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
