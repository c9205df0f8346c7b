#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Engine;

enum class LoadMode { Single, Additive };

// A loaded scene: a tree of objects under a root. Routines of its runner die with it.
class Scene final : public Tracked {
public:
    Scene(Engine& engine, std::string name, LoadMode mode);
    ~Scene() override;

    const std::string& name() const { return _name; }
    LoadMode mode() const { return _mode; }
    Engine& engine() const { return _engine; }
    Object& root() { return *_root; }
    const Object& root() const { return *_root; }

    // An active object of this scene by name or path ("Canvas/Panel"), searched depth first.
    Object* find(std::string_view nameOrPath) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;

    // Routines that belong to no component: they die with the scene.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);

    // True while the scene's builder runs and its components wait for Awake.
    bool building() const { return _building; }

private:
    friend class Engine;
    friend class SceneManager;

    Engine& _engine;
    std::string _name;
    LoadMode _mode;
    bool _building = false;
    std::unique_ptr<Object> _root;
};

// Scene descriptions by name, and the loaded scenes. Loads and unloads take effect at the end of the frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void define(std::string name, Builder builder);
    bool defined(std::string_view name) const;

    // A single load replaces every loaded scene; an additive one lies over them and takes the touches first.
    void load(std::string name, LoadMode mode = LoadMode::Single);
    void unload(std::string_view name);
    bool loadPending() const { return !_pending.empty(); }

    // The scene of the last single load.
    Scene* active() const;
    Scene* get(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return get(name) != nullptr; }
    // Bottom first; the scene of objects that survive loads is not among them.
    std::vector<Scene*> loaded() const;
    // Holds objects that survive scene loads; drawn over every scene.
    Scene& persistent() { return *_persistent; }
    // Moves a root-level object (or the root-level ancestor of one) into the persistent scene.
    void keepAcrossLoads(Object& object);

    // Runs pending loads and unloads; the engine calls it at the end of a frame. True when a scene was built.
    bool applyPending();

    // Finds an active object by name or path in every loaded scene, the persistent one last.
    Object* find(std::string_view nameOrPath) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        bool unload = false;
    };

    void build(Scene& scene, const Builder& builder);

    Engine& _engine;
    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<Pending> _pending;
};

}  // namespace engine
