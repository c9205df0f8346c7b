#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Input.h"
#include "engine/scene/OutsideWork.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

class Painter;
class Scheduler;
class EventSystem;
struct TextInputHandler;

struct EngineOptions {
    std::uint32_t seed = 1;
    // The wall clock at the first frame; the system clock's time when absent. After that the wall clock moves with
    // the unscaled frame time, so a run in virtual time sees virtual dates.
    std::optional<std::chrono::system_clock::time_point> startTime;
    Vec2 canvas{1080, 1920};
};

// The frame loop and everything that belongs to one run of the app. One engine exists at a time.
//
// What the system itself shows over the whole app, such as a share sheet or an advertisement: drawn after every
// scene, and offered the input before the scenes or the input state see it.
struct SystemLayer {
    virtual ~SystemLayer() = default;
    virtual void draw(Painter& painter) const = 0;
    // True when the layer takes the event, which then reaches nothing else.
    virtual bool takeInput(const InputEvent& event) = 0;
};

// A frame: input; completions from other threads; Start steps; Update steps; routines (and those waiting for the
// fixed 0.02 s step); Animate steps; end-of-frame routines; deferred destruction; scene loads. Drawing is asked
// separately, and only when a picture is needed.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    SceneManager& scenes() { return *_scenes; }
    Input& input() { return _input; }
    const FrameTime& time() const { return _time; }
    void setTimeScale(float scale) { _time.timeScale = scale; }
    Random& random() { return _random; }
    Vec2 canvasSize() const { return _options.canvas; }

    // 30 or 60; the platform paces real frames by it and the driver steps virtual time by it.
    int targetFrameRate() const { return _frameRate; }
    void setTargetFrameRate(int fps) { _frameRate = fps > 0 ? fps : 30; }

    // Local date and time.
    std::chrono::system_clock::time_point now() const;

    // Runs one frame that lasts `dt` seconds of unscaled time.
    void frame(double dt);
    // Draws every loaded scene, bottom first, then the persistent one.
    void draw(Painter& painter) const;
    // True after a frame that built a scene: its components have not started, so a fade that begins in Start
    // has not darkened it yet, and a window keeps its last picture for this frame instead of showing it.
    bool sceneJustBuilt() const { return _sceneJustBuilt; }

    // Hands work from any thread to the app thread; it runs in the next frame's completion step.
    void post(std::function<void()> work);
    // The same, dropped when `owner` is gone by then.
    template <typename T>
    void post(Ref<T> owner, std::function<void()> work) {
        post([owner, work = std::move(work)] {
            if (owner) work();
        });
    }

    // Work on other threads that a run in virtual time waits for before its clock moves on.
    OutsideWork& outsideWork() { return _outsideWork; }

    // Routines owned by a lifeline: they are destroyed, not resumed, once it is cut.
    RoutineId startRoutine(Routine routine, std::shared_ptr<Lifeline> owner);
    void stopRoutine(RoutineId id);
    bool routineRunning(RoutineId id) const;

    // The component that receives typed text and keys; empty for none.
    void focus(TextInputHandler* handler, std::shared_ptr<Lifeline> owner);
    TextInputHandler* focused() const;

    // Platform services by type: the audio mixer, the store, the web client and so on, provided at start-up.
    template <typename T>
    void provide(std::shared_ptr<T> service) {
        _services[std::type_index(typeid(T))] = std::move(service);
    }
    template <typename T>
    T* service() const {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The front-most object under a canvas point that takes pointers, or null.
    Object* hitTest(Vec2 canvasPoint) const;
    // The same for many points at once, in one walk of the scenes.
    std::vector<Object*> hitTestEach(const std::vector<Vec2>& canvasPoints) const;

    void setSystemLayer(std::shared_ptr<SystemLayer> layer) { _systemLayer = std::move(layer); }
    SystemLayer* systemLayer() const { return _systemLayer.get(); }

    // While one exists, new components wait for Awake until `finish` wakes the subtree built, in tree order, so that
    // Awake sees the whole of a scene or template.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        void finish(Object& built);

    private:
        Engine& _engine;
        bool _finished = false;
    };

    // For the engine's own parts.
    void componentCreated(Component& component);
    // Awake when it has not run, OnEnable when due, and a place in the queue for Start.
    void wakeComponent(Component& component);
    void objectActivated(Object& object, bool active);
    void destroyLater(Object& object);
    void destroyLater(Component& component);

private:
    friend class SceneManager;
    friend class EventSystem;

    void runStarts();
    void runUpdates();
    void runAnimations();
    std::vector<std::function<void()>> takePosted();
    void destroyPending();
    // A component in the order of the frame steps: by execution order, then by creation.
    struct Listed {
        Ref<Component> component;
        int order = 0;
    };
    void enlistCreated();
    template <typename Step>
    void runStep(std::vector<Listed>& list, bool Component::*done, Step step);
    void wakeSubtree(Object& object);
    static void hitTree(const Object& object, DrawState state, std::span<const Vec2> points,
                        std::span<const Object*> hits);
    void tearDown(Object& object);

    EngineOptions _options;
    FrameTime _time;
    Random _random;
    int _frameRate = 30;
    int _building = 0;
    bool _drawing = false;
    double _fixedAccumulator = 0;
    bool _sceneJustBuilt = false;
    Input _input;
    OutsideWork _outsideWork;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<EventSystem> _events;
    std::chrono::system_clock::time_point _start;

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;

    // What Update and Animate visit; a component leaves a list when it dies or when its class turns out to leave
    // the step as a plain Component has it. New components wait in `_created` until the next step begins, so that a
    // step never sees its list change under it.
    std::vector<Listed> _updaters;
    std::vector<Listed> _animators;
    std::vector<Listed> _created;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Object>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
    std::shared_ptr<SystemLayer> _systemLayer;
};

}  // namespace engine
