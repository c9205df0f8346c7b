/*
 * Passes a component's requests on to the engine that owns its object, which does the waking, the
 * deferred destruction and the running of routines. The flags here are shared with the engine, and
 * both sides set them so that each OnEnable is matched by at most one OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Component::~Component() {
    cutLifeline();
}

Scene& Component::scene() const {
    return _object->scene();
}
Engine& Component::engine() const {
    return _object->engine();
}
const FrameTime& Component::time() const {
    return engine().time();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _object && !_object->destroyed() && _object->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake, or under an inactive object, only the flag changes; `wakeComponent` reads it
    // later, when the component's turn comes.
    if (!_awoken || _destroyed || !_object->activeInHierarchy()) return;
    if (enabled && !_enabledCalled) {
        engine().wakeComponent(*this);
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::destroy() {
    if (_destroyed) return;
    engine().destroyLater(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    if (!_object->activeInHierarchy() || _destroyed) {
        logWarning("A routine cannot start on the inactive object {}", _object->name());
        return 0;
    }
    return engine().startRoutine(std::move(routine), lifeline());
}

void Component::stopRoutine(RoutineId id) {
    engine().stopRoutine(id);
}

}  // namespace engine
