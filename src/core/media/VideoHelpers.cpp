/*
 * InitVideoPlayer prepares a player for the shared texture when created, ResetVideoPlayer rewinds
 * one, and VideoPlayCheck hides the image when enabled, then raises its alpha frame by frame once
 * the playback time has passed 0. The three keep no common state, and RenderTexture() loads the
 * texture by the same name and size as Awake does.
 */
#include "core/media/VideoHelpers.h"

#include "core/media/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

std::shared_ptr<engine::LivePicture> InitVideoPlayer::RenderTexture() {
    return Resources::LoadRenderTexture(kRenderTexture, kRenderSize).picture;
}

void InitVideoPlayer::Awake() {
    _videoPlayer = object().get<engine::VideoPlayer>();
    auto* sound = engine().scenes().find("Sound");
    _audioSource = sound ? sound->get<engine::AudioSource>() : nullptr;
    if (!_videoPlayer) return;
    auto texture = Resources::LoadRenderTexture(kRenderTexture, kRenderSize);
    _videoPlayer->setTargetPicture(texture.picture);
    _videoPlayer->renderSize = texture.size;
    _videoPlayer->waitForFirstFrame = true;
    _videoPlayer->skipOnDrop = true;
    _videoPlayer->aspectRatio = engine::VideoAspectRatio::FitOutside;
    _videoPlayer->audioTrackEnabled = true;
    if (_audioSource) {
        _videoPlayer->audioOutputMode = engine::VideoAudioOutput::AudioSource;
        _videoPlayer->targetAudioSource = _audioSource;
    } else {
        _videoPlayer->audioOutputMode = engine::VideoAudioOutput::Direct;
    }
}

void ResetVideoPlayer::Awake() {
    if (auto* player = object().get<engine::VideoPlayer>()) player->setFrame(0);
}

void VideoPlayCheck::OnEnable() {
    // Enabling the object again restarts the fade from invisible.
    _fadeEnd = false;
    _fade = 0;
    if (renderImage) renderImage->color = engine::kWhite.withAlpha(0);
}

void VideoPlayCheck::Update() {
    if (!videoPlayer || videoPlayer->time() <= 0 || _fadeEnd) return;
    // A zero startFadeTime shows the picture at once and keeps the division below from running
    // with 0. At 0.5 seconds and frames of 0.1, _fade grows by 0.2 a frame and is full after about
    // five.
    if (startFadeTime == 0)
        _fade = 1;
    else
        _fade += time().deltaTime / startFadeTime;
    if (_fade >= 1) {
        _fade = 1;
        _fadeEnd = true;
    }
    if (renderImage) renderImage->color = engine::kWhite.withAlpha(_fade);
}
