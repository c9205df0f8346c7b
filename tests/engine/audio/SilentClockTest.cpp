/*
 * Compares two ways of moving a mixer without a device: mixing every block, and letting a clock
 * pass that makes sound only when somebody reads it. MixerPair sends the same calls to both mixers
 * and moves them by the same number of sample frames. After each step the voices must agree
 * exactly, and on some steps the recorded output must too. A second test covers what the clock
 * depends on, namely when a clip knows its length before it is decoded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EncodedSound.h"
#include "engine/audio/Wave.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMixRate = AudioClip::kSampleRate;
constexpr double kFrameTime = 1.0 / 30;

// Two sines of unrelated speed are multiplied, so a voice at a wrong position gives different
// samples. The index counts interleaved samples, so the two sides of a stereo clip differ as well.
SharedAudioClip clipOfWave(const std::string& name, double seconds, int channels) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kMixRate) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.4f * std::sin(0.0123f * static_cast<float>(i)) * std::cos(0.0007f * static_cast<float>(i));
    return std::make_shared<AudioClip>(name, std::move(samples), channels);
}

// Two mixers without a device given the same calls: one mixes every block as a device would, the other is moved on
// by the silent clock as the engine's frames pass.
struct MixerPair {
    AudioMixer mixed{{.useDevice = false}};
    AudioMixer clocked{{.useDevice = false}};
    std::vector<AudioMixer::ChannelHandle> mixedChannels, clockedChannels;
    std::vector<AudioMixer::VoiceId> voices;  // the same numbers on both
    int frame = 0;

    // The first advanceTo only sets the origin. Without it the first pass would fix the starting
    // point and move nothing. The other mixer moves only by what is mixed.
    MixerPair() { clocked.advanceTo(0); }

    // Channels open in the same order on both mixers, so one index names the matching pair.
    void open(int count) {
        for (int i = 0; i < count; ++i) {
            mixedChannels.push_back(mixed.openChannel());
            clockedChannels.push_back(clocked.openChannel());
        }
    }
    // Calls `change` on both, channel by channel.
    void both(int channel, const std::function<void(AudioMixer&, const AudioMixer::ChannelHandle&)>& change) {
        change(mixed, mixedChannels.at(channel));
        change(clocked, clockedChannels.at(channel));
    }
    // Both mixers must give the voice the same number, because later calls use one number for
    // both. A mismatch leaves this method before the voice is recorded, and the test loop then
    // stops on the fatal failure.
    void start(int channel, SharedAudioClip clip, AudioMixer::VoiceStart start) {
        auto a = mixed.startVoice(mixedChannels.at(channel), clip, start);
        auto b = clocked.startVoice(clockedChannels.at(channel), clip, start);
        ASSERT_EQ(a, b);
        voices.push_back(a);
    }
    void pass() {
        double before = clocked.clock();
        // The target time comes from the frame count and not from adding up steps, so rounding
        // errors do not pile up.
        clocked.advanceTo(++frame * kFrameTime);
        // The other mixer mixes exactly as many sample frames as the clock moved, 1600 for a step
        // of 1/30 second. Rounding removes the small error of the subtraction.
        auto frames = static_cast<int>(std::llround((clocked.clock() - before) * kMixRate));
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixed.mix(out.data(), frames);
    }
    // A null channel stands for the final mix. `side` is 0 for left and 1 for right.
    std::vector<float> output(const AudioMixer& mixer, const AudioMixer::ChannelHandle* channel, int side) const {
        std::vector<float> out(AudioMixer::kHistoryFrames);
        if (channel)
            mixer.channelOutput(*channel, out.data(), static_cast<int>(out.size()), side);
        else
            mixer.outputData(out.data(), static_cast<int>(out.size()), side);
        return out;
    }
    // Every voice where it is, and what the channels and the final mix put out lately, sample for sample.
    void expectSame(bool records) const {
        // Each voice is asked for on every channel, so the mixers must also agree about channels
        // it was not started on. Positions are compared for equality, with no tolerance.
        for (std::size_t c = 0; c < mixedChannels.size(); ++c)
            for (auto voice : voices) {
                auto a = mixed.voiceState(mixedChannels[c], voice);
                auto b = clocked.voiceState(clockedChannels[c], voice);
                ASSERT_EQ(a.exists, b.exists) << "voice " << voice << " at frame " << frame;
                ASSERT_EQ(a.position, b.position) << "voice " << voice << " at frame " << frame;
                ASSERT_EQ(a.paused, b.paused);
            }
        // Reading the output is what makes the silent clock produce its sound. Leaving it out on
        // most frames lets unread time build up, which is the case under test.
        if (!records) return;
        for (int side : {0, 1}) {
            for (std::size_t c = 0; c < mixedChannels.size(); ++c)
                ASSERT_EQ(output(mixed, &mixedChannels[c], side), output(clocked, &clockedChannels[c], side))
                    << "channel " << c << " at frame " << frame;
            ASSERT_EQ(output(mixed, nullptr, side), output(clocked, nullptr, side)) << "the mix at frame " << frame;
        }
    }
};

// `play` is called once for each frame, counting from 0, and picks its changes by that number.
struct ClockCase {
    const char* what;
    int channels;
    int frames;
    // Changes made before frame `frame` passes.
    std::function<void(MixerPair&, int frame)> play;
};

// The silent clock makes no sound until it is read, yet every voice ends, loops and moves as when each block is
// mixed, and what a reader sees, whenever it reads, is what the mix would have been.
TEST(SilentClock, MovesVoicesAndMakesTheSoundThatIsReadAsMixingEveryBlockWould) {
    Log::resetErrorCount();
    auto once = clipOfWave("once", 1.3, 2);
    auto loop = clipOfWave("loop", 0.71, 1);
    auto music = AudioClip::decode("music", test::encodedTone("ogg", "libopus", 20.5));
    auto wav = AudioClip::decode("wav", test::sineWave(20.5, 330));
    auto line = AudioClip::decode("line", test::encodedTone("ogg", "libopus", 1.2));
    // The cases below rely on both kinds of clip, so the test stops if the long ones are not
    // streamed or the short one is.
    ASSERT_TRUE(music->streamed() && wav->streamed() && !line->streamed());

    const ClockCase cases[] = {
        {"whole clips, once and looping, at two pitches", 2, 90,
         [&](MixerPair& p, int f) {
             // The first clip lasts 1.3 seconds, or 39 frames, so it has ended before the one-shot
             // starts on the same channel at frame 41. At pitch 1.37 the 0.71 second loop comes
             // round about every 0.52 seconds, several times within the case.
             if (f == 0) p.start(0, once, {});
             if (f == 0) p.both(1, [](AudioMixer& m, auto& c) { m.setPitch(c, 1.37f); });
             if (f == 3) p.start(1, loop, {.offset = 0.25, .loop = true, .gain = 0.7f});
             if (f == 41) p.start(0, line, {.oneShot = true});
         }},
        {"volume, mute, pause, seek and gain, which glide across a block", 1, 60,
         [&](MixerPair& p, int f) {
             if (f == 0) p.start(0, loop, {.loop = true});
             // Read after the start at frame 0, so the voice is already in the list. The 0 only
             // covers a start that failed.
             auto id = p.voices.empty() ? 0 : p.voices.front();
             // The changes fall on different frames, so a mismatch points to the one made just
             // before it.
             if (f == 5) p.both(0, [](AudioMixer& m, auto& c) { m.setVolume(c, 0.3f); });
             if (f == 10) p.both(0, [](AudioMixer& m, auto& c) { m.setMute(c, true); });
             if (f == 14) p.both(0, [](AudioMixer& m, auto& c) { m.setMute(c, false); });
             if (f == 18) p.both(0, [&](AudioMixer& m, auto& c) { m.pauseVoice(c, id, true); });
             if (f == 22) p.both(0, [&](AudioMixer& m, auto& c) { m.pauseVoice(c, id, false); });
             if (f == 25) p.both(0, [&](AudioMixer& m, auto& c) { m.seekVoice(c, id, 0.123); });
             if (f == 27) p.both(0, [&](AudioMixer& m, auto& c) { m.setVoiceGain(c, id, 0.5f); });
             if (f == 33) p.both(0, [](AudioMixer& m, auto& c) { m.setPitch(c, 0.8f); });
             if (f == 40) p.both(0, [&](AudioMixer& m, auto& c) { m.stopVoice(c, id); });
             if (f == 44) p.both(0, [](AudioMixer& m, auto& c) { m.clearOutput(c); });
         }},
        {"streamed music, ending and looping at its true end", 2, 150,
         [&](MixerPair& p, int f) {
             // From 17.5 about 3 seconds remain. One second passes at normal pitch and the other
             // two at 1.25 take 1.6 seconds, so the loop comes round near frame 78 of 150. The
             // second voice has about 1.5 seconds left and ends near frame 45.
             if (f == 0) p.start(0, music, {.offset = 17.5, .loop = true});
             if (f == 0) p.start(1, music, {.offset = 19});
             if (f == 30) p.both(0, [](AudioMixer& m, auto& c) { m.setPitch(c, 1.25f); });
         }},
        {"a streamed sound whose end only decoding tells", 1, 100,
         [&](MixerPair& p, int f) {
             // The looping voice has 1.6 seconds left and comes round after about 48 frames. The
             // other starts at frame 2 with one second left and ends near frame 32, so both reach
             // the end of the sound within the case.
             if (f == 0) p.start(0, wav, {.offset = 18.9, .loop = true});
             if (f == 2) p.start(0, wav, {.offset = 19.5});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MixerPair pair;
        pair.open(c.channels);
        for (int f = 0; f < c.frames; ++f) {
            // Changes come before the step, so both mixers apply them at the start of the same
            // block.
            c.play(pair, f);
            // The output is read at frames 3, 10, 17 and so on, and at the last one. The voices
            // are compared on every frame.
            pair.pass();
            // Read now and then, as a mouth reads while a voice plays, and at the end.
            pair.expectSame(f % 7 == 3 || f + 1 == c.frames);
            // A failed ASSERT leaves only the helper it stands in, so the loop has to check for it
            // and stop.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    EXPECT_EQ(Log::errorCount(), 0);
}

// Opus in Ogg states its length to the sample, so the silent clock needs no decoding to end it; other sounds
// tell theirs only once decoded.
TEST(SilentClock, KnowsTheLengthOfOpusWithoutDecodingIt) {
    // 0.37 and 20.25 seconds do not fill a whole number of 20 ms blocks, while 2 seconds do, so
    // both a padded and an exact end are covered.
    for (double seconds : {0.37, 2.0, 20.25}) {
        auto bytes = test::encodedTone("ogg", "libopus", seconds);
        ASSERT_FALSE(bytes.empty()) << "this FFmpeg cannot encode Opus";
        auto clip = AudioClip::decode("tone", bytes);
        std::string error;
        auto decoded = decodeSoundTrack(
            {.name = "tone", .bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes)}, error);
        ASSERT_TRUE(decoded) << error;
        // Asked before the clip's samples are, since decoding would make the length known anyway.
        EXPECT_EQ(clip->knownFrames(), static_cast<std::int64_t>(decoded->frames())) << seconds << " s";
        if (!clip->streamed()) {
            EXPECT_EQ(clip->samples().size(), decoded->samples().size());
        }
    }
    // -1 means that the length is not known yet.
    EXPECT_EQ(AudioClip::decode("wav", test::sineWave(21, 440))->knownFrames(), -1);
    auto vorbis = AudioClip::decode("vorbis", test::encodedTone("ogg", "libvorbis", 1.0));
    EXPECT_EQ(vorbis->knownFrames(), -1);
    // Asking for frames() decodes the clip, and only then does knownFrames() give the count. The
    // order of these checks therefore matters. The tone is mono, so frames and samples are equal
    // in number.
    EXPECT_EQ(vorbis->frames(), vorbis->samples().size());
    EXPECT_EQ(vorbis->knownFrames(), static_cast<std::int64_t>(vorbis->frames()));
}

}  // namespace
}  // namespace engine
