/*
 * Checks how character pictures are placed, drawn, animated and zoomed. Most tests write the
 * sprites or sounds they need into bundles, set the partner in AppSetting, then load a small scene
 * built in code and compare the picture's position, sprite or animation speed with worked values.
 * The zoom tests feed pointer events to one picture, a frame per event, and follow its position
 * and scale. State such as the partner, his costume and the calling scene's name has to be set
 * before the scene that reads it is loaded.
 */
#include <cmath>
#include <limits>

#include "CharsTest.h"
#include "characters/CharaMouthAnim.h"
#include "characters/CharaPictures.h"
#include "characters/CharacterAssets.h"
#include "characters/CharacterSelectZoom.h"
#include "characters/DummyCharaChange.h"
#include "characters/FaceAlign.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"

namespace chars {
namespace {

using engine::Vec2;

class Pictures : public CharsTest {
protected:
    // A scene of one picture at (100, 200), with whatever a test adds to it.
    engine::Image& scene(const std::string& name, std::function<void(engine::Object&)> add, Vec2 scale = {1, 1}) {
        // The builder is handed to the engine and runs when the scene loads, so it holds its own
        // copies of add and scale.
        engine.scenes().define(name, [add, scale](engine::Scene& built) {
            auto& picture = built.root().addChild("Picture");
            picture.transform.position = {100, 200};
            picture.transform.size = {1400, 2560};
            picture.transform.scale = scale;
            // The image comes before add, because the callbacks of the tests fetch it from the
            // picture to wire it to their component.
            picture.add<engine::Image>();
            add(picture);
        });
        // Single mode replaces the scene before it, so a reference returned by an earlier call
        // must not be used after this one.
        open(name, engine::LoadMode::Single);
        return *component<engine::Image>("Picture");
    }
};

// Partner 4 wears costume 0, face offset (-15, -57), or costume 3, (67, -86).
TEST_F(Pictures, ThePartnersPictureMovesByHisFaceOffsetOnTheAxesAsked) {
    bundles({{"Character_4", {1400, 2560}}, {"Character_complete_4", {1400, 2560}}});
    AppSetting::mainCharId = 4;
    struct Row {
        bool x, y;
        float scale;
        int costume;
        bool animated;
        Vec2 at;
        const char* sprite;
    };
    // At scale 1 the offset is added as it is: 100 - 15 = 85 and 200 - 57 = 143. At half scale it
    // is halved and loses its fraction towards zero: -7.5 becomes -7 and -28.5 becomes -28, giving
    // (93, 172). Costume 3 gives 33 and -43, so (133, 157). The animated row has the same half
    // scale but moves by the full offset.
    const std::vector<Row> rows{
        {true, true, 1, 0, false, {85, 143}, "Character_4"},
        {false, true, 1, 0, false, {100, 143}, "Character_4"},
        {false, false, 1, 0, false, {100, 200}, "Character_4"},
        {true, true, 0.5f, 0, false, {93, 172}, "Character_4"},
        {true, true, 0.5f, 3, false, {133, 157}, "Character_complete_4"},
        {true, true, 0.5f, 0, true, {85, 143}, "Character_4"},
    };
    int count = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(count);
        character(4).clothesId = row.costume;
        auto& image = scene("Pictures" + std::to_string(count++),
                            [row](engine::Object& picture) {
                                auto* image = picture.get<engine::Image>();
                                if (row.animated) {
                                    auto& change = picture.add<CharaAnimChange>();
                                    change.animImage = image;
                                    change.faceOffsetX = row.x;
                                    change.faceOffsetY = row.y;
                                } else {
                                    auto& change = picture.add<CharaChange>();
                                    change.screenCharImage = image;
                                    change.faceOffsetX = row.x;
                                    change.faceOffsetY = row.y;
                                }
                            },
                            {row.scale, row.scale});
        EXPECT_EQ(image.object().transform.position, row.at);
        EXPECT_EQ(image.sprite.name(), row.sprite);
    }
}

TEST_F(Pictures, ARedrawStartsFromWhereTheSceneFirstPutThePicture) {
    bundles({{"Character_4", {1400, 2560}}, {"Character_17", {1400, 2560}}});
    AppSetting::mainCharId = 4;
    auto& image = scene("Redraw", [](engine::Object& picture) {
        auto& change = picture.add<CharaChange>();
        change.screenCharImage = picture.get<engine::Image>();
        change.faceOffsetX = change.faceOffsetY = true;
    });
    // The first draw has already moved the picture to (85, 143). Counting from the scene's own
    // (100, 200) gives (65, 173); adding the new offset to the moved place would give (50, 116).
    AppSetting::mainCharId = 17;  // face offset (-35, -27)
    image.object().get<CharaChange>()->Redraw();
    frames();
    EXPECT_EQ(image.object().transform.position, (Vec2{65, 173}));
    EXPECT_EQ(image.sprite.name(), "Character_17");
}

// The copy beneath an overlay draws the partner as the screen that opened it does.
TEST_F(Pictures, TheCopyOfTheCallersPartnerFollowsTheCaller) {
    bundles({{"Character_4", {1400, 2560}}, {"Character_before_4", {1400, 2560}}}, {}, {{"SD_Char_4", {480, 640}}});
    AppSetting::mainCharId = 4;
    struct Row {
        const char* caller;
        int shown;
        const char* sprite;
        Vec2 at;
    };
    // The caller decides which of the three images shows, which sprite it takes and which axis
    // moves: TopMenuScene applies x alone (100 - 15 = 85), FortuneSupremeScene y alone (200 - 57 =
    // 143), and the others leave the picture where it was put.
    const std::vector<Row> rows{
        {"", 0, "Character_4", {100, 200}},
        {"TopMenuScene", 1, "Character_4", {85, 200}},
        {"FortuneMiniScene", 2, "SD_Char_4", {100, 200}},
        {"FortuneSupremeScene", 0, "Character_before_4", {100, 143}},
        {"FortuneScene", 0, "Character_4", {100, 200}},
        {"LoungeScene", 0, "Character_4", {100, 200}},
    };
    int count = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caller);
        AppSetting::characterChangeSceneName = row.caller;
        std::string name = "Copy" + std::to_string(count++);
        engine.scenes().define(name, [](engine::Scene& built) {
            auto& copy = built.root().addChild("Copy").add<DummyCharaChange>();
            // The names are told apart below by their letters, a first 'O' or a second 'w', so
            // renaming one can wire it to the wrong field.
            for (const char* image : {"One", "Two", "Three"}) {
                auto& picture = copy.object().addChild(image);
                picture.transform.position = {100, 200};
                auto& shown = picture.add<engine::Image>();
                (image[0] == 'O' ? copy.dummyImage1 : image[1] == 'w' ? copy.dummyImage2 : copy.dummyImage3) = &shown;
            }
        });
        open(name, engine::LoadMode::Single);
        auto* copy = component<DummyCharaChange>("Copy");
        const std::array<engine::Image*, 3> images{copy->dummyImage1.get(), copy->dummyImage2.get(),
                                                   copy->dummyImage3.get()};
        // Exactly one image may be active; the other two must be switched off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(images[i]->object().activeSelf(), i == row.shown) << i;
        EXPECT_EQ(images[row.shown]->sprite.name(), row.sprite);
        EXPECT_EQ(images[row.shown]->object().transform.position, row.at);
    }
}

// What the copy leaves out of the face offset, the parent of its picture adds.
TEST_F(Pictures, TheAlignmentAddsWhatTheCopyLeavesOut) {
    AppSetting::mainCharId = 4;
    FaceAlign align;
    align.source = CharacterSource::Partner;
    align.costume = FaceAlign::Costume::CallerCopy;
    align.scale = 0.5f;
    // The offset (-15, -57) at half scale is (-7, -28). An axis the copy has already moved comes
    // out as 0 here, so x drops out for TopMenuScene and y for FortuneSupremeScene.
    const std::vector<std::pair<const char*, Vec2>> rows{
        {"", {-7, -28}}, {"TopMenuScene", {0, -28}}, {"FortuneSupremeScene", {-7, 0}}, {"FortuneMiniScene", {0, 0}}};
    for (const auto& [caller, shift] : rows) {
        AppSetting::characterChangeSceneName = caller;
        EXPECT_EQ(align.ShiftFor(4), shift) << caller;
    }
    // The ids end at 21, so 22 has no character and must give no shift.
    EXPECT_EQ(align.ShiftFor(22), (Vec2{})) << "nobody";
}

TEST(MouthSpeed, FollowsTheLoudness) {
    const float silence = -std::numeric_limits<float>::infinity();
    // Both borders belong to the middle band: -70 and -30 give 1.0, while a hundredth below or
    // above them falls into the slow or the fast band.
    const std::vector<std::pair<float, float>> rows{{silence, 0.05f}, {-80, 0.05f}, {-70.01f, 0.05f}, {-70, 1.0f},
                                                    {-50, 1.0f},      {-30, 1.0f},  {-29.99f, 1.3f}};
    for (auto [level, speed] : rows) EXPECT_EQ(CharaMouthAnim::SpeedFor(level), speed) << level;
    std::vector<float> quiet(2400, 0.f);
    EXPECT_EQ(CharaMouthAnim::LevelOf(quiet.data(), 2400), silence);
    std::vector<float> tenth(2400, 0.1f);
    // One negative sample shows that the sign must not count. Samples of size 0.1 give 20 *
    // log10(0.1) = -20, whereas a plain signed average would come to about -20.007, outside the
    // tolerance.
    tenth[1] = -0.1f;
    EXPECT_NEAR(CharaMouthAnim::LevelOf(tenth.data(), 2400), -20, 1e-3);
}

TEST_F(Pictures, TheMouthMovesWithThePlayingVoiceAndKeepsItsLastSpeed) {
    bundles({}, {{"voice", 0.5}});
    engine.scenes().define("Mouth", [](engine::Scene& built) {
        auto& voice = built.root().addChild("Voice").add<engine::AudioSource>();
        auto& mouth = built.root().addChild("Mouth");
        mouth.add<engine::Animator>();
        mouth.add<CharaMouthAnim>().audioSource = &voice;
    });
    open("Mouth", engine::LoadMode::Single);
    auto* voice = component<engine::AudioSource>("Voice");
    auto* animator = component<engine::Animator>("Mouth");
    // The test tone peaks at 12000 of 32768, about -11.7 dB as a root mean square. Volume 0.01
    // takes off 40 dB and 0.0005 about 66, so the rows land near -12, -52 and -78, one in each
    // speed band.
    const std::vector<std::pair<float, float>> rows{{1, 1.3f}, {0.01f, 1.0f}, {0.0005f, 0.05f}};
    for (auto [volume, speed] : rows) {
        voice->setVolume(volume);
        voice->PlayOneShot(CharacterAssets::sound("voice"));
        frames(3);
        EXPECT_EQ(animator->speed, speed) << volume;
        voice->Stop();
    }
    voice->setVolume(1);
    voice->PlayOneShot(CharacterAssets::sound("voice"));
    // Longer than the half second of sound, so the voice ends by itself. The loop left the speed
    // at 0.05, so the 1.3 expected below must come from this last playing.
    seconds(0.8);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(animator->speed, 1.3f) << "the speed stays once the voice ends";
}

class Zoom : public Pictures {
protected:
    void SetUp() override {
        scene("Zoom", [](engine::Object& picture) { picture.add<CharacterSelectZoom>(); });
        picture = find("Picture");
    }
    void press(int finger, Vec2 at) { push(engine::InputEvent::PointerDown, finger, at); }
    void move(int finger, Vec2 at) { push(engine::InputEvent::PointerMove, finger, at); }
    void lift(int finger, Vec2 at) { push(engine::InputEvent::PointerUp, finger, at); }
    // Runs a frame after each event, so that two moves are never handled in the same frame.
    void push(engine::InputEvent::Kind kind, int finger, Vec2 at) {
        engine.input().push({.kind = kind, .pointer = finger, .position = at});
        frames();
    }
    Vec2 position() const { return picture->transform.position; }
    float scale() const { return picture->transform.scale.x; }
    engine::Object* picture = nullptr;
};

TEST_F(Zoom, OneFingerDragsWithoutJumping) {
    // The scene put the picture at (100, 200), so the zoom itself must have moved it to the
    // origin.
    EXPECT_EQ(position(), (Vec2{})) << "the zoom opens in the middle";
    press(0, {10, 10});
    move(0, {40, -20});
    EXPECT_EQ(position(), (Vec2{30, -30}));
    lift(0, {40, -20});
    // Far from where the last finger lifted: measuring from the old point (40, -20) would throw
    // the picture by (460, 520).
    press(0, {500, 500});
    EXPECT_EQ(position(), (Vec2{30, -30})) << "a new finger takes hold first";
    move(0, {510, 500});
    EXPECT_EQ(position(), (Vec2{40, -30}));

    // A finger still down when the zoom opens, as the one that pressed its button, only takes hold.
    picture->setActive(false);
    frames();
    picture->setActive(true);
    // Finger 0 was never lifted and last stood at (510, 500). Were that point still held, this
    // move would drag by (90, -200); instead it becomes the new hold, and only the next 10 units
    // count.
    move(0, {600, 300});
    EXPECT_EQ(position(), (Vec2{}));
    move(0, {610, 300});
    EXPECT_EQ(position(), (Vec2{10, 0}));
}

TEST_F(Zoom, APinchScalesBetweenOneAndFourOnly) {
    press(0, {0, 0});
    press(1, {540, 0});
    // Closer than at the start: the picture stays at 1 and the factor drifts down, frame after frame.
    move(1, {270, 0});
    EXPECT_EQ(scale(), 1);
    float drifted = CharacterSelectZoom::v;
    EXPECT_NEAR(drifted, 0.75f, 1e-4);
    // No events arrive here: two fingers held still keep changing the factor, until it rests at
    // 0.2.
    frames(10);
    EXPECT_LT(CharacterSelectZoom::v, drifted);
    frames(30);
    EXPECT_FLOAT_EQ(CharacterSelectZoom::v, 0.2f);
    EXPECT_EQ(scale(), 1);
    // Spread again: nothing until the factor is back at 1 or more.
    move(1, {1080, 0});
    EXPECT_EQ(scale(), 1);
    // The factor has to climb back from 0.2, so the first spread does not show yet and this wider
    // one does.
    move(1, {1620, 0});
    EXPECT_GT(scale(), 1);
    EXPECT_LE(scale(), 4);
    // Lifting one finger and moving the other does not jump.
    Vec2 before = position();
    lift(1, {1620, 0});
    // The remaining finger goes from (0, 0) to (50, 50), but its first move after the pinch only
    // sets a new hold. The following 10 units move the picture by 10, not scaled by the zoom.
    move(0, {50, 50});
    EXPECT_EQ(position(), before);
    move(0, {60, 50});
    EXPECT_EQ(position(), (before + Vec2{10, 0}));
}

}  // namespace
}  // namespace chars
