#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

class AudioSource;
class VideoDecoder;

// How a video's pictures go to the player's live picture: stretched to the render size, or filling it and cut off
// where the shapes differ.
enum class VideoAspectRatio { Stretch, FitOutside };
enum class VideoAudioOutput { None, Direct, AudioSource };

// How video players behave in this run. Provide it with `Engine::provide<VideoOptions>`; without it, players keep
// in lockstep exactly when the mixer has no sound device, which is the case in a run without a window.
struct VideoOptions {
    // The app thread waits for the decoder, so that a run in virtual time sees the same pictures and the same
    // moments every time, however fast the machine decodes.
    bool lockstep = false;
    // False spares decoding pictures in a run where nothing is drawn; times and events stay the same.
    bool pictures = true;
    // The longest a lockstep wait lasts before the player goes on without the decoder.
    std::chrono::milliseconds patience{10000};
};

// Plays a video clip into a live picture that a raw image shows, and its sound through an audio source or on its
// own. Decoding happens on a thread of the player's own; the app thread only takes finished pictures. The playback
// time moves with the engine's unscaled frame time, not with how fast pictures arrive, so a run without a window
// takes a video's true time too.
//
// A clip that cannot be decoded is logged and counts as played to its end: the end event fires, so that nothing
// waits for it forever.
class VideoPlayer final : public Component {
public:
    using Event = std::function<void(VideoPlayer&)>;

    VideoPlayer();
    explicit VideoPlayer(SharedVideoClip clip);
    ~VideoPlayer() override;

    const SharedVideoClip& clip() const { return _clip; }
    // Stops and forgets the previous clip; the new one is prepared when asked or played.
    void setClip(SharedVideoClip clip);

    // Where the pictures go; pictures are decoded only while there is one.
    const std::shared_ptr<LivePicture>& targetPicture() const { return _picture; }
    void setTargetPicture(std::shared_ptr<LivePicture> picture) { _picture = std::move(picture); }

    bool isLooping = false;
    // Holds the time at 0 until the first picture is there.
    bool waitForFirstFrame = true;
    // When false, the time waits for late pictures rather than skipping them.
    bool skipOnDrop = true;
    // Taken when the clip is prepared.
    VideoAspectRatio aspectRatio = VideoAspectRatio::Stretch;
    PixelSize renderSize;  // empty: the video's own size
    VideoAudioOutput audioOutputMode = VideoAudioOutput::Direct;
    bool audioTrackEnabled = true;
    Ref<AudioSource> targetAudioSource;
    float directAudioVolume = 1;

    // Fired on the app thread during the frame's media step.
    std::vector<Event> prepareCompleted;
    // The end of the clip, looping or not, and the end of a clip that cannot be played.
    std::vector<Event> loopPointReached;
    std::vector<std::function<void(VideoPlayer&, const std::string&)>> errorReceived;

    // Opens the clip and reads its facts and first picture in the background.
    void Prepare();
    // Starts or resumes; after the end it starts over.
    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();

    bool isPrepared() const { return _prepared; }
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    // Seconds into the clip. It stays at the length once a clip that does not loop has ended.
    double time() const { return _time; }
    void setTime(double seconds);
    // The picture shown at the current time; 0 until the clip is prepared.
    std::int64_t frame() const;
    void setFrame(std::int64_t frame);
    // 0 until prepared.
    double length() const { return _length; }
    double frameRate() const { return _frameRate; }
    std::int64_t frameCount() const { return _frameCount; }
    PixelSize size() const { return _size; }

protected:
    void Animate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused, Ended };

    void takeReport();
    void fail(const std::string& error);
    bool lockstep() const;
    bool wantPictures() const;
    AudioMixer::ChannelHandle soundChannel();
    void syncSound();
    void stopSound();
    void fire(std::vector<Event>& event);

    SharedVideoClip _clip;
    std::shared_ptr<LivePicture> _picture;
    std::unique_ptr<VideoDecoder> _decoder;

    State _state = State::Stopped;
    bool _opened = false;  // the decoder has this clip
    bool _prepared = false;
    bool _failed = false;
    bool _endPending = false;
    bool _announcePrepared = false;
    std::optional<std::string> _errorToAnnounce;
    double _time = 0;
    std::int64_t _clockFrame = -1;  // the frame since whose end the time runs
    double _requested = -1;         // the time whose picture was last asked for
    double _pictureTime = -1;
    std::int64_t _pendingFrame = -1;

    double _length = 0;
    double _frameRate = 0;
    std::int64_t _frameCount = 0;
    PixelSize _size;

    SharedAudioClip _sound;
    std::shared_ptr<AudioMixer> _mixer;
    AudioMixer::ChannelHandle _directChannel;
    AudioMixer::ChannelHandle _voiceChannel;  // where the sound voice plays
    AudioMixer::VoiceId _voice = 0;
};

}  // namespace engine
