#pragma once

#include "engine/scene/Component.h"

// A screen controller that does nothing until it is started: `StartScene` initialises it, and from then on it
// updates every frame.
class SceneController : public engine::Component {
public:
    bool sceneStarted = false;

    void StartScene() {
        sceneStarted = true;
        SceneInitialize();
    }
    bool IsSceneStarted() const { return sceneStarted; }

protected:
    virtual void SceneInitialize() = 0;
    virtual void SceneUpdate() = 0;

    void Update() override {
        if (sceneStarted) SceneUpdate();
    }
};
