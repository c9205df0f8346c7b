#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class RawImage;
class VideoPlayer;
}  // namespace engine

// Sets up the video player of its object when created: it plays into the shared render texture "Fortune/VideoRender"
// that the screens' video images show, starts with its first picture, skips pictures when it falls behind, fills the
// texture cropping what lies outside, and sends its sound through the scene's music source "Sound" when there is one.
class InitVideoPlayer : public engine::Component {
public:
    static constexpr const char* kRenderTexture = "Fortune/VideoRender";
    // The full-screen videos are made at 8:13; half their size keeps decoding light on a phone's processor.
    static constexpr engine::PixelSize kRenderSize{720, 1170};

    // The texture the players play into, for the images that show it.
    static std::shared_ptr<engine::LivePicture> RenderTexture();

    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::AudioSource> _audioSource;

protected:
    void Awake() override;
};

// Puts the video player of its object back to its first picture when created.
class ResetVideoPlayer : public engine::Component {
protected:
    void Awake() override;
};

// Keeps a video's picture invisible until the video really plays, then fades it in over `startFadeTime` seconds.
class VideoPlayCheck : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> renderImage;
    float startFadeTime = 0;
    float _time = 0;
    bool _fadeEnd = false;
    float _fade = 0;

protected:
    void OnEnable() override;
    void Update() override;
};
