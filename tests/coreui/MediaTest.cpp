/*
 * Checks the media components in time: fades of canvas and sound, scene transitions, step panels,
 * touch effects, developer tools and bundle pictures. A typical test defines its scene in code,
 * loads it, calls one method and lets a counted number of frames or seconds pass before it reads
 * the result. The counts rest on 30 frames a second. State outside the scene, such as the stored
 * volumes or a static flag, is set before the load.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "CoreUiTest.h"
#include "FakeBundles.h"
#include "core/media/CanvasFader.h"
#include "core/media/DeveloperTools.h"
#include "core/media/SceneController.h"
#include "core/media/SceneMain.h"
#include "core/media/SoundFade.h"
#include "core/media/StepPanel.h"
#include "core/media/TouchEffect.h"
#include "core/media/Transision2.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "readings/result/BundleImage.h"

namespace coreui {
namespace {

// A silent clip that plays for `seconds`.
engine::SharedAudioClip silence(double seconds) {
    // The length in samples is cut to a whole number; the zeros let the clip last unheard, so that
    // isPlaying() can be checked.
    auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<engine::AudioClip>("silence", std::vector<float>(frames, 0.f), 1);
}

engine::Sprite named(const std::string& name) {
    return engine::Sprite::fromSvg(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
}

// Holds one canvas with a disabled CanvasFader: Play has to work from that state, and a finished
// run leaves the fader disabled again.
class FaderTest : public CoreUiTest {
protected:
    FaderTest() {
        define("Fade", [](engine::Scene& scene) {
            auto& canvas = scene.root().addChild("Canvas");
            canvas.add<engine::CanvasGroup>();
            canvas.add<CanvasFader>().setEnabled(false);
        });
        load("Fade");
    }
    CanvasFader& fader() { return *find("Canvas")->get<CanvasFader>(); }
    float alpha() { return find("Canvas")->get<engine::CanvasGroup>()->alpha; }
};

// Frames counted from the call: the one in which the end value shows, and the one in which the action runs.
TEST_F(FaderTest, TheActionRunsInTheFrameAfterTheEndValue) {
    // At 30 frames a second 0.5 s makes 15 frames, so the action runs in frame 16; 0.01 s is
    // shorter than one frame, so the end shows in frame 1 and the action runs in frame 2.
    struct Case {
        float duration;
        int endFrame;
    };
    for (Case c : {Case{0.5f, 15}, Case{0.01f, 1}}) {
        int ranIn = 0, frame = 0;
        fader().Play(true, c.duration, true, [&] { ranIn = frame; });
        EXPECT_FLOAT_EQ(alpha(), 1);
        while (alpha() > 0 && frame < 100) {
            // Raised before the frame runs, so that the action notes the number of the frame it
            // runs in.
            ++frame;
            frames();
        }
        EXPECT_EQ(frame, c.endFrame) << c.duration;
        EXPECT_EQ(ranIn, 0);
        ++frame;
        frames();
        EXPECT_EQ(ranIn, c.endFrame + 1) << c.duration;
        EXPECT_FALSE(fader().enabled());
        EXPECT_EQ(fader().fadeState(), CanvasFader::FadeState::None);
    }
}

// The second Play, 0.2 s into a fade-out of 0.5 s, puts the alpha straight to 0, whatever it had
// reached. The second of waiting covers both durations, so an earlier action that was kept would
// show in outs.
TEST_F(FaderTest, ARestartDropsTheEarlierActionAndStartsFromTheNewValue) {
    int outs = 0, ins = 0;
    fader().Play(true, 0.5f, true, [&] { ++outs; });
    seconds(0.2);
    fader().Play(false, 0.2f, true, [&] { ++ins; });
    EXPECT_FLOAT_EQ(alpha(), 0);
    seconds(1);
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(ins, 1);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

// The third argument picks unscaled time. With a time scale of 0 the scaled fade stays at 1 for
// the whole second, while the same fade in unscaled time reaches 0.
TEST_F(FaderTest, ScaledTimeStopsWithTheGameButUnscaledTimeGoesOn) {
    engine.setTimeScale(0);
    fader().Play(true, 0.5f, false, {});
    seconds(1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    fader().Play(true, 0.5f, true, {});
    seconds(1);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(FaderTest, AStartFaderFadesItsObjectInOverASecond) {
    define("Start", [](engine::Scene& scene) {
        auto& panel = scene.root().addChild("Panel");
        panel.add<engine::CanvasGroup>();
        panel.add<StartFader>();
    });
    load("Start");
    auto* group = find("Panel")->get<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    seconds(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
    seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

// A screen's controller whose one-argument fade-out leaves the sound alone.
class QuietMain : public SceneMain {
public:
    // SingleOnly lets the two-argument fade-out take the sound along for LoadMode::Single but not
    // for Additive.
    QuietMain() : SceneMain({.oneArgument = SoundFade::Never, .twoArgument = SoundFade::SingleOnly}) {}
};

// Stores the volumes first, since the sound fade starts from them, then loads a screen with music,
// voice, fade sheet and controller. The clips last 30 s, longer than these tests run, so a source
// that no longer plays was stopped and did not run out.
class SoundTest : public CoreUiTest {
protected:
    SoundTest() {
        AppSetting::appData->bgmVol = 0.15f;
        AppSetting::appData->voiceVol = 0.4f;
        define("Next", [](engine::Scene&) {});
        define("Screen", [](engine::Scene& scene) {
            scene.root().addChild("Sound").add<engine::AudioSource>(silence(30)).setLoop(true);
            scene.root().addChild("Voice").add<engine::AudioSource>(silence(30));
            scene.root().addChild("Fade").add<engine::CutoutFade>();
            scene.root().addChild("Main").add<QuietMain>();
        });
        load("Screen");
        main().fadeCanvas = find("Fade")->get<engine::CutoutFade>();
        for (auto* source : {music(), voice()}) source->Play();
        music()->setVolume(0.15f);
        voice()->setVolume(0.4f);
    }
    engine::AudioSource* music() { return find("Sound")->get<engine::AudioSource>(); }
    engine::AudioSource* voice() { return find("Voice")->get<engine::AudioSource>(); }
    QuietMain& main() { return *find("Main")->get<QuietMain>(); }
};

TEST_F(SoundTest, TheSoundFallsLinearlyFromTheStoredVolumesAndStopsAStepAfterSilence) {
    // The sources play louder than stored: the fade starts from what the user chose.
    music()->setVolume(1);
    main().startRoutine(FadeOutSoundCoroutine(0.5f));
    // The first of 15 steps gives 0.15 × 14/15 = 0.14, not 14/15 of the louder 1.
    EXPECT_NEAR(music()->volume(), 0.15f * (1 - 1.f / 15), 1e-4);
    // One step when started, then one at the end of every frame.
    frames(7);
    // 1 + 7 = 8 steps are done, so 7/15 is left: 0.07 for the music and about 0.187 for the voice.
    EXPECT_NEAR(music()->volume(), 0.15f * (1 - 8.f / 15), 1e-4);
    EXPECT_NEAR(voice()->volume(), 0.4f * (1 - 8.f / 15), 1e-4);
    frames(7);
    // Step 15 brings silence, but the sources are stopped only in the next frame.
    EXPECT_FLOAT_EQ(music()->volume(), 0);
    EXPECT_TRUE(music()->isPlaying());
    frames();
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_FALSE(voice()->isPlaying());
}

// The music's volume decides for both sources: at 0 they stop within startRoutine, before a frame
// has run, and the voice keeps its 0.4.
TEST_F(SoundTest, AlreadySilentMusicStopsBothAtOnceWithoutTouchingTheVolumes) {
    music()->setVolume(0);
    main().startRoutine(FadeOutSoundCoroutine(0.5f));
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_FALSE(voice()->isPlaying());
    EXPECT_FLOAT_EQ(voice()->volume(), 0.4f);
}

TEST_F(SoundTest, AFadeOutDuringAFadeIsIgnoredAndTheControllerStatesWhenSoundFades) {
    int loads = 0;
    // Takes the place of the fixture's empty definition, so loads counts how often Next is built.
    define("Next", [&](engine::Scene&) { ++loads; });
    main().TransitionFadeOut("Next");
    main().TransitionFadeOut("Next");
    // A fade-in asked for meanwhile does not stop the fade-out either: Next still loads, and only
    // once.
    main().TransitionFadeIn();
    EXPECT_TRUE(main().fading());
    seconds(0.3);
    // This controller's one-argument fade-out leaves the music playing.
    EXPECT_FLOAT_EQ(music()->volume(), 0.15f);
    seconds(0.5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine.scenes().active()->name(), "Next");
}

TEST_F(SoundTest, TheTwoArgumentFadeOutFadesTheSoundOnlyForASingleLoad) {
    // Loaded additively, Next joins Screen, whose controller lives on and can start the second
    // fade once fading() is false.
    main().TransitionFadeOut("Next", engine::LoadMode::Additive);
    seconds(0.3);
    EXPECT_FLOAT_EQ(music()->volume(), 0.15f);
    seconds(0.5);
    EXPECT_TRUE(engine.scenes().isLoaded("Next"));
    EXPECT_FALSE(main().fading());

    main().TransitionFadeOut("Next", engine::LoadMode::Single);
    seconds(0.3);
    EXPECT_LT(music()->volume(), 0.15f);
}

class Step : public StepPanel {
public:
    explicit Step(Steps steps) : StepPanel(steps) {}
};

TEST_F(CoreUiTest, AStepHandsOverAtOnceOrHidesItselfLater) {
    define("Steps", [](engine::Scene& scene) {
        auto& one = scene.root().addChild("Step1");
        auto& two = scene.root().addChild("Step2");
        two.setActive(false);
        one.add<Step>(Steps{.now = &one, .next = &two});
    });
    load("Steps");
    auto* one = engine.scenes().active()->root().find("Step1");
    auto* two = engine.scenes().active()->root().find("Step2");
    // Step2 shows at once while Step1 stays for the 2 s given: still active at 1.9 s, hidden by
    // 2.1 s. In between both are active.
    one->get<Step>()->ShowNextStep(2);
    EXPECT_TRUE(two->activeSelf());
    seconds(1.9);
    EXPECT_TRUE(one->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(one->activeSelf());

    one->setActive(true);
    two->setActive(false);
    // Without a delay both switches happen within the call, with no frame between.
    one->get<Step>()->ShowNextStep();
    EXPECT_TRUE(two->activeSelf());
    EXPECT_FALSE(one->activeSelf());
}

// The hub with its transition group, whose animation takes `seconds` and may be stopped part of the way.
void hub(engine::Scene& scene) {
    scene.root().addChild("Canvas");
    scene.root().addChild("Sound").add<engine::AudioSource>(silence(30));
    scene.root().addChild("Voice").add<engine::AudioSource>(silence(30));
    auto& manager = scene.root().addChild("AssetBundleManager");
    manager.setTag("AssetBundleManager");
    manager.add<FakeBundles>().sprites = {{"bg", named("bg")}, {"uranai_today", named("uranai_today")}};
    auto& transition = scene.root().addChild("TransitionCanvas_New");
    auto& group = transition.addChild("Group1");
    group.setActive(false);
    group.add<engine::Animator>(engine::AnimatorController::single(std::make_shared<engine::AnimationClip>("Pass", 2)));
    group.addChild("Bg").add<engine::Image>();
    group.addChild("Card").add<engine::Image>();
    scene.root().addChild("Main").add<Transision2>();
}

TEST_F(CoreUiTest, TheHubsPassageHidesItsCanvasPartWayAndLoadsTheReadingAtTheEnd) {
    int loads = 0;
    define("TopMenuScene", hub);
    define("FortuneScene", [&](engine::Scene&) { ++loads; });
    load("TopMenuScene");
    auto* canvas = engine.scenes().active()->root().find("Canvas");
    find("Main")->get<Transision2>()->OnClickToday();
    EXPECT_EQ(find("Card")->get<engine::Image>()->sprite.name(), "uranai_today");
    EXPECT_EQ(find("Bg")->get<engine::Image>()->sprite.name(), "bg");
    seconds(0.55);
    EXPECT_TRUE(canvas->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(loads, 0);
    // Stopped part of the way, the hub stays without its canvas.
    find("TransitionCanvas_New/Group1")->get<engine::Animator>()->speed = 0;
    seconds(3);
    EXPECT_EQ(loads, 0);
    find("TransitionCanvas_New/Group1")->get<engine::Animator>()->speed = 1;
    // About 0.65 s had run before the stop, so 1.35 s are left and 1.5 s reach the end. The load
    // follows the animation, not the clock.
    seconds(1.5);
    EXPECT_EQ(loads, 1);
}

// The background takes the plain number and the card two digits: 3 gives bg_3 but uranai_month_03.
TEST(Transision2, TheMonthlyPicturesAreNamedByTheMonth) {
    EXPECT_EQ(Transision2::MonthBackground(3), "bg_3");
    EXPECT_EQ(Transision2::MonthCard(3), "uranai_month_03");
    EXPECT_EQ(Transision2::MonthBackground(12), "bg_12");
    EXPECT_EQ(Transision2::MonthCard(12), "uranai_month_12");
}

class TouchTest : public CoreUiTest {
protected:
    static void rig(engine::Scene& scene) {
        auto& rig = scene.root().addChild("TouchEffectCamera");
        auto& camera = rig.add<engine::Camera>();
        auto& effect = rig.addChild("TouchEffect1");
        effect.setActive(false);
        auto& touch = effect.add<TouchEffect>();
        touch._camera = &camera;
        touch._frame = 2;
        for (const char* name : {"Burst", "Trail"}) {
            auto& sparks = effect.addChild(name).add<engine::ParticleSystem>();
            // Neither system plays by itself or over again, so isPlaying() tells what the touch
            // effect started.
            sparks.playOnEnable = false;
            sparks.looping = false;
        }
        rig.add<TouchEffectCamera>();
    }
    void pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
        // One event to a frame, so that a drag is seen move by move.
        engine.input().push({.kind = kind, .position = at});
        frames();
    }
};

// The first trail of a drag comes wherever the finger is; after it, only a sideways move brings another.
TEST_F(TouchTest, OneRigServesTheRunAndOnlySidewaysDragsLeaveATrail) {
    // The static flag keeps its value from test to test; cleared, it lets the rig of A count as
    // the first of the run.
    TouchEffectCamera::_TouchEffectStart = false;
    define("A", rig);
    define("B", rig);
    load("A");
    auto* effect = find("TouchEffect1");
    ASSERT_NE(effect, nullptr);
    auto* trail = effect->find("Trail")->get<engine::ParticleSystem>();

    pointer(engine::InputEvent::PointerDown, {100, 100});
    EXPECT_TRUE(trail->isPlaying());
    // Three moves along y, to 220, use up the drag's first trail, which is then stopped by hand so
    // that a new one can be told apart.
    for (int i = 1; i <= 3; ++i) pointer(engine::InputEvent::PointerMove, {100, 100.f + 40 * i});
    trail->Stop(true);
    engine::Vec2 placed = effect->transform.position;
    // From y = 260 to 580 x stays at 100, so no trail starts and the effect keeps its place. The
    // three moves after these take x to 220 and start one.
    for (int i = 4; i <= 12; ++i) pointer(engine::InputEvent::PointerMove, {100, 100.f + 40 * i});
    EXPECT_FALSE(trail->isPlaying());
    EXPECT_EQ(effect->transform.position, placed);
    for (int i = 1; i <= 3; ++i) pointer(engine::InputEvent::PointerMove, {100.f + 40 * i, 460});
    EXPECT_TRUE(trail->isPlaying());
    pointer(engine::InputEvent::PointerUp, {220, 460});

    load("B");
    auto rigs = engine.scenes().persistent().root().children().size();
    // Only the rig of A is carried over, and the one of B ends up inactive. B's is looked up in
    // the active scene because the kept rig has the same name.
    EXPECT_EQ(rigs, 1u);
    auto* later = engine.scenes().active()->root().find("TouchEffectCamera");
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->activeSelf());
}

class DeveloperToolsTest : public CoreUiTest {};

// The layout tool shows only the chosen group and writes its pictures' places in the form of the offset tables.
TEST_F(DeveloperToolsTest, OffsetSaveWritesTheChosenGroupAsAnOffsetRow) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "offset-save";
    // An old file has to go, or the read below could pass without a new one being written.
    std::filesystem::remove_all(folder);
    engine.provide(std::make_shared<engine::KeyValueStore>(folder));
    define("Layout", [](engine::Scene& scene) {
        auto& tool = scene.root().addChild("Tool");
        auto& save = tool.add<OffsetSave>();
        // Index 1 chooses Supreme; the groups are added below in the order of the options.
        save.dropdown = tool.add<engine::Dropdown>(std::vector<std::string>{"Normal", "Supreme"}, 1);
        for (const char* name : {"Normal", "Supreme"}) {
            auto& group = scene.root().addChild(name);
            save.imageGroup.emplace_back(&group);
        }
        auto& supreme = *scene.root().find("Supreme");
        supreme.addChild("Character_supreme_0").transform.position = {-68.4f, 0.2f};
        auto& second = supreme.addChild("Character_supreme_1");
        second.transform.position = {-11.6f, -26.f};
        second.addChild("Supreme").transform.position = {500, 500};  // named like its group: not a picture
    });
    load("Layout");
    find("Tool")->get<OffsetSave>()->OnClick();

    auto& root = engine.scenes().active()->root();
    EXPECT_FALSE(root.find("Normal")->activeSelf());
    EXPECT_TRUE(root.find("Supreme")->activeSelf());
    std::ifstream in(folder / "imageOffset_Supreme.txt");
    std::string line;
    std::getline(in, line);
    // Places are rounded to the nearest whole number, not cut: -68.4 gives -68, but -11.6 gives
    // -12. The pairs follow the order of the children, and the inner object named Supreme adds no
    // third pair.
    EXPECT_EQ(line, "{-68,0},{-12,-26}");
}

// The side that needs more sets the size: 1080x2400 takes its width from the height, 2400 × 9/16 =
// 1350, and 1600x2400 its height from the width, 1600 × 16/9 ≈ 2844. A screen of 720x1280 still
// gives 1080x1920, so the size does not shrink with it.
TEST_F(DeveloperToolsTest, TheVideoTestCoversTheScreenAtNineToSixteen) {
    struct Case {
        engine::Vec2 screen, size;
    };
    for (auto [screen, size] : {Case{{1080, 1920}, {1080, 1920}}, Case{{1080, 2400}, {1350, 2400}},
                                Case{{720, 1280}, {1080, 1920}}, Case{{1600, 2400}, {1600, 1600 * 16 / 9.f}}}) {
        engine::Vec2 got = MovieTestStep1::MovieSize(screen);
        EXPECT_NEAR(got.x, size.x, 0.5) << screen.x << "x" << screen.y;
        EXPECT_NEAR(got.y, size.y, 0.5) << screen.x << "x" << screen.y;
    }
}

class CountingController : public SceneController {
public:
    int initialised = 0, updated = 0;

protected:
    void SceneInitialize() override { ++initialised; }
    void SceneUpdate() override { ++updated; }
};

// Loading alone starts nothing: three frames pass without an update. StartScene runs
// SceneInitialize within the call, and after it a frame brings one update, 3 for 3.
TEST_F(DeveloperToolsTest, AControllerUpdatesOnlyOnceStarted) {
    define("Controlled", [](engine::Scene& scene) { scene.root().addChild("Main").add<CountingController>(); });
    load("Controlled");
    auto& controller = *find("Main")->get<CountingController>();
    frames(3);
    EXPECT_FALSE(controller.IsSceneStarted());
    EXPECT_EQ(controller.updated, 0);
    controller.StartScene();
    EXPECT_EQ(controller.initialised, 1);
    frames(3);
    EXPECT_EQ(controller.updated, 3);
}

// A picture still on its way draws nothing, not even in the frame in which its object first shows: that
// frame would otherwise show a white sheet where the picture goes.
TEST_F(CoreUiTest, APictureOnItsWayDrawsNothingWhenItsObjectShows) {
    engine::Object* late = nullptr;
    define("Late", [&late](engine::Scene& scene) {
        auto& sheet = scene.root().addChild("Sheet");
        sheet.transform.size = {1080, 1920};
        // Dark, so that a white picture above it would stand out in the shot.
        sheet.add<engine::Image>().color = engine::Color::rgb(0x102030);
        late = &sheet.addChild("Late");
        late->transform.size = {1080, 1920};
        late->add<engine::Image>().raycastTarget = false;
        late->add<BundleImage>();
        late->setActive(false);
    });
    load("Late");
    ASSERT_NE(late, nullptr);
    late->setActive(true);
    engine::Bitmap picture = shot("picture-on-its-way.png");
    std::uint32_t middle = picture.row(480)[270];
    // The mask drops the top byte and leaves the three colour bytes, which are all full for white,
    // whatever their order.
    EXPECT_NE(middle & 0xFFFFFFu, 0xFFFFFFu) << std::hex << middle;
    EXPECT_EQ(late->get<engine::Image>()->color.a, 0.f);
}

}  // namespace
}  // namespace coreui
