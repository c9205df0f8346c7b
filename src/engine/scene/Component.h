#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class Scene;
class Engine;
class Painter;
struct FrameTime;
struct PointerEvent;

// Behaviour attached to an object. The engine calls, in this order of a life:
//   Awake      once, when created (for a scene being built: after the whole scene is built, in scene order)
//   OnEnable   each time the component becomes enabled in an active object
//   Start      once, in the first frame step after it is first enabled, before its first Update
//   Update     every frame while enabled in an active object
//   Animate    every frame after the routines, for animators and media
//   OnDisable  each time it stops being enabled in an active object, and before OnDestroy
//   OnDestroy  once, when it or its object is destroyed, if Awake was called
// Routines that it starts stop when it is destroyed or its object is deactivated.
//
// The engine stops visiting a component for Update (Animate) once the plain Component::Update (Animate) has run on
// it: an override that calls up to its base must therefore call a class that has an Update of its own. HitTest is
// treated the same way by the search for what a pointer touches.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *_object; }
    Scene& scene() const;
    Engine& engine() const;
    const FrameTime& time() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return _destroyed; }
    // Destroys this component at the frame's end.
    void destroy();

    template <typename T>
    T* get() const;

    // Runs the routine now until its first wait; it then goes on once a frame until it ends.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);

    // Components that run before others of the same frame step (the app-wide state) return less than 0.
    virtual int executionOrder() const { return 0; }

    // Drawing, in the object's local units (its rectangle is centred on the origin). `Adjust` changes what this
    // object and its children are drawn with (opacity, clip, a camera's projection) before anything of it is drawn.
    virtual void Adjust(struct DrawState&) const {}
    virtual void Draw(Painter&) const {}
    // Whether a pointer at this local point hits this component's picture.
    virtual bool HitTest(Vec2) const {
        _noHitTest = true;
        return false;
    }
    // False where this component stops the pointer from reaching its object and children (a non-blocking group).
    virtual bool BlocksNothing() const { return false; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _noUpdate = true; }
    virtual void Animate() { _noAnimate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Engine;

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _startQueued = false;
    bool _destroyed = false;
    bool _destroyCalled = false;
    bool _noUpdate = false;           // its class leaves Update as it is here
    bool _noAnimate = false;          // the same for Animate
    mutable bool _noHitTest = false;  // and for HitTest: it never takes a pointer
};

// What the draw pass carries down the tree.
struct DrawState {
    Affine transform;  // local units to canvas units
    float opacity = 1;
    Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};
    bool hits = true;  // pointers may reach what lies below
};

}  // namespace engine
