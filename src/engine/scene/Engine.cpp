/*
 * Runs the frame loop of the app and walks the object trees for drawing and hit tests. A new
 * component is noted in `_created`, woken at once or when its build scope finishes, queued for
 * Start, and from then on visited by the Update and Animate steps. Destruction is queued as well
 * and carried out near the frame's end by `destroyPending`. Callbacks may create, disable or
 * destroy anything, so the loops around them work on copied lists of `Ref` and check again after
 * each call. Only the queue behind `post` is guarded by a lock.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;

}  // namespace

Engine::Engine(EngineOptions options)
    : _options(options), _random(options.seed), _scheduler(std::make_unique<Scheduler>(_time)) {
    if (gCurrent) engineError("A second engine was made while one exists");
    gCurrent = this;
    _start = options.startTime.value_or(std::chrono::system_clock::now());
    _events = std::make_unique<EventSystem>(*this);
    _scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Routines go first: their frames may hold handles to objects, never the reverse.
    _scheduler->stopAll();
    _scenes.reset();
    // Stopped a second time for any routine that began while the scenes were going away; the
    // services outlast both passes.
    _scheduler->stopAll();
    _services.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

// Needs a living engine; where there may be none, ask `exists` first.
Engine& Engine::current() {
    return *gCurrent;
}
bool Engine::exists() {
    return gCurrent != nullptr;
}

// Follows unscaled time, so slow motion or a pause by time scale does not hold the date back: 90
// frames of 1/30 s put it 3 s past the start at any scale.
std::chrono::system_clock::time_point Engine::now() const {
    return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(Seconds(_time.unscaledTime));
}

void Engine::post(std::function<void()> work) {
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(work));
}

// Swaps the queue out under the lock and lets the caller run the work without it. Work that itself
// calls `post` therefore does not block on the mutex, and what it posts waits for the next frame.
std::vector<std::function<void()>> Engine::takePosted() {
    std::vector<std::function<void()>> work;
    std::lock_guard lock(_postMutex);
    work.swap(_posted);
    return work;
}

RoutineId Engine::startRoutine(Routine routine, std::shared_ptr<Lifeline> owner) {
    return _scheduler->start(std::move(routine), std::move(owner));
}
void Engine::stopRoutine(RoutineId id) {
    _scheduler->stop(id);
}
bool Engine::routineRunning(RoutineId id) const {
    return _scheduler->running(id);
}

namespace {
TextInputHandler* gFocused = nullptr;
std::shared_ptr<Lifeline> gFocusOwner;
}  // namespace

void Engine::focus(TextInputHandler* handler, std::shared_ptr<Lifeline> owner) {
    gFocused = handler;
    gFocusOwner = handler ? std::move(owner) : nullptr;
}

// The handler is a plain pointer, so its owner's lifeline is checked at each call. Once that is
// cut, or if none was given, the focus is dropped and null comes back instead of a dangling
// pointer.
TextInputHandler* Engine::focused() const {
    if (gFocused && (!gFocusOwner || !gFocusOwner->alive)) gFocused = nullptr, gFocusOwner.reset();
    return gFocused;
}

Engine::BuildScope::BuildScope(Engine& engine) : _engine(engine) {
    ++_engine._building;
}
// A scope left without `finish`, by an early return or an exception, still lowers the count, but
// wakes nothing.
Engine::BuildScope::~BuildScope() {
    if (!_finished) --_engine._building;
}
void Engine::BuildScope::finish(Object& built) {
    if (!_finished) {
        _finished = true;
        // Lowered before the waking, so that components which an Awake creates are woken on the
        // spot when no other build is going on.
        --_engine._building;
    }
    _engine.wakeSubtree(built);
}

// Expects a fully constructed component already attached to its object, since it asks both the
// virtual `executionOrder` and the scene. The order is read once here and kept for the step lists.
// A component of an inactive object is listed too, but woken only when the object is activated.
void Engine::componentCreated(Component& c) {
    _created.push_back({Ref<Component>(c), c.executionOrder()});
    if (_building > 0 || c.scene().building()) return;
    if (c.object().activeInHierarchy()) wakeComponent(c);
}

void Engine::enlistCreated() {
    if (_created.empty()) return;
    std::vector<Listed> created;
    created.swap(_created);
    std::erase_if(created, [](const Listed& l) { return !l.component; });
    std::stable_sort(created.begin(), created.end(),
                     [](const Listed& a, const Listed& b) { return a.order < b.order; });
    for (auto* list : {&_updaters, &_animators}) {
        if (list->empty() || created.front().order >= list->back().order) {
            list->insert(list->end(), created.begin(), created.end());
            continue;
        }
        // Of equal order, the ones listed already come first.
        std::vector<Listed> merged;
        merged.reserve(list->size() + created.size());
        // Listed orders 0, 0, 5 and a new 0 give 0, 0, new 0, 5.
        std::merge(list->begin(), list->end(), created.begin(), created.end(), std::back_inserter(merged),
                   [](const Listed& a, const Listed& b) { return a.order < b.order; });
        list->swap(merged);
    }
}

// Can be called again at any time, as the flags let each stage run only when due. They are set
// before the callback: an Awake that enables its own disabled component comes back in here, gets
// OnEnable and the place in the queue, and the outer call then finds both done.
void Engine::wakeComponent(Component& c) {
    Ref<Component> alive(c);
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        // `alive` is asked first, because `c` may no longer be read if the callback deleted it.
        if (!alive || c._destroyed) return;
    }
    if (c._enabled && !c._enabledCalled && c.object().activeInHierarchy()) {
        c._enabledCalled = true;
        c.OnEnable();
        if (!alive || c._destroyed) return;
    }
    if (!c._started && !c._startQueued && c._enabled) {
        c._startQueued = true;
        _toStart.emplace_back(c);
    }
}

// Parents wake before their children. Inactive branches are left out and get their Awake when they
// are activated. Components and children are copied first, since an Awake may add or remove some,
// and the hierarchy is asked anew for each component because an earlier one may have deactivated
// the object.
void Engine::wakeSubtree(Object& object) {
    if (!object.activeSelf() || object.destroyed()) return;
    std::vector<Ref<Component>> components;
    for (auto& c : object.components()) components.emplace_back(c.get());
    for (auto& c : components)
        if (c && !c->_destroyed && object.activeInHierarchy()) wakeComponent(*c);
    std::vector<Ref<Object>> children;
    for (auto& c : object.children()) children.emplace_back(c.get());
    for (auto& c : children)
        if (c) wakeSubtree(*c);
}

// Deals with this object's own components only; children need calls of their own. During a build
// it does nothing, as `finish` wakes whatever is active by then.
void Engine::objectActivated(Object& object, bool active) {
    if (_building > 0 || object.scene().building()) return;
    std::vector<Ref<Component>> components;
    for (auto& c : object.components()) components.emplace_back(c.get());
    for (auto& ref : components) {
        if (!ref || ref->_destroyed) continue;
        Component& c = *ref;
        if (active) {
            wakeComponent(c);
        } else {
            if (c._enabledCalled) {
                c._enabledCalled = false;
                c.OnDisable();
            }
            // Applies to disabled components as well: `setEnabled(false)` leaves a component's
            // routines running, while deactivating its object ends them.
            if (ref) _scheduler->stopOwnedBy(c.lifeline().get());
        }
    }
}

void Engine::destroyLater(Object& object) {
    _destroyObjects.emplace_back(object);
}

void Engine::destroyLater(Component& component) {
    // Marked at once, so the steps, drawing and hit tests pass it over for the rest of the frame;
    // OnDisable and OnDestroy follow in `destroyPending`.
    component._destroyed = true;
    _destroyComponents.emplace_back(component);
}

namespace {
// The flags come by reference and the callbacks as functions because they are private to
// Component, and only Engine's members can reach them. Each flag is changed before its callback,
// so a component that was queued itself and also sits in a destroyed object gets one OnDestroy.
// One that was never awoken gets none.
void finishComponent(Component& c, Scheduler& scheduler, bool& enabledCalled, bool& awoken, bool& destroyCalled,
                     void (*disable)(Component&), void (*destroy)(Component&)) {
    scheduler.stopOwnedBy(c.lifeline().get());
    if (enabledCalled) {
        enabledCalled = false;
        disable(c);
    }
    if (awoken && !destroyCalled) {
        destroyCalled = true;
        destroy(c);
    }
}
}  // namespace

// Runs the callbacks from the leaves up, so a parent's OnDestroy comes after those of its
// children. It deletes nothing; `destroyPending` does that afterwards.
void Engine::tearDown(Object& object) {
    std::vector<Ref<Object>> children;
    for (auto& c : object.children()) children.emplace_back(c.get());
    for (auto& c : children)
        if (c) tearDown(*c);
    object._destroyed = true;
    std::vector<Ref<Component>> components;
    for (auto& c : object.components()) components.emplace_back(c.get());
    for (auto& ref : components) {
        if (!ref) continue;
        Component& c = *ref;
        c._destroyed = true;
        finishComponent(
            c, *_scheduler, c._enabledCalled, c._awoken, c._destroyCalled, [](Component& x) { x.OnDisable(); },
            [](Component& x) { x.OnDestroy(); });
    }
}

// Each round runs all its callbacks before deleting anything, so an OnDestroy can still reach
// others that go in the same round. What the callbacks destroy in turn lands in the emptied queues
// and is taken by the next round. After 64 rounds the rest waits for the next frame, so a chain
// that keeps making and destroying objects cannot hang this one.
void Engine::destroyPending() {
    for (int round = 0; round < 64 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++round) {
        auto objects = std::move(_destroyObjects);
        auto components = std::move(_destroyComponents);
        _destroyObjects.clear();
        _destroyComponents.clear();
        for (auto& ref : components) {
            if (!ref) continue;
            Component& c = *ref;
            finishComponent(
                c, *_scheduler, c._enabledCalled, c._awoken, c._destroyCalled, [](Component& x) { x.OnDisable(); },
                [](Component& x) { x.OnDestroy(); });
        }
        for (auto& ref : objects)
            if (ref) tearDown(*ref);
        for (auto& ref : components) {
            if (!ref) continue;
            auto& list = ref->object()._components;
            std::erase_if(list, [&](auto& c) { return c.get() == ref.get(); });
        }
        for (auto& ref : objects) {
            // The ref is empty if an earlier deletion in this loop took the object along with its
            // parent. An object without a parent has been torn down but is not deleted here.
            if (!ref || !ref->parent()) continue;
            auto& list = ref->parent()->_children;
            std::erase_if(list, [&](auto& c) { return c.get() == ref.get(); });
        }
    }
}

void Engine::runStarts() {
    auto pending = std::move(_toStart);
    // Components woken by a Start go into the emptied queue and start in the next frame.
    _toStart.clear();
    std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return (a ? a->executionOrder() : 0) < (b ? b->executionOrder() : 0);
    });
    for (auto& ref : pending) {
        if (!ref) continue;
        // Cleared before the check below, or a component skipped now could not be queued again by
        // `wakeComponent`.
        ref->_startQueued = false;
        if (ref->_started || !ref->isActiveAndEnabled()) continue;  // queued again when it is enabled
        ref->_started = true;
        ref->Start();
    }
}

// `done` names the flag that the plain Component version of the step sets when it runs. A class
// without its own Update is thus called once and passed over from then on.
template <typename Step>
void Engine::runStep(std::vector<Listed>& list, bool Component::*done, Step step) {
    enlistCreated();
    // Components made during the step wait in `_created` and none is deleted before the frame's end, so the list
    // holds still; those not started yet (all the new ones) are left for the next frame.
    std::size_t gone = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].component.get();
        if (!c || c->*done) {
            ++gone;
            continue;
        }
        if (c->_started && c->isActiveAndEnabled()) step(*c);
    }
    // Sweeps only when more than 16 entries and more than an eighth of the list are gone, so that
    // the cost is not paid every frame: a list of 200 is swept at 26, as 26 * 8 = 208.
    if (gone > 16 && gone * 8 > list.size())
        std::erase_if(list, [done](const Listed& l) { return !l.component || l.component.get()->*done; });
}

void Engine::runUpdates() {
    runStep(_updaters, &Component::_noUpdate, [](Component& c) { c.Update(); });
}

void Engine::runAnimations() {
    runStep(_animators, &Component::_noAnimate, [](Component& c) { c.Animate(); });
}

void Engine::frame(double dt) {
    // A stall of 2 s counts as 1/3 s, and a negative step as none, so no Update sees a huge jump.
    dt = std::clamp(dt, 0.0, 1.0 / 3);
    _time.unscaledDeltaTime = static_cast<float>(dt);
    _time.deltaTime = static_cast<float>(dt * _time.timeScale);
    _time.unscaledTime += dt;
    _time.time += dt * _time.timeScale;
    ++_time.frameCount;

    // What other threads posted before the frame began runs in it, after the input. What they post from here on,
    // the replies to what the input asks for among it, waits for the next frame however soon it comes, so that
    // a run in virtual time, whose clock waits for them between frames, comes out the same every time.
    std::vector<std::function<void()>> posted = takePosted();
    if (_systemLayer)
        _events->dispatch(_input.beginFrame([&](const InputEvent& e) { return _systemLayer->takeInput(e); }));
    else
        _events->dispatch(_input.beginFrame());
    for (auto& work : posted) work();
    runStarts();
    runUpdates();
    _scheduler->resume(Scheduler::Step::Routines);
    _fixedAccumulator += _time.deltaTime;
    // At 30 frames a second and normal speed, three frames run 1, 2 and 2 steps. The 1e-9 accepts
    // a sum that rounding left just short of 0.02. After 8 steps the remaining time stays for
    // later frames: a frame of 1/3 s keeps about 0.17 s.
    for (int steps = 0; _fixedAccumulator >= 0.02 - 1e-9 && steps < 8; ++steps) {
        _fixedAccumulator -= 0.02;
        _scheduler->resume(Scheduler::Step::Fixed);
    }
    runAnimations();
    _scheduler->resume(Scheduler::Step::EndOfFrame);
    destroyPending();
    _sceneJustBuilt = _scenes->applyPending();
}

namespace {

// `state` is a copy, so what Adjust changes reaches this object and its descendants but not its
// siblings. All the Adjust calls come before the first Draw, so even the last component's opacity
// applies to the first one's picture.
void drawTree(const Object& object, DrawState state, Painter& painter) {
    if (!object.activeSelf() || object.destroyed()) return;
    state.transform = state.transform * object.transform.matrix();
    for (auto& c : object.components())
        if (c->enabled() && !c->destroyed()) c->Adjust(state);
    if (state.opacity <= 0) return;
    for (auto& c : object.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        // Set anew for each component, so changes that one Draw makes to the painter's state do
        // not leak into the next.
        painter.state = {state.transform, state.opacity, state.clip};
        c->Draw(painter);
    }
    if (!object.sortChildrenByDepth) {
        for (auto& child : object.children()) drawTree(*child, state, painter);
        return;
    }
    std::vector<const Object*> order;
    for (auto& child : object.children()) order.push_back(child.get());
    // Larger z is drawn first and so lies behind: 5, 1, 3 are drawn as 5, 3, 1. Equal depths keep
    // the order of the children.
    std::stable_sort(order.begin(), order.end(),
                     [](const Object* a, const Object* b) { return a->transform.z > b->transform.z; });
    for (auto* child : order) drawTree(*child, state, painter);
}

}  // namespace

// Walks like the draw pass and keeps, for each point, the last object hit: the front-most. What the walk carries
// down does not depend on the point, so one walk serves many.
void Engine::hitTree(const Object& object, DrawState state, std::span<const Vec2> points,
                     std::span<const Object*> hits) {
    if (!object.activeSelf() || object.destroyed()) return;
    state.transform = state.transform * object.transform.matrix();
    for (auto& c : object.components())
        if (c->enabled() && !c->destroyed()) {
            c->Adjust(state);
            // Carried down with the state, so the object's descendants are out of reach too.
            // Opacity, unlike in `drawTree`, does not end this walk: a fully transparent object
            // can still be hit.
            if (c->BlocksNothing()) state.hits = false;
        }
    // Components whose class never takes a pointer are passed over, and a point is brought into the object's units
    // only when one may take it.
    auto mayHit = [](const std::unique_ptr<Component>& c) { return c->enabled() && !c->destroyed() && !c->_noHitTest; };
    if (state.hits && std::any_of(object.components().begin(), object.components().end(), mayHit)) {
        std::optional<Affine> toLocal;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Points and clip are both in canvas units, so this test comes before the matrix is
            // inverted, which happens at most once per object.
            if (!state.clip.contains(points[i])) continue;
            if (!toLocal) toLocal = state.transform.inverse();
            Vec2 local = toLocal->apply(points[i]);
            // `mayHit` is asked again for each point, because the first HitTest may have just
            // shown that the class takes no pointers.
            for (auto& c : object.components())
                if (mayHit(c) && c->HitTest(local)) {
                    hits[i] = &object;
                    break;
                }
        }
    }
    if (!object.sortChildrenByDepth) {
        for (auto& child : object.children()) hitTree(*child, state, points, hits);
        return;
    }
    std::vector<const Object*> order;
    for (auto& child : object.children()) order.push_back(child.get());
    // Must match the order in `drawTree`, or the last hit would not be the object seen on top.
    std::stable_sort(order.begin(), order.end(),
                     [](const Object* a, const Object* b) { return a->transform.z > b->transform.z; });
    for (auto* child : order) hitTree(*child, state, points, hits);
}

void Engine::draw(Painter& painter) const {
    painter.clear();
    // Work that the walk finds (texts to lay out) goes to the workers at once and is waited for after it.
    painter.putOffWork();
    for (auto* scene : _scenes->loaded()) drawTree(scene->root(), {}, painter);
    drawTree(_scenes->persistent().root(), {}, painter);
    if (_systemLayer) _systemLayer->draw(painter);
    painter.finishLater();
    // Leaves none of the last component's transform, opacity or clip behind in the painter.
    painter.state = {};
}

Object* Engine::hitTest(Vec2 point) const {
    return hitTestEach({point}).front();
}

// The result has one entry per point, in the same order, with null where nothing was hit. The
// persistent scene is walked last, as in `draw`, so its objects win over those of the loaded
// scenes.
std::vector<Object*> Engine::hitTestEach(const std::vector<Vec2>& points) const {
    std::vector<const Object*> hits(points.size(), nullptr);
    for (auto* scene : _scenes->loaded()) hitTree(scene->root(), {}, points, hits);
    hitTree(_scenes->persistent().root(), {}, points, hits);
    std::vector<Object*> result;
    result.reserve(hits.size());
    // The walk only reads, hence its const pointers; the objects belong to the engine's own scenes
    // and callers may change them.
    for (auto* hit : hits) result.push_back(const_cast<Object*>(hit));
    return result;
}

}  // namespace engine
