/*
 * Drives a talk panel frame by frame and checks when its balloon, text, voice and portrait change.
 * The fixture builds a small "Talk" scene with a portrait, the panel and a bundle holder, and the
 * tests push lines onto the player's talkData. They then use framesUntil() to measure how many
 * frames pass between two visible events, such as the end of the reveal and the start of closing.
 * The expected counts take 30 frames as one second. The order of the waits matters, since each one
 * counts from where the previous one stopped.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreUiTest.h"
#include "FakeBundles.h"
#include "core/ui/TalkPanelParts.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

namespace coreui {
namespace {

// The drawing is an empty 10 x 10 SVG, since the tests compare sprites by name or against a saved
// copy and don't look at pixels.
engine::Sprite namedSprite(const std::string& name) {
    return engine::Sprite::fromSvg(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
}

// A silent clip whose length is what counts: voice(2) holds 2 * kSampleRate zero samples, so it
// plays for two seconds.
engine::SharedAudioClip voice(double seconds) {
    auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<engine::AudioClip>("voice", std::vector<float>(frames, 0.f), 1);
}

class TalkPanelTest : public CoreUiTest {
protected:
    TalkPanelTest() {
        define("Talk", [](engine::Scene& scene) {
            auto canvas = kit::screen(scene, Backdrop::Night);
            auto portrait =
                kit::image(canvas, namedSprite("Character_3"), {.at = engine::Vec2{0, -300}, .size = {600, 900}});
            // The panel is handed the portrait's Image, the same one portrait() reads, so a change
            // of face can be seen there.
            kit::talkPanel(canvas, {.box = {.at = engine::Vec2{0, 500}, .size = {700, 250}}, .name = "星の君"},
                           portrait.get<engine::Image>());
            auto& manager = scene.root().addChild("AssetBundleManager");
            manager.setTag("AssetBundleManager");
            // A name absent from this map plays the part of a picture the content lacks. There is
            // no "Character_3_blink" here, so lines play without a blink until a test adds one.
            manager.add<FakeBundles>().sprites = {{"Character_smile_3", namedSprite("Character_smile_3")},
                                                  {"Character_smile_3_mouth", namedSprite("Character_smile_3_mouth")}};
        });
        load("Talk");
        // The voiced-line test expects this same 0.4 back from the voice source's volume.
        AppSetting::appData->voiceVol = 0.4f;
    }
    TalkPanelPlayer& player() { return *find("TalkPanel")->get<TalkPanelPlayer>(); }
    // Searched from the scene's root because the balloon has to be reachable while it is inactive:
    // the tests ask for its activeSelf() before it opens and after it has closed.
    engine::Object* balloon() { return engine.scenes().active()->root().findDeep("TalkBg"); }
    // Holds from the moment the animator is told to finish until the balloon is hidden. Once the
    // balloon is inactive this is false again, whatever the flag says.
    bool closing() { return balloon()->activeSelf() && balloon()->get<engine::Animator>()->GetBool("finished"); }
    engine::TextReveal& reveal() { return *balloon()->find("TalkText")->get<engine::TextReveal>(); }
    engine::AudioSource& voiceSource() { return *find("Voice")->get<engine::AudioSource>(); }
    engine::Image& portrait() { return *find("Canvas/Image")->get<engine::Image>(); }

    // Runs frame by frame until `event` holds; the number of frames it took, or -1 after `limit` frames.
    int framesUntil(const std::function<bool()>& event, int limit = 600) {
        // The event is tested before a frame is run, so one that already holds gives 0 and costs
        // no time. The default limit of 600 frames is 20 seconds. A -1 also fails the EXPECT_NEAR
        // checks, as their expected counts are positive.
        for (int n = 0; n < limit; ++n) {
            if (event()) return n;
            frames();
        }
        return -1;
    }
};

TEST_F(TalkPanelTest, LinesPlayInTurnThroughStartDelayRevealCloseDelayAndClosing) {
    EXPECT_FALSE(balloon()->activeSelf());
    // The two lines are queued together, so the second one's start delay has to wait until the
    // first has left the queue.
    player().talkData.push_back({.startDelay = 1, .message = "こんにちは", .closeDelay = 2});
    player().talkData.push_back({.startDelay = 0.5f, .message = "またね"});
    EXPECT_TRUE(player().IsPlaying());

    int opened = framesUntil([&] { return balloon()->activeSelf(); });
    // One second of start delay is 30 frames, and the balloon shows about a frame later.
    EXPECT_NEAR(opened, 31, 1);
    EXPECT_EQ(balloon()->find("TalkText")->get<engine::Text>()->text(), "こんにちは");
    // The balloon opens with the whole message in its Text while the reveal is still under way, so
    // the text and the progress are checked separately.
    EXPECT_LT(reveal().progress(), 1);
    framesUntil([&] { return reveal().progress() >= 1; });
    // Counting starts at the end of the reveal, so the close delay of 2 seconds gives 60 frames
    // however long the text took to appear.
    EXPECT_NEAR(framesUntil([&] { return closing(); }), 60, 1);
    // The queue keeps the line while the balloon closes.
    EXPECT_NEAR(framesUntil([&] { return player().talkData.size() == 1; }), 18, 1);
    EXPECT_FALSE(balloon()->activeSelf());

    framesUntil([&] { return balloon()->activeSelf(); });
    EXPECT_EQ(balloon()->find("TalkText")->get<engine::Text>()->text(), "またね");
    framesUntil([&] { return !player().IsPlaying(); });
    EXPECT_FALSE(balloon()->activeSelf());
}

TEST_F(TalkPanelTest, AVoicedLineWaitsForTheVoiceUnlessToldNotTo) {
    struct Case {
        bool audioComplete;
        int closesAfter;  // frames until the balloon starts closing
        bool fromVoice;   // counted from the voice's start, else from the end of the reveal
    };
    // A voice of two seconds: the text is shown well before it ends. Waiting for it, the line closes half a second
    // after it; not waiting, its own second after the text.
    for (Case c : {Case{true, 60 + 15, true}, Case{false, 30, false}}) {
        // Both cases ask for a close delay of 1; what differs is audioComplete, so any difference
        // in timing comes from that flag.
        player().talkData.push_back({.startDelay = 0,
                                     .message = "ふふ",
                                     .closeDelay = 1,
                                     .audioClip = voice(2),
                                     .audioComplete = c.audioComplete});
        framesUntil([&] { return balloon()->activeSelf(); });
        EXPECT_TRUE(voiceSource().isPlaying());
        EXPECT_FLOAT_EQ(voiceSource().volume(), 0.4f);
        // The player changes the queued line itself: when it waits for the voice, the delay of 1
        // that was pushed reads 0.5 by the time the balloon is open.
        EXPECT_FLOAT_EQ(player().talkData.front().closeDelay, c.audioComplete ? 0.5f : 1.f);
        int revealed = framesUntil([&] { return reveal().progress() >= 1; });
        // The wait below starts at the end of the reveal, so a count from the voice's start has to
        // lose the frames already spent. If the reveal took 10 frames, 75 becomes 65. The other
        // case already counts from the reveal.
        int expected = c.fromVoice ? c.closesAfter - revealed : c.closesAfter;
        EXPECT_NEAR(framesUntil([&] { return closing(); }), expected, 2) << c.audioComplete;
        // When the line waited, the two-second voice is over by now. Otherwise closing begins a
        // second after the text, while the voice is still running.
        EXPECT_EQ(voiceSource().isPlaying(), !c.audioComplete);
        framesUntil([&] { return !player().IsPlaying(); });
        // A voice that nobody waits for can outlast its line, so it is silenced here before the
        // next round.
        voiceSource().Stop();
    }
}

TEST_F(TalkPanelTest, TheFaceAndMouthShowWhileTheLinePlaysAndAMissingOneChangesNothing) {
    // A copy of the sprite, taken before any line has touched the portrait, to compare with
    // afterwards.
    engine::Sprite resting = portrait().sprite;
    player().talkData.push_back({.startDelay = 0,
                                 .message = "やあ",
                                 .faceImageName = "Character_smile_3",
                                 .mouthImageName = "Character_smile_3_mouth",
                                 .blink = true});
    framesUntil([&] { return balloon()->activeSelf(); });
    EXPECT_EQ(portrait().sprite.name(), "Character_smile_3");
    auto* cover = player().coverImage.get();
    EXPECT_TRUE(cover->object().activeSelf());
    EXPECT_EQ(cover->sprite.name(), "Character_smile_3_mouth");
    // The face and the mouth go back as soon as closing starts, not when the line leaves the queue
    // 18 frames later.
    framesUntil([&] { return closing(); });
    EXPECT_EQ(portrait().sprite, resting);
    EXPECT_FALSE(cover->object().activeSelf());
    framesUntil([&] { return !player().IsPlaying(); });

    // "Character_angry_3" is not among the fake bundles' sprites, so the portrait has to keep its
    // resting picture both during the line and after it.
    player().talkData.push_back({.startDelay = 0, .message = "ん？", .faceImageName = "Character_angry_3"});
    framesUntil([&] { return balloon()->activeSelf(); });
    EXPECT_EQ(portrait().sprite, resting);
    framesUntil([&] { return !player().IsPlaying(); });
    EXPECT_EQ(portrait().sprite, resting);
}

TEST_F(TalkPanelTest, ANewVoicedLineStopsTheVoiceWhenItIsTakenAndClearingStopsEverything) {
    player().talkData.push_back(
        {.startDelay = 0, .message = "長い話", .closeDelay = 0, .audioClip = voice(10), .audioComplete = false});
    // With audioComplete off and no close delay, the queue empties long before the ten-second
    // voice ends. IsPlaying() therefore says nothing about the voice.
    framesUntil([&] { return !player().IsPlaying(); });
    EXPECT_TRUE(voiceSource().isPlaying());
    player().talkData.push_back({.startDelay = 1, .message = "次", .audioClip = voice(1)});
    // One frame is enough for the new line to be taken. Its own start delay of a second is still
    // running, so silence now means that the old voice was stopped and not replaced.
    frames();
    EXPECT_FALSE(voiceSource().isPlaying());

    framesUntil([&] { return balloon()->activeSelf(); });
    EXPECT_TRUE(voiceSource().isPlaying());
    player().TalkDataAllClear();
    // No frame has run since the clear, so the queue, the balloon and the voice must all have been
    // stopped within the call itself.
    EXPECT_FALSE(player().IsPlaying());
    EXPECT_FALSE(balloon()->activeSelf());
    EXPECT_FALSE(voiceSource().isPlaying());
    // Waits well past the line's length to show that nothing left over from it opens the balloon
    // again.
    seconds(3);
    EXPECT_FALSE(balloon()->activeSelf());
}

// The blink shows over the portrait for 0.7 s, and the voice comes a frame after it has gone.
TEST_F(TalkPanelTest, ABlinkComesBeforeTheVoiceWhenThePortraitHasOne) {
    // The name is the resting portrait's sprite name, "Character_3", with "_blink" added.
    find("AssetBundleManager")->get<FakeBundles>()->sprites["Character_3_blink"] = namedSprite("Character_3_blink");
    player().talkData.push_back({.startDelay = 0, .message = "…", .audioClip = voice(1), .blink = true});
    auto* cover = player().coverImage.get();
    // The blink must begin within a few frames. This is an ASSERT because the count below starts
    // from that moment.
    ASSERT_NE(framesUntil([&] { return cover->object().activeSelf(); }, 5), -1);
    EXPECT_EQ(cover->sprite.name(), "Character_3_blink");
    EXPECT_FALSE(voiceSource().isPlaying());
    // 0.7 seconds are 21 frames, and the voice's extra frame makes 22.
    EXPECT_NEAR(framesUntil([&] { return voiceSource().isPlaying(); }), 22, 1);
    EXPECT_FALSE(cover->object().activeSelf());
    framesUntil([&] { return !player().IsPlaying(); });
}

TEST_F(TalkPanelTest, TheSmallPartsBesideThePlayer) {
    // An overlay over the screen cuts the talk short.
    auto& watch = find("TalkPanel")->add<TalkPanelSetData>();
    watch.talkPanel = &player();
    player().talkData.push_back({.startDelay = 0, .message = "ねえ"});
    frames(3);
    EXPECT_TRUE(player().IsPlaying());
    // The tag is what marks this object as an overlay here; its name and place in the scene are
    // incidental.
    engine.scenes().active()->root().addChild("Overlay").setTag("Additional");
    frames(2);
    EXPECT_FALSE(player().IsPlaying());
    EXPECT_FALSE(balloon()->activeSelf());

    // A balloon told to close after a wait closes once the wait is over, and only once.
    balloon()->setActive(true);
    auto& close = balloon()->add<CloseTalk>();
    auto& animator = *balloon()->get<engine::Animator>();
    frames();
    close.TalkEnd(1);
    // The two waits stand on either side of the one-second mark: at 0.9 seconds the flag is still
    // off, at 1.1 it is on. A negative waitTime then shows that the wait is spent.
    seconds(0.9);
    EXPECT_FALSE(animator.GetBool("finished"));
    seconds(0.2);
    EXPECT_TRUE(animator.GetBool("finished"));
    EXPECT_LT(close.waitTime, 0);

    // The stand-alone balloon goes through its three lines, the second one first.
    auto& talk = find("TalkPanel")->add<TalkPanel>();
    talk.talkMessage = balloon()->find("TalkText")->get<engine::Text>();
    for (const char* line : {"今日は占い日和だと思わないかい？", "占いに裏無い。\n・・・ふふっ。",
                             "ご機嫌いかが？今日はどの占いにする？"}) {
        talk.OnClick();
        EXPECT_EQ(talk.talkMessage->text(), line);
    }
}

}  // namespace
}  // namespace coreui
