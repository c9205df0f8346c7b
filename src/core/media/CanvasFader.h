#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

// Fades the canvas group of its object in or out over a duration, then runs an action, typically the load of the
// next scene. The end value stays on screen for one frame before the action runs.
class CanvasFader : public engine::Component {
public:
    enum class FadeState { None = 0, FadeIn = 1, FadeOut = 2 };

    // Replaces a running fade, whose action then never runs.
    void Play(bool isFadeOut, float duration, bool ignoreTimeScale, std::function<void()> onFinished);
    // The fader of `target`, added when it has none, playing the fade asked for.
    static CanvasFader& Begin(engine::Object& target, bool isFadeOut, float duration, bool ignoreTimeScale,
                              std::function<void()> onFinished);

    FadeState fadeState() const { return _fadeState; }

protected:
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    FadeState _fadeState = FadeState::None;
    float _duration = 0;
    bool _ignoreTimeScale = true;
    std::function<void()> _onFinished;
    bool _last = false;
};

// Runs one fade of its object before the object's first frame; a fade-in from invisible over a second unless the
// scene says otherwise.
class StartFader : public engine::Component {
public:
    bool _fadeOut = false;
    float _duration = 1;
    bool _ignoreTimeScale = true;

protected:
    void Start() override;
};

// Fades its object in each time it is shown, ignoring the time scale: a step or panel that appears in place of
// another.
class ShowFader : public engine::Component {
public:
    explicit ShowFader(float duration = 0.5f) : duration(duration) {}
    float duration;

protected:
    void OnEnable() override;
};
