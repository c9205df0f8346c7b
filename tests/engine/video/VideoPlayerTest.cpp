/*
 * Plays small generated clips through a real engine, stepped by hand at 30 frames a second, and
 * checks time, picture, sound and callbacks. The clips carry their picture number as a grey level,
 * so a test can read back from the pixels which picture is up. A clip made by makeClip is set on
 * the player, which delivers into the shared LivePicture, and shown() fetches the result for
 * frameShown. The default clip has 10 pictures a second, so each stays up for three engine frames.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/video/TestVideo.h"

namespace engine {
namespace {

// The frame index whose grey level is nearest to the left half of a picture.
int frameShown(const Bitmap& bitmap) {
    // An eighth of the way across lies well inside the grey half, also when the sides have been
    // cut off a little. Red alone will do, as grey has equal channels.
    std::uint32_t pixel = bitmap.row(bitmap.size.height / 2)[bitmap.size.width / 8];
    double red = (pixel >> 16) & 0xff;
    int best = -1;
    double distance = 1e9;
    for (int k = 0; k < 40; ++k) {
        // Turns the video's brightness range, which starts at 16, into 0 to 255. Picture 10 has
        // level 130 and so 1.164 * 114 = 132.7. Neighbours lie 11.6 apart, which leaves room for
        // coding losses. From picture 21 on the clamp gives 255 for all, so they can no longer be
        // told apart.
        double expected = std::clamp(1.164 * (test::brightness(k) - 16), 0.0, 255.0);
        if (std::fabs(expected - red) < distance) distance = std::fabs(expected - red), best = k;
    }
    return best;
}

// Holds a scene with one player and one audio source. A test that expects errors must reset the
// log's count itself, since TearDown demands zero.
class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        engine.scenes().define("Main", [](Scene& scene) {
            scene.root().addChild("Video Player").add<VideoPlayer>();
            scene.root().addChild("Sound").add<AudioSource>();
        });
        engine.scenes().load("Main");
        frames(1);
    }
    void TearDown() override {
        EXPECT_EQ(Log::errorCount(), 0);
        for (auto& file : _files) std::remove(file.c_str());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    VideoPlayer& player() { return *engine.scenes().find("Video Player")->get<VideoPlayer>(); }
    AudioSource& sound() { return *engine.scenes().find("Sound")->get<AudioSource>(); }
    // Returns null when the clip cannot be written. Every clip of a process uses the same path, so
    // a new one overwrites the last. A clip from bytes needs no file once it is read, while one
    // played from its file keeps it until TearDown.
    SharedVideoClip makeClip(test::TestVideo video = {}, bool inFile = false) {
        auto path = ::testing::TempDir() + "video-" + std::to_string(::getpid()) + ".mkv";
        if (!test::writeTestVideo(path, video)) return nullptr;
        if (inFile) {
            _files.push_back(path);
            return VideoClip::fromFile(path);
        }
        auto bytes = test::readFile(path);
        std::remove(path.c_str());
        return VideoClip::fromBytes("reading", std::move(bytes));
    }
    SharedBitmap shown() { return picture->rasterise({.units = {64, 48}, .pixels = {64, 48}, .cache = cache}); }

    Engine engine;
    std::shared_ptr<LivePicture> picture = std::make_shared<LivePicture>();
    BitmapCache cache{0};
    int ends = 0, prepared = 0;

private:
    std::vector<std::string> _files;
};

TEST_F(VideoPlayerTest, PlaysForItsLengthShowingThePictureOfItsTime) {
    auto clip = makeClip();
    ASSERT_TRUE(clip);
    auto& video = player();
    video.setClip(clip);
    video.setTargetPicture(picture);
    video.setFrame(0);
    video.loopPointReached.push_back([&](VideoPlayer&) { ++ends; });
    video.prepareCompleted.push_back([&](VideoPlayer&) { ++prepared; });
    video.Play();
    EXPECT_TRUE(video.isPlaying());
    frames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_DOUBLE_EQ(video.length(), 2.0);
    EXPECT_EQ(video.frameCount(), 20);
    EXPECT_EQ(video.size(), (PixelSize{64, 48}));
    // One frame has already run, so i counts the frames since Play. At i = 59 the time is 1.97 s
    // and the picture 59 / 3 = 19, the last; the frame run at the end of that round reaches 2 s
    // and ends the clip.
    for (int i = 1; i < 60; ++i) {
        ASSERT_TRUE(video.isPlaying()) << i;
        ASSERT_NEAR(video.time(), i / 30.0, 1e-4);
        ASSERT_EQ(video.frame(), i / 3);
        ASSERT_TRUE(shown());
        ASSERT_EQ(frameShown(*shown()), i / 3) << "at " << video.time();
        frames(1);
    }
    EXPECT_FALSE(video.isPlaying());
    EXPECT_EQ(ends, 1);
    // An ended clip keeps its time, which tells it apart from one that never started.
    EXPECT_DOUBLE_EQ(video.time(), 2.0);
    EXPECT_EQ(video.frame(), 19);
    EXPECT_EQ(frameShown(*shown()), 19);
    // The end is reported once, not again on each frame that follows.
    frames(10);
    EXPECT_EQ(ends, 1);

    // Playing again starts over; a new clip starts at 0 and not playing.
    video.Play();
    frames(3);
    EXPECT_NEAR(video.time(), 0.1, 1e-4);
    video.setClip(makeClip());
    EXPECT_FALSE(video.isPlaying());
    EXPECT_EQ(video.time(), 0);
}

TEST_F(VideoPlayerTest, LoopingClipsGoRoundAndPauseHolds) {
    auto& video = player();
    video.setClip(makeClip({}, true));
    video.setTargetPicture(picture);
    video.isLooping = true;
    video.loopPointReached.push_back([&](VideoPlayer&) { ++ends; });
    video.Play();
    // 75 frames are 2.5 s: once through the 2 s clip and 0.5 s into the second round, which is
    // picture 5.
    frames(75);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(video.isPlaying());
    EXPECT_NEAR(video.time(), 0.5, 1e-4);
    EXPECT_EQ(frameShown(*shown()), 5);
    video.Pause();
    frames(10);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_NEAR(video.time(), 0.5, 1e-4);
    video.Play();
    frames(3);
    EXPECT_NEAR(video.time(), 0.6, 1e-4);
    // Stopping goes back to the start but leaves the last picture up, as a stopped video does in its frame.
    video.Stop();
    frames(1);
    EXPECT_EQ(video.time(), 0);
    EXPECT_FALSE(video.isPlaying());
    // Three frames after the pause the time was 0.6 s, so picture 6 is the one left up although
    // the time is back at 0.
    EXPECT_EQ(frameShown(*shown()), 6);
    video.Play();
    frames(1);
    EXPECT_EQ(frameShown(*shown()), 0);
}

TEST_F(VideoPlayerTest, TakesItsTrueTimeWithoutPicturesOrWithoutLockstep) {
    struct Case {
        bool target;
        VideoOptions options;
    };
    for (auto [target, options] : {Case{false, {.lockstep = true}}, Case{true, {.lockstep = true, .pictures = false}},
                                   Case{true, {.lockstep = false}}}) {
        // The number in the trace tells the cases apart: a target with lockstep but no pictures
        // gives 1 + 2 + 0 = 3.
        SCOPED_TRACE(target + 2 * options.lockstep + 4 * options.pictures);
        engine.provide<VideoOptions>(std::make_shared<VideoOptions>(options));
        // A fresh picture for each case, so that none left by an earlier one can pass for this
        // one's.
        picture = std::make_shared<LivePicture>();
        auto& video = player();
        video.setClip(makeClip({.frames = 10}));
        video.setTargetPicture(target ? picture : nullptr);
        // Assigned, not appended, because the same player serves all the cases and older callbacks
        // would count each end several times.
        video.loopPointReached = {[&](VideoPlayer&) { ++ends; }};
        ends = 0;
        video.Play();
        // Without the lockstep the time waits for the decoder's first picture, however long it takes.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The limit is in real time, so a decoder that never delivers fails the assertion below
        // instead of hanging the test.
        while (!video.isPrepared() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::yield();
        }
        ASSERT_TRUE(video.isPrepared());
        EXPECT_EQ(video.time(), 0);
        // Ten pictures last 1 s, which is 30 frames: the clip still plays after 29 and has ended
        // after one more.
        frames(29);
        EXPECT_TRUE(video.isPlaying());
        frames(1);
        EXPECT_FALSE(video.isPlaying());
        EXPECT_EQ(ends, 1);
        if (!options.lockstep) {
            // Without lockstep the clip's time can run out before a picture has arrived, so frames
            // go on until one does or the same deadline passes.
            while (!shown() && std::chrono::steady_clock::now() < deadline) {
                frames(1);
                std::this_thread::yield();
            }
            ASSERT_TRUE(shown());
        } else {
            EXPECT_EQ(static_cast<bool>(shown()), false);
        }
        video.setClip(nullptr);
    }
}

TEST_F(VideoPlayerTest, AClipThatCannotBeDecodedCountsAsEnded) {
    std::vector<std::uint8_t> garbage(5000);
    // A fixed pattern, so that every run decodes the same bytes: at i = 9 it gives 279 % 253 = 26.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 31 % 253);
    for (auto clip : {VideoClip::fromBytes("broken", garbage), VideoClip::fromFile("/nonexistent/intro.mp4")}) {
        SCOPED_TRACE(clip->name());
        auto& video = player();
        video.setClip(clip);
        video.setTargetPicture(picture);
        std::string error;
        video.loopPointReached = {[&](VideoPlayer&) { ++ends; }};
        video.errorReceived = {[&](VideoPlayer&, const std::string& text) { error = text; }};
        ends = 0;
        video.Play();
        frames(1);
        // A failed clip still reports its end, so code that waits for the end goes on.
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(video.isPlaying());
        EXPECT_FALSE(video.isPrepared());
        EXPECT_EQ(Log::errorCount(), 1);
        Log::resetErrorCount();
        // Asking again ends again, and logs no more.
        video.Play();
        frames(1);
        EXPECT_EQ(ends, 2);
        EXPECT_EQ(Log::errorCount(), 0);
    }
}

TEST_F(VideoPlayerTest, ItsSoundPlaysThroughTheSourceItIsRoutedTo) {
    auto& video = player();
    video.setClip(makeClip({.sound = true}));
    video.audioOutputMode = VideoAudioOutput::AudioSource;
    video.targetAudioSource = &sound();
    sound().setVolume(0.5f);
    video.Play();
    // Half a second in, well within the 2 s tone.
    frames(15);
    std::vector<float> samples(2400);
    sound().GetOutputData(samples.data(), 2400, 0);
    float level =
        std::accumulate(samples.begin(), samples.end(), 0.f, [](float a, float s) { return a + std::fabs(s); }) / 2400;
    // A tone at about half of full scale, through a source at half volume.
    EXPECT_NEAR(level, 0.5 * 16000 / 32768.0 * 2 / M_PI, 0.01);
    // Pausing the video pauses its sound, and the end stops it.
    video.Pause();
    frames(10);
    sound().GetOutputData(samples.data(), 2400, 0);
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 0);
    video.Play();
    // 1.5 s were left at the pause, so 2 s more run past the end.
    frames(60);
    EXPECT_FALSE(video.isPlaying());
    sound().GetOutputData(samples.data(), 2400, 0);
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 0);
}

TEST_F(VideoPlayerTest, FillsItsRenderSizeAndWritesAPictureToLookAt) {
    auto& video = player();
    video.setClip(makeClip({.frames = 20, .width = 160, .height = 120}));
    video.setTargetPicture(picture);
    video.renderSize = {90, 160};
    video.aspectRatio = VideoAspectRatio::FitOutside;
    video.Play();
    // 31 frames are 1.03 s, inside picture 10, which is up from frame 30 to 32.
    frames(31);
    auto bitmap = shown();
    ASSERT_TRUE(bitmap);
    // The bitmap has the player's render size, not the 64 by 48 that shown() asks for.
    EXPECT_EQ(bitmap->size, (PixelSize{90, 160}));
    EXPECT_TRUE(bitmap->opaque);
    // Drawn as a raw image would draw it: across the whole screen.
    Painter painter;
    painter.picture(picture, Rect::centred({0, 0}, {1080, 1920}));
    auto renderer = Renderer::offscreen({270, 480});
    renderer->render(painter, {1080, 1920});
    // Not added to _files, so the image outlives the test and can be opened.
    auto path = ::testing::TempDir() + "video-frame.png";
    ASSERT_TRUE(writePng(renderer->capture(), path));
    std::printf("picture at %.2f s: %s\n", video.time(), path.c_str());
    // The sides were cut off: grey on the left, red on the right, each reaching the edge.
    std::uint32_t left = bitmap->row(80)[2], right = bitmap->row(5)[87];
    EXPECT_EQ(frameShown(*bitmap), 10);
    EXPECT_NEAR((left >> 16) & 0xff, (left >> 8) & 0xff, 4);
    EXPECT_GT((right >> 16) & 0xff, 200u);
    EXPECT_LT((right >> 8) & 0xff, 40u);
}

}  // namespace
}  // namespace engine
