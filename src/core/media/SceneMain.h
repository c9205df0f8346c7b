#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
class CutoutFade;
}

// The fade pattern that every screen's controller shares. A fade uncovers or covers the screen over half a second
// with the full-screen fade; a request while one runs is ignored. Leaving may fade the music and the voice out as
// well; each screen states when.
class SceneMain : public engine::Component {
public:
    // When a fade-out also fades the sound.
    enum class SoundFade { Always, SingleOnly, Never };
    struct Variant {
        SoundFade oneArgument = SoundFade::Always;      // TransitionFadeOut(sceneName)
        SoundFade twoArgument = SoundFade::SingleOnly;  // TransitionFadeOut(sceneName, mode)
    };

    static constexpr float kFadeTime = 0.5f;

    // The full-screen fade of the scene.
    engine::Ref<engine::CutoutFade> fadeCanvas;

    void TransitionFadeIn();
    void TransitionFadeOut(const std::string& sceneName);
    void TransitionFadeOut(const std::string& sceneName, engine::LoadMode mode);

    // A fade started here is running.
    bool fading() const { return _fadeState; }

protected:
    SceneMain();
    explicit SceneMain(Variant variant);

private:
    void fadeOut(const std::string& sceneName, engine::LoadMode mode, SoundFade rule);

    Variant _variant;
    bool _fadeState = false;
};
