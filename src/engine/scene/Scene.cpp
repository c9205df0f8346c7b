/*
 * Keeps scenes as object trees, searches them, and swaps them at one fixed point. Load and unload
 * calls only join a queue; applyPending takes that queue in order, tears down the scenes that go,
 * and builds each new one by running its registered builder and then waking the tree. The
 * persistent scene stays outside the list of loaded scenes, so a single load leaves it alone, and
 * lookups reach it last.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EventSystem.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, LoadMode mode)
    : _engine(engine), _name(std::move(name)), _mode(mode), _root(std::make_unique<Object>(_name, *this, nullptr)) {}

Scene::~Scene() {
    // Cut first, so the scene already counts as dead to its routines while its objects are being
    // destroyed.
    cutLifeline();
    _root.reset();
}

Object* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        Object* o = _root->find(nameOrPath);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    Object* found = nullptr;
    _root->visit([&](const Object& o) {
        // Returning false keeps the walk out of an object's children, so an inactive object hides
        // its whole subtree. The root itself is never a match, although it carries the scene's
        // name.
        if (found || !o.activeSelf()) return false;
        if (&o != _root.get() && o.name() == nameOrPath) {
            found = const_cast<Object*>(&o);
            return false;
        }
        return true;
    });
    return found;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> result;
    _root->visit([&](const Object& o) {
        if (!o.activeSelf()) return false;
        if (o.tag() == tag) result.push_back(const_cast<Object*>(&o));
        return true;
    });
    return result;
}

RoutineId Scene::startRoutine(Routine routine) {
    return _engine.startRoutine(std::move(routine), lifeline());
}
void Scene::stopRoutine(RoutineId id) {
    _engine.stopRoutine(id);
}

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(engine, "DontDestroyOnLoad", LoadMode::Additive)) {}

SceneManager::~SceneManager() {
    // Newest first, with the persistent scene last, so its objects still exist while the others
    // are torn down.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) _engine.tearDown((*it)->root());
    _scenes.clear();
    _engine.tearDown(_persistent->root());
    _persistent.reset();
}

void SceneManager::define(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::defined(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

void SceneManager::load(std::string name, LoadMode mode) {
    _pending.push_back({std::move(name), mode});
}

void SceneManager::unload(std::string_view name) {
    // The mode is not read for an unload. Sharing one queue with the loads keeps the order in
    // which they were asked for.
    _pending.push_back({std::string(name), LoadMode::Additive, true});
}

Scene* SceneManager::active() const {
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        if ((*it)->mode() == LoadMode::Single) return it->get();
    // With no single scene left, for example after it was unloaded from under an additive one, the
    // bottom scene counts as active.
    return _scenes.empty() ? nullptr : _scenes.front().get();
}

Scene* SceneManager::get(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loaded() const {
    std::vector<Scene*> result;
    for (auto& s : _scenes) result.push_back(s.get());
    return result;
}

void SceneManager::keepAcrossLoads(Object& object) {
    // Climbs until the parent is the root: for root/A/B/C, an object C ends at A. A root has no
    // parent and is left where it is.
    Object* top = &object;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    if (!top->parent() || &top->scene() == _persistent.get()) return;
    top->setParent(_persistent->root());
}

void SceneManager::build(Scene& scene, const Builder& builder) {
    scene._building = true;
    builder(scene);
    scene._building = false;
    // Woken only after the flag is cleared and the builder has finished, so components start with
    // the whole tree in place.
    _engine.wakeSubtree(scene.root());
}

bool SceneManager::applyPending() {
    // A scene's start-up may ask for another load; that one waits for the next frame.
    auto pending = std::move(_pending);
    _pending.clear();
    bool built = false;
    for (auto& p : pending) {
        if (p.unload) {
            // Where two loaded scenes share a name, the older one goes; a name that is not loaded
            // is passed over silently.
            auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s->name() == p.name; });
            if (it == _scenes.end()) continue;
            // Taken out of the list before the teardown, so lookups made meanwhile no longer find
            // it.
            std::unique_ptr<Scene> gone = std::move(*it);
            _scenes.erase(it);
            _engine.tearDown(gone->root());
            continue;
        }
        // Looked up before anything is torn down, so an unknown name leaves the current scenes
        // loaded.
        auto builder = _builders.find(p.name);
        if (builder == _builders.end()) {
            engineError("No scene is named {}", p.name);
            continue;
        }
        if (p.mode == LoadMode::Single) {
            auto gone = std::move(_scenes);
            _scenes.clear();
            for (auto it = gone.rbegin(); it != gone.rend(); ++it) _engine.tearDown((*it)->root());
            gone.clear();
            _engine._events->cancelPresses();
        }
        // Listed before it is built, so the builder and the waking components can already find it
        // through the manager.
        _scenes.push_back(std::make_unique<Scene>(_engine, p.name, p.mode));
        build(*_scenes.back(), builder->second);
        built = true;
    }
    return built;
}

Object* SceneManager::find(std::string_view nameOrPath) const {
    for (auto& s : _scenes)
        if (auto* o = s->find(nameOrPath)) return o;
    return _persistent->find(nameOrPath);
}

Object* SceneManager::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> SceneManager::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> result;
    for (auto& s : _scenes)
        for (auto* o : s->findAllWithTag(tag)) result.push_back(o);
    for (auto* o : _persistent->findAllWithTag(tag)) result.push_back(o);
    return result;
}

}  // namespace engine
