#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EncodedSound.h"
#include "engine/audio/Wave.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

float peak(const AudioClip& clip) {
    float top = 0;
    for (float s : clip.samples()) top = std::max(top, std::fabs(s));
    return top;
}

int crossingsPerSecond(const AudioClip& clip) {
    int crossings = 0;
    const auto& s = clip.samples();
    int c = clip.channels();
    for (std::size_t i = c; i < s.size(); i += c)
        if ((s[i - c] < 0) != (s[i] < 0)) ++crossings;
    return static_cast<int>(crossings / clip.length());
}

TEST(AudioClip, DecodesWaveAtTheMixerRate) {
    struct Case {
        int rate;
        int channels;
    };
    for (auto [rate, channels] : {Case{48000, 1}, Case{44100, 2}, Case{22050, 1}}) {
        SCOPED_TRACE(rate);
        auto bytes = test::sineWave(1.5, 440, rate, channels, 0.5);
        auto clip = AudioClip::decode("tone", bytes);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->frequency(), 48000);
        EXPECT_NEAR(clip->length(), 1.5, 0.01);
        EXPECT_NEAR(peak(*clip), 0.5f, 0.02f);
        // The tone survives resampling: a 440 Hz sine crosses zero 880 times a second.
        EXPECT_NEAR(crossingsPerSecond(*clip), 880, 10);
    }
}

TEST(AudioClip, DecodesTheCompressedFormatsOfBundles) {
    struct Case {
        const char* container;
        const char* encoder;
    };
    for (auto [container, encoder] :
         {Case{"ogg", "libvorbis"}, Case{"ogg", "libopus"}, Case{"flac", "flac"}, Case{"mp3", "libmp3lame"}}) {
        SCOPED_TRACE(encoder);
        auto bytes = test::encodedTone(container, encoder, 1.0);
        ASSERT_FALSE(bytes.empty()) << "this FFmpeg cannot encode it";
        auto clip = AudioClip::decode("tone", bytes);
        EXPECT_EQ(clip->channels(), 1);
        // Encoders add a little silence at the start or pad the last block.
        EXPECT_NEAR(clip->length(), 1.0, 0.06);
        EXPECT_NEAR(peak(*clip), 0.5f, 0.08f);
        EXPECT_NEAR(crossingsPerSecond(*clip), 880, 60);
    }
}

TEST(AudioClip, AShortSoundIsDecodedWhenFirstAskedForWithTheSamplesOfADecodingAtOnce) {
    auto bytes = test::sineWave(1.5, 440, 44100, 2, 0.5);
    auto clip = AudioClip::decode("voice_01", bytes);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->streamed());
    EXPECT_EQ(clip->channels(), 2);
    // Until then it holds its file, not 1.5 s of float samples.
    EXPECT_LE(clip->bytes(), bytes.size());

    std::string error;
    auto atOnce = decodeSoundTrack(
        {.name = "voice_01", .bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end())},
        error);
    ASSERT_TRUE(atOnce) << error;
    // Asked from two threads at the same moment, it is decoded once and both see all of it.
    std::size_t seenByOther = 0;
    std::thread other([&] { seenByOther = clip->samples().size(); });
    std::size_t frames = clip->frames();
    other.join();
    EXPECT_EQ(frames, atOnce->frames());
    EXPECT_EQ(seenByOther, atOnce->samples().size());
    EXPECT_EQ(clip->samples(), atOnce->samples());
    EXPECT_EQ(clip->bytes(), clip->samples().capacity() * sizeof(float));

    // Started in a mixer, a clip is decoded by the thread that starts it, not later in the mix.
    auto effect = AudioClip::decode("effect", test::sineWave(0.5, 440));
    std::size_t encoded = effect->bytes();
    AudioMixer mixer({.useDevice = false});
    auto channel = mixer.openChannel();
    EXPECT_NE(mixer.startVoice(channel, effect, {}), 0u);
    EXPECT_GT(effect->bytes(), encoded);
}

// Played while a device plays, a clip is read and decoded on a worker; what it then holds is what decoding it on the
// spot gives, a clip let go of before its turn costs nothing, and a broken one is reported as before.
TEST(AudioClip, DecodedOnAWorkerAClipHoldsWhatDecodingItOnTheSpotGives) {
    Log::resetErrorCount();
    std::vector<std::uint8_t> broken(4000);
    for (std::size_t i = 0; i < broken.size(); ++i) broken[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    const std::pair<const char*, std::vector<std::uint8_t>> sounds[] = {
        {"voice", test::encodedTone("ogg", "libopus", 1.2)},
        {"wave", test::sineWave(1.5, 440, 44100, 2)},
        {"music", test::encodedTone("ogg", "libopus", 21)},
        {"broken", broken},
    };
    for (const auto& [name, bytes] : sounds) {
        SCOPED_TRACE(name);
        auto here = AudioClip::decode(name, bytes);
        AudioClip::decodeOnWorkers(true);
        auto there = AudioClip::decode(name, bytes);
        AudioClip::prepare(there);
        if (bytes != broken) {
            auto dropped = AudioClip::decode(name, bytes);
            AudioClip::prepare(dropped);
        }
        AudioClip::decodeOnWorkers(false);
        EXPECT_EQ(there->name(), name);
        EXPECT_EQ(there->streamed(), here->streamed());
        EXPECT_TRUE(there->ready());
        EXPECT_EQ(there->channels(), here->channels());
        EXPECT_EQ(there->frames(), here->frames());
        EXPECT_EQ(there->knownFrames(), here->knownFrames());
        EXPECT_EQ(there->samples(), here->samples());
    }
    EXPECT_EQ(Log::errorCount(), 2);
    Log::resetErrorCount();
}

TEST(AudioClip, BrokenBytesGiveAnEmptyClipAndAnError) {
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto wave = test::sineWave(0.5, 440);
    std::vector<std::uint8_t> garbage(4000);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    std::vector<std::uint8_t> header(wave.begin(), wave.begin() + 30);
    for (const auto& bytes : {garbage, header, std::vector<std::uint8_t>{}}) {
        auto clip = AudioClip::decode("voice_01", bytes);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->empty());
        EXPECT_EQ(clip->length(), 0);
        EXPECT_EQ(clip->name(), "voice_01");
    }
    auto missing = AudioClip::load("/nonexistent/folder/music.ogg");
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(missing->name(), "music");
    Log::setSink(previous);
    EXPECT_EQ(Log::errorCount(), 4);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("voice_01"), std::string::npos);
    Log::resetErrorCount();
}

}  // namespace
}  // namespace engine
