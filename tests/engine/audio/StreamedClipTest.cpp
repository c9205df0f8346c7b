#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EncodedSound.h"
#include "engine/audio/Wave.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr double kSeconds = 25;  // long enough to be streamed
constexpr int kRate = AudioClip::kSampleRate;
constexpr int kWindow = 4096;

// Sample `frame` of the tone that test::sineWave writes, as the decoder reads it back.
float toneAt(std::int64_t frame) {
    double value = 0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(frame) / kRate);
    return static_cast<float>(std::lround(value * 32767)) / 32768.f;
}

// The largest difference between the mix's last kWindow frames and the tone from `firstFrame` on.
float mismatch(const AudioMixer& mixer, std::int64_t firstFrame) {
    std::vector<float> out(kWindow);
    mixer.outputData(out.data(), kWindow, 0);
    float worst = 0;
    for (int i = 0; i < kWindow; ++i) worst = std::max(worst, std::fabs(out[i] - toneAt(firstFrame + i)));
    return worst;
}

class StreamedClip : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        clip = AudioClip::decode("music", test::sineWave(kSeconds, 440));
        mixer.advanceTo(0);
        channel = mixer.openChannel();
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    // Mixes up to `seconds` and returns the clip frame that the last window starts at, for a clip started at 0.
    std::int64_t mixTo(double seconds) {
        mixer.advanceTo(seconds);
        return static_cast<std::int64_t>(std::llround(seconds * kRate)) - kWindow;
    }

    SharedAudioClip clip;
    AudioMixer mixer{{.useDevice = false}};
    AudioMixer::ChannelHandle channel;
};

TEST_F(StreamedClip, LongSoundsKeepTheirBytesAndPlayEverySampleInOrder) {
    ASSERT_TRUE(clip->streamed());
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_NEAR(clip->length(), kSeconds, 0.01);
    // The 16-bit file, not twice as much in floats.
    EXPECT_LT(clip->bytes(), static_cast<std::size_t>(kSeconds * kRate * 2.1));

    auto voice = mixer.startVoice(channel, clip, {});
    for (double at : {1.0, 7.3, 24.5}) {
        SCOPED_TRACE(at);
        EXPECT_LT(mismatch(mixer, mixTo(at)), 1e-4f);
    }
    mixer.advanceTo(kSeconds + 0.1);
    EXPECT_FALSE(mixer.voiceState(channel, voice).exists);
}

TEST_F(StreamedClip, LoopsAndSeeksDecodeAgainFromTheStart) {
    auto voice = mixer.startVoice(channel, clip, {.loop = true});
    const auto length = static_cast<std::int64_t>(kSeconds * kRate);
    // Over the seam, and well into the second time round.
    EXPECT_LT(mismatch(mixer, mixTo(kSeconds + 0.05) - length), 1e-4f);
    EXPECT_LT(mismatch(mixer, mixTo(kSeconds + 6) - length), 1e-4f);
    EXPECT_TRUE(mixer.voiceState(channel, voice).exists);

    // Back to 2 s into the clip: the mix runs on from there.
    mixer.seekVoice(channel, voice, 2.0);
    std::int64_t mixed = static_cast<std::int64_t>((kSeconds + 6) * kRate);
    mixer.advanceTo(kSeconds + 7);
    std::int64_t since = static_cast<std::int64_t>((kSeconds + 7) * kRate) - mixed;
    EXPECT_LT(mismatch(mixer, 2 * kRate + since - kWindow), 1e-4f);
}

TEST_F(StreamedClip, AStartPartwayIsDecodedBeforeTheMixNeedsIt) {
    mixer.startVoice(channel, clip, {.offset = 12});
    EXPECT_LT(mismatch(mixer, mixTo(0.5) + 12 * kRate), 1e-4f);
}

TEST(StreamedMusic, CompressedMusicHoldsOnlyItsFile) {
    auto bytes = test::encodedTone("ogg", "libopus", kSeconds);
    ASSERT_FALSE(bytes.empty()) << "this FFmpeg cannot encode it";
    auto clip = AudioClip::decode("bgm", bytes);
    ASSERT_TRUE(clip->streamed());
    EXPECT_LT(clip->bytes(), bytes.size() * 2);
    EXPECT_NEAR(clip->length(), kSeconds, 0.1);

    AudioMixer mixer({.useDevice = false});
    mixer.advanceTo(0);
    auto channel = mixer.openChannel();
    mixer.startVoice(channel, clip, {});
    mixer.advanceTo(20);
    std::vector<float> out(kWindow);
    mixer.outputData(out.data(), kWindow, 1);
    float top = 0;
    for (float s : out) top = std::max(top, std::fabs(s));
    EXPECT_NEAR(top, 0.5f, 0.08f);
}

}  // namespace
}  // namespace engine
