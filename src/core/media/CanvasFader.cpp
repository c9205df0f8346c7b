#include "core/media/CanvasFader.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

void CanvasFader::Play(bool isFadeOut, float duration, bool ignoreTimeScale, std::function<void()> onFinished) {
    setEnabled(true);
    if (!_canvasGroup) {
        _canvasGroup = object().get<engine::CanvasGroup>();
        if (!_canvasGroup) engine::engineError("CanvasFader: {} has no canvas group", object().name());
    }
    if (_canvasGroup) _canvasGroup->alpha = isFadeOut ? 1.f : 0.f;
    _onFinished = std::move(onFinished);
    _fadeState = isFadeOut ? FadeState::FadeOut : FadeState::FadeIn;
    _duration = duration;
    _ignoreTimeScale = ignoreTimeScale;
    _last = true;
}

CanvasFader& CanvasFader::Begin(engine::Object& target, bool isFadeOut, float duration, bool ignoreTimeScale,
                                std::function<void()> onFinished) {
    auto* fader = target.get<CanvasFader>();
    if (!fader) fader = &target.add<CanvasFader>();
    fader->Play(isFadeOut, duration, ignoreTimeScale, std::move(onFinished));
    return *fader;
}

void CanvasFader::Update() {
    if (_fadeState == FadeState::None || !_canvasGroup) return;
    const engine::FrameTime& t = time();
    float dt = _ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    // A duration of no length reaches its end in the first frame.
    float step = _duration > 0 ? dt / _duration : 1.f;
    float alpha = _canvasGroup->alpha + (_fadeState == FadeState::FadeIn ? step : -step);
    // Steps of a frame's time rarely add up exactly: half a second in fifteen frames must end at 0, not just above.
    constexpr float kEnd = 1e-5f;
    alpha = alpha < kEnd ? 0.f : (alpha > 1 - kEnd ? 1.f : alpha);
    _canvasGroup->alpha = alpha;
    if (alpha > 0 && alpha < 1) return;
    if (_last) {
        _last = false;
        return;
    }
    // The action may start another fade on this fader; that one must survive the reset below.
    auto finished = std::exchange(_onFinished, nullptr);
    _fadeState = FadeState::None;
    setEnabled(false);
    if (finished) finished();
}

void StartFader::Start() {
    CanvasFader::Begin(object(), _fadeOut, _duration, _ignoreTimeScale, {});
}

void ShowFader::OnEnable() {
    CanvasFader::Begin(object(), false, duration, true, {});
}
