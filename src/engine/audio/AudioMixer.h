#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Engine;

// Sound output: every playing voice is mixed into one stereo stream at 48 kHz with a soft limit, so that nothing
// clips. With an audio device, the device's thread pulls the mix and its clock is the sound's clock. Without one
// (none present, SDL's dummy driver, or a run without a window) the mix goes nowhere, but it is still kept in step
// with the engine's frames, so a three-second clip ends after three seconds of frame time, and a source's recent
// output is there to read. Since nobody hears it, only the voices' positions move on; the sound itself is made when
// something reads it, and then only the latest stretch that a reader can see, sample for sample as it would have
// been mixed. So a piece of music that nobody reads is never decoded.
//
// Sources play on channels: a channel has a volume, a mute switch and a record of what it put out lately, and holds
// voices (a clip, a position, a loop flag and a gain). Audio sources and video players use them; app code
// uses the sources.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;
    static constexpr int kHistoryFrames = 8192;

    struct Options {
        bool useDevice = true;  // false for a run without a window
        int bufferFrames = 1024;
    };

    struct Channel;
    using ChannelHandle = std::shared_ptr<Channel>;
    using VoiceId = std::uint64_t;

    struct VoiceStart {
        double offset = 0;  // seconds into the clip
        bool loop = false;
        float gain = 1;
        bool paused = false;
        // Ends by itself and is not reported as the channel's main voice.
        bool oneShot = false;
    };
    struct VoiceState {
        bool exists = false;  // false once it ended or was stopped
        bool paused = false;
        double position = 0;  // seconds into the clip
    };

    AudioMixer() : AudioMixer(Options{}) {}
    explicit AudioMixer(Options options);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The engine's mixer; a silent one is provided on first need when the app has provided none. Holders keep it
    // alive, so that it outlives the sources that the engine destroys last.
    static std::shared_ptr<AudioMixer> of(Engine& engine);

    bool hasDevice() const { return _device != 0; }
    // Seconds of sound mixed so far.
    double clock() const;
    // Without a device, mixes what was due up to this unscaled engine time; with one, does nothing. Every change to a
    // voice calls it first, so a change made in a frame takes effect from that frame's time.
    void advanceTo(double unscaledTime);

    void setMasterVolume(float volume);
    float masterVolume() const;
    // The latest `count` samples of the final mix on channel 0 (left) or 1 (right), oldest first; zeros where there
    // are none.
    void outputData(float* samples, int count, int channel) const;

    ChannelHandle openChannel();
    // Stops its voices; the handle stays harmless to use.
    void closeChannel(const ChannelHandle& channel);
    void setVolume(const ChannelHandle& channel, float volume);
    void setMute(const ChannelHandle& channel, bool mute);
    // The latest `count` samples that this channel put out, after its volume, as `outputData`.
    void channelOutput(const ChannelHandle& channel, float* samples, int count, int outputChannel) const;
    // Forgets what the channel put out, as when its source stops.
    void clearOutput(const ChannelHandle& channel);

    VoiceId startVoice(const ChannelHandle& channel, SharedAudioClip clip, VoiceStart start);
    void stopVoice(const ChannelHandle& channel, VoiceId voice);
    // Stops every voice of the channel, or only the one-shots.
    void stopVoices(const ChannelHandle& channel, bool oneShotsOnly = false);
    void pauseVoice(const ChannelHandle& channel, VoiceId voice, bool paused);
    void seekVoice(const ChannelHandle& channel, VoiceId voice, double seconds);
    void setVoiceGain(const ChannelHandle& channel, VoiceId voice, float gain);
    void setVoiceLoop(const ChannelHandle& channel, VoiceId voice, bool loop);
    // Speeds every voice of the channel up or down, and its pitch with it; 1 plays as recorded.
    void setPitch(const ChannelHandle& channel, float pitch);
    VoiceState voiceState(const ChannelHandle& channel, VoiceId voice) const;
    // How many of its one-shots still play.
    int oneShotsPlaying(const ChannelHandle& channel) const;

    // Mixes `frames` stereo frames into `out`; the device's thread calls it.
    void mix(float* out, int frames);

private:
    struct Block;

    void openDevice(const Options& options);
    void mixLocked(float* out, int frames);
    // The silent clock's block: moves the voices on and notes what they would have put out.
    void skipLocked(int frames);
    // Makes the sound of the blocks noted since a channel's, or the final mix's, record was last brought up to date.
    void catchUp(Channel& channel) const;
    void catchUpMix() const;
    // One channel's sound in a passed block, gain ramp included, into `out`; `forMix` picks the decoders of its
    // streamed voices that the final mix uses.
    static void renderPart(const Block& block, std::size_t part, bool forMix, std::vector<float>& out);

    mutable std::mutex _mutex;
    std::uint32_t _device = 0;
    std::vector<ChannelHandle> _channels;
    std::vector<float> _scratch;          // the silent clock's output
    mutable std::vector<float> _block;    // one channel's share of a block
    mutable std::vector<float> _late;     // a passed block's final mix
    mutable std::vector<float> _history;  // kHistoryFrames stereo frames, a ring
    mutable std::size_t _historyEnd = 0;
    // Blocks that the silent clock passed without making their sound, the latest kHistoryFrames frames' worth.
    std::vector<Block> _skipped;
    std::int64_t _skippedFrames = 0;
    std::uint64_t _nextBlock = 0;        // the number of the next block
    mutable std::uint64_t _mixedTo = 0;  // the first block not yet in `_history`
    std::int64_t _mixedFrames = 0;
    float _master = 1;
    VoiceId _nextVoice = 1;
    // In frames of the mix: the longest that a voice waited for its clip's decoding, and the longest logged.
    std::int64_t _longestWait = 0, _reportedWait = 0;
    SharedAudioClip _longestWaitFor;
    bool _timeStarted = false;
    double _timeBase = 0;
};

}  // namespace engine
