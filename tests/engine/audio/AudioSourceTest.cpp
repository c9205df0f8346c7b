/*
 * Checks what audio sources put out by running a real engine without a sound device and reading
 * back the recorded samples. A test gives a source a clip, plays it, steps frames of 1/30 second,
 * then reads the source's own output or the final mix. Clips of one constant value make the
 * expected levels plain arithmetic. The last two tests leave the engine out and drive a mixer
 * directly, once by mixing blocks and once by moving its clock.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Wave.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// A clip whose every sample has one value, so that mixed levels can be read off exactly.
SharedAudioClip steady(float value, double seconds, int channels = 1) {
    // The length is cut to whole frames before it is multiplied by the channels, so the
    // interleaved data never ends in the middle of a frame. Five seconds in stereo give 240000
    // frames and 480000 samples.
    auto count = static_cast<std::size_t>(seconds * AudioClip::kSampleRate) * channels;
    return std::make_shared<AudioClip>("steady", std::vector<float>(count, value), channels);
}

// The list must not be empty, since the sum is divided by its size.
float meanAbs(const std::vector<float>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f, [](float a, float s) { return a + std::fabs(s); }) /
           static_cast<float>(samples.size());
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        // Each source sits on an object of its own, so tests can find it by name and switch it off
        // separately.
        engine.scenes().define("Main", [](Scene& scene) {
            scene.root().addChild("Sound").add<AudioSource>();
            scene.root().addChild("Voice").add<AudioSource>();
            scene.root().addChild("Effects").add<AudioSource>();
        });
        engine.scenes().load("Main");
        frames(1);
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    // One step is 1600 sample frames at 48000 a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    AudioSource& source(const char* name) { return *engine.scenes().find(name)->get<AudioSource>(); }
    // The buffer starts at -1, a value no test expects, so samples that GetOutputData failed to
    // write would not pass for silence.
    std::vector<float> recent(const AudioSource& s, int count = 2400, int channel = 0) {
        std::vector<float> out(count, -1.f);
        s.GetOutputData(out.data(), count, channel);
        return out;
    }
    std::vector<float> master(int count = 1024, int channel = 0) {
        std::vector<float> out(count, -1.f);
        AudioMixer::of(engine)->outputData(out.data(), count, channel);
        return out;
    }

    Engine engine;
};

TEST_F(AudioSourceTest, SourcesMixAtTheirVolumesAndNothingClips) {
    auto& music = source("Sound");
    auto& voice = source("Voice");
    music.setClip(steady(0.2f, 5));
    music.Play();
    voice.setClip(steady(0.3f, 5, 2));
    voice.setVolume(0.5f);
    voice.Play();
    // Three frames give 4800 samples, more than the 2400 read back, so the window is full of
    // sound. The voice gives 0.3 × 0.5 = 0.15, and with the music the mix is 0.35.
    frames(3);
    EXPECT_FALSE(AudioMixer::of(engine)->hasDevice());
    for (int channel : {0, 1}) {
        for (float s : recent(music, 2400, channel)) ASSERT_FLOAT_EQ(s, 0.2f);
        for (float s : recent(voice, 2400, channel)) ASSERT_FLOAT_EQ(s, 0.15f);
        for (float s : master(2400, channel)) ASSERT_NEAR(s, 0.35f, 1e-6);
    }

    // A louder sum bends below full scale instead of clipping, and stays in order.
    auto& effects = source("Effects");
    // The plain sum is now 0.2 + 0.3 + 0.9 = 1.4, well over full scale.
    effects.setClip(steady(0.9f, 5));
    effects.Play();
    voice.setVolume(1);
    // Two frames give 3200 samples and only the last 1024 are read, which keeps the moment of the
    // volume change out of the window.
    frames(2);
    auto loud = master(1024);
    for (float s : loud) {
        ASSERT_LT(s, 1.f);
        ASSERT_GT(s, 0.95f);
    }

    // A muted source is silent but goes on playing.
    effects.setMute(true);
    voice.Stop();
    frames(2);
    EXPECT_TRUE(effects.isPlaying());
    for (float s : master(1024)) ASSERT_NEAR(s, 0.2f, 1e-6);
}

TEST_F(AudioSourceTest, ClipsTakeTheirTrueTimeInFrames) {
    auto& music = source("Sound");
    music.setClip(steady(0.1f, 2));
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    frames(30);
    EXPECT_NEAR(music.time(), 1.0, 1e-3);
    // The clip lasts 60 frames. After 59 it must still be playing, and the next one ends it and
    // puts its time back to 0.
    frames(29);
    EXPECT_TRUE(music.isPlaying());
    frames(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.time(), 0);

    // A looping clip goes round; pausing holds its place.
    music.setLoop(true);
    music.Play();
    // 75 frames are 2.5 seconds, one full round of the 2 second clip and 0.5 into the next.
    frames(75);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5, 1e-3);
    music.Pause();
    frames(10);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5, 1e-3);
    music.UnPause();
    frames(3);
    EXPECT_NEAR(music.time(), 0.6, 1e-3);

    // One-shots overlap and keep the source playing until the last one ends.
    auto& effects = source("Effects");
    effects.PlayOneShot(steady(0.1f, 0.5));
    // The first sound ends at frame 15. The second starts at frame 6 and ends at 21, so the source
    // still plays after 6 + 9 frames and is done six later.
    frames(6);
    effects.PlayOneShot(steady(0.1f, 0.5));
    frames(9);
    EXPECT_TRUE(effects.isPlaying());
    frames(6);
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioSourceTest, OutputDataFollowsWhatPlays) {
    auto& voice = source("Voice");
    voice.setVolume(0.4f);
    EXPECT_EQ(meanAbs(recent(voice)), 0);
    voice.setClip(AudioClip::decode("line", test::sineWave(1, 300)));
    voice.Play();
    // 2400 samples hold 15 whole periods of 300 Hz, so the average does not depend on where the
    // window starts.
    frames(3);
    // A sine of amplitude 0.5 at volume 0.4 averages 0.2 × 2/π.
    EXPECT_NEAR(meanAbs(recent(voice)), 0.2f * 2 / M_PI, 0.005);
    auto right = recent(voice, 2400, 1);
    EXPECT_GT(meanAbs(right), 0.1f);
    voice.Stop();
    // Stop empties the source's output at once, before a frame passes. The frames after it show
    // that nothing comes back.
    EXPECT_EQ(meanAbs(recent(voice)), 0);
    frames(2);
    EXPECT_EQ(meanAbs(recent(voice)), 0);
    // The outputs are stereo, so channel 2 does not exist. It must read as zeros and not leave the
    // buffer untouched.
    EXPECT_EQ(meanAbs(recent(voice, 100, 2)), 0);

    // Turning its object off stops it too.
    voice.Play();
    frames(1);
    EXPECT_TRUE(voice.isPlaying());
    voice.object().setActive(false);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(meanAbs(recent(voice)), 0);
}

// The record of the mix keeps exactly the latest frames, in blocks of any size, across the ring's end and past its
// length in one block.
TEST(AudioMixer, OutputDataIsTheTailOfEverythingMixed) {
    AudioMixer mixer({.useDevice = false});
    auto channel = mixer.openChannel();
    // 4801 stereo frames do not line up with the block sizes below, so the loop point falls inside
    // blocks.
    std::vector<float> wave(2 * 4801);
    // The uneven values make a record that is shifted by even one sample differ from the expected
    // one.
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.3f * std::sin(0.001f * static_cast<float>(i * i % 7919));
    mixer.startVoice(channel, std::make_shared<AudioClip>("wave", wave, 2), {.loop = true});
    std::vector<float> everything;  // the left channel of every block
    for (int frames : {100, 1000, 7000, 3333, 9000, 250, 8192}) {
        std::vector<float> out(2 * frames);
        mixer.mix(out.data(), frames);
        for (int i = 0; i < frames; ++i) everything.push_back(out[i * 2]);
        std::vector<float> seen(AudioMixer::kHistoryFrames);
        mixer.outputData(seen.data(), static_cast<int>(seen.size()), 0);
        // Until enough has been mixed, the older end of the record stays zero and the sound sits
        // at the back.
        std::vector<float> expected(AudioMixer::kHistoryFrames, 0.f);
        std::size_t have = std::min(everything.size(), expected.size());
        std::copy(everything.end() - static_cast<std::ptrdiff_t>(have), everything.end(), expected.end() - have);
        EXPECT_EQ(seen, expected) << "after a block of " << frames;
    }
}

TEST(AudioMixer, DummyDriverFallsBackToTheFrameClock) {
    // SDL reads this variable when it picks an audio driver, so it is set before the mixer is
    // built. It stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer({.useDevice = true});
    EXPECT_FALSE(mixer.hasDevice());
    // The first call only fixes the starting point, so moving from 10 to 10.5 leaves the clock at
    // 0.5.
    mixer.advanceTo(10);
    mixer.advanceTo(10.5);
    EXPECT_DOUBLE_EQ(mixer.clock(), 0.5);
}

}  // namespace
}  // namespace engine
