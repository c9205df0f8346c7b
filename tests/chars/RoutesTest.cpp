/*
 * Drives the character overlays the way a player would, through scene loads, taps and elapsed
 * time, then checks which scenes are loaded, who the partner is and whether he has been stored.
 * OverlayRoutes opens the overlays over a caller's screen whose watch counts the redraws;
 * FirstRunRoutes opens them from the last step of the start scene and follows the registration to
 * the hub. Both share the static AppSetting state, where selectCharId is the character being
 * looked at and mainCharId the partner. The waits are matched to the clip lengths given in each
 * SetUp(), so a changed length shifts what a check sees.
 */
#include <set>

#include "CharsTest.h"
#include "characters/CharaPictures.h"
#include "characters/CharacterAssets.h"
#include "characters/CharacterChangeWatch.h"
#include "characters/CharacterChoice.h"
#include "characters/CharacterIcon.h"
#include "characters/OverlayButtons.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/startup/StartMain.h"
#include "home/startup/StartStep5.h"

namespace chars {
namespace {

using engine::LoadMode;

// Looks only for the key, not at what is stored under it. It tells whether a save has happened at
// all, not which partner the save holds.
bool saved(engine::Engine& engine) {
    return engine.service<engine::KeyValueStore>()->hasKey("charData");
}

// Starts each test on the caller's screen with character 4 as partner. The tests load overlays on
// top of it, so an expected scene list that holds only "CharacterStandInScene" means that the
// overlay has gone.
class OverlayRoutes : public CharsTest {
protected:
    void SetUp() override {
        // Pictures exist for 4 and 6 only. The lines of character 6 last 1.0 s each, and the tests
        // place their checks before and after that second.
        bundles({standing(4), standing(6)},
                {{"voice_chr06_04", 1.0}, {"voice_chr06_39", 1.0}, {"voice_chr06_40", 1.0}, {"select_partner", 0.2}});
        AppSetting::mainCharId = 4;
        // The favourite mark has to agree with mainCharId. Taking it from 0 and giving it to 4
        // leaves a single mark, which the later checks of favourites() against 1 rely on.
        character(0).favorite = false;
        character(4).favorite = true;
        open("CharacterStandInScene", LoadMode::Single);
        seconds(0.6);
    }
    // The watch belongs to the caller's screen, not to the overlay. Its redraws() therefore tells
    // when the caller took notice of a change, which can be later than the change of mainCharId.
    CharacterChangeWatch& watch() { return *component<CharacterChangeWatch>("Main"); }
    // From the partner screen to the profile of character 6.
    void openProfileOf6() {
        tap("ChangeButton");
        seconds(0.6);
        tap(tile(6)->canvasPosition());
        seconds(1);
        // A failed ASSERT_EQ leaves only this helper; the test that called it carries on with its
        // next statement.
        ASSERT_EQ(loadedNames(), (std::vector<std::string>{"CharacterStandInScene", "CharacterSelectProfileScene"}));
    }
};

// The partner changes when chosen; the screen beneath learns of it only once he has said his line, then the
// overlay fades away and unloads itself.
TEST_F(OverlayRoutes, ChoosingWaitsForTheVoiceThenTheCallerRedraws) {
    tap("ChangeButton");
    frames(2);
    EXPECT_EQ(AppSetting::characterChangeSceneName, "CharacterStandInScene");
    ASSERT_TRUE(loaded("CharacterSelectScene"));
    seconds(0.6);
    tap(tile(6)->canvasPosition());
    // The tap on a tile moves only selectCharId. mainCharId follows when ChoiceButton is pressed.
    EXPECT_EQ(AppSetting::selectCharId, 6);
    seconds(1);
    ASSERT_EQ(loadedNames(), (std::vector<std::string>{"CharacterStandInScene", "CharacterSelectProfileScene"}));

    tap("ChoiceButton");
    EXPECT_EQ(AppSetting::mainCharId, 6);
    // One mark in total and that one on 6 means that the same press also took the mark off 4.
    EXPECT_EQ(favourites(), 1);
    EXPECT_TRUE(character(6).favorite);
    EXPECT_TRUE(saved(engine));
    EXPECT_TRUE(find("DummyPanel")) << "the new partner shows as the caller will draw him";
    // The line lasts 1.0 s. This wait ends inside it, the next one at 1.2 s just after it, and the
    // last at 2.9 s, when the fade is over and the overlay is unloaded.
    seconds(0.5);
    EXPECT_EQ(watch().redraws(), 0) << "not while he speaks";
    EXPECT_TRUE(component<engine::AudioSource>("CharaVoice")->isPlaying());
    seconds(0.7);
    EXPECT_EQ(watch().redraws(), 1);
    EXPECT_FALSE(AppSetting::characterChange) << "the caller clears it";
    EXPECT_FALSE(find("SelectPanel"));
    EXPECT_EQ(find("PartnerName")->findDeep("Text")->get<engine::Text>()->text(), character(6).name);
    EXPECT_EQ(component<engine::Image>("Partner")->sprite.name(), "Character_6");
    EXPECT_TRUE(loaded("CharacterSelectProfileScene"));
    seconds(1.7);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"CharacterStandInScene"}));
}

// Choosing the one who is partner already counts as a choice: it saves and makes the caller redraw
// once, although mainCharId and the mark stay on 4.
TEST_F(OverlayRoutes, ChoosingThePartnerAgainStillReportsAChange) {
    // The profile is opened directly, without a tap on a tile, so the test itself has to say whom
    // it shows.
    AppSetting::selectCharId = 4;
    open("CharacterSelectProfileScene");
    seconds(0.6);
    EXPECT_TRUE(find("OffButton")) << "the plain plate covers the button";
    // OnClick() is called directly because the plate lies over the button and a tap would not
    // reach it. The second call must not add a second redraw.
    component<CharacterChoice>("ChoiceButton")->OnClick();
    component<CharacterChoice>("ChoiceButton")->OnClick();
    EXPECT_EQ(AppSetting::mainCharId, 4);
    EXPECT_EQ(favourites(), 1);
    EXPECT_TRUE(saved(engine));
    // SetUp() gives lines only to character 6. For 4 the redraw comes within 0.2 s, while in the
    // test above it had not come after 0.5 s.
    seconds(0.2);
    EXPECT_EQ(watch().redraws(), 1);
}

TEST_F(OverlayRoutes, ClosingChangesNothing) {
    tap("ChangeButton");
    seconds(0.6);
    tap("CharaCloseButton");
    // A second press while the overlay is already closing must neither disturb the closing nor
    // touch the caller.
    tap("CharaCloseButton");
    seconds(0.5);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"CharacterStandInScene"}));
    EXPECT_EQ(AppSetting::mainCharId, 4);
    EXPECT_EQ(watch().redraws(), 0);
    EXPECT_FALSE(saved(engine));
}

// The pick is the partner at once and the caller redraws, but nothing is stored before the next save.
TEST_F(OverlayRoutes, TheRandomButtonPicksAnotherPartnerWithoutSaving) {
    tap("ChangeButton");
    seconds(0.6);
    tap("RandomButton");
    int picked = AppSetting::mainCharId;
    EXPECT_NE(picked, 4);
    EXPECT_EQ(favourites(), 1);
    EXPECT_TRUE(character(picked).favorite);
    // The random pick waits for no line, so the caller has redrawn by now. The overlay itself
    // still needs the time below to fade and unload.
    frames();
    EXPECT_EQ(watch().redraws(), 1);
    seconds(0.7);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"CharacterStandInScene"}));
    EXPECT_FALSE(saved(engine));
}

// Each round starts from the pick of the round before, so the partner to be avoided keeps
// changing. If he could be drawn again, one draw in 22 would hit him, about nine times in 200
// seeds.
TEST_F(OverlayRoutes, TheRandomDrawNeverRepeatsThePartner) {
    open("CharacterSelectScene");
    for (int seed = 1; seed <= 200; ++seed) {
        engine.random().seed(static_cast<std::uint32_t>(seed));
        int before = AppSetting::mainCharId;
        // Each seed gets a fresh button that is pressed once and then destroyed. No frame runs
        // inside the loop, so the overlay and its MainPanel stay in place for the next lookup.
        auto& random = find("MainPanel")->addChild("Random").add<CharacterChoiceRandom>();
        random.sceneName = "CharacterSelectScene";
        random.OnClick();
        ASSERT_NE(AppSetting::mainCharId, before) << "seed " << seed;
        ASSERT_EQ(favourites(), 1);
        random.object().destroy();
    }
}

// Each way between overlays fades out first and then swaps one for the other; a second press meanwhile does
// nothing more.
TEST_F(OverlayRoutes, EveryWayBetweenOverlaysIsTakenOnce) {
    // One row of the table: the overlay to open, the press that leaves it, and the scenes expected
    // afterwards in the order of loading, with the caller's screen first.
    struct Way {
        const char* from;
        std::function<void(OverlayRoutes&)> press;
        std::vector<std::string> after;
    };
    // CharacterSelectBackButton serves several rows with the same OnClick(): from the level list
    // it leads to the profile, from the profile to the list of characters. The target depends on
    // the overlay it sits in, and the first run's overlays lead back only to each other.
    const std::vector<Way> ways{
        {"CharacterSelectProfileScene",
         [](OverlayRoutes& t) { t.component<CharacterLvButton>("LvListButton")->OnClick(); },
         {"CharacterStandInScene", "CharacterLvListScene"}},
        {"CharacterLvListScene",
         [](OverlayRoutes& t) { t.component<CharacterSelectBackButton>("CharaBackButton")->OnClick(); },
         {"CharacterStandInScene", "CharacterSelectProfileScene"}},
        {"CharacterSelectProfileScene",
         [](OverlayRoutes& t) { t.component<CharacterSelectBackButton>("CharaBackButton")->OnClick(); },
         {"CharacterStandInScene", "CharacterSelectScene"}},
        {"CharacterSelectStartProfileScene",
         [](OverlayRoutes& t) { t.component<CharacterLvButton>("LvListButton")->OnClickStartScene(); },
         {"CharacterStandInScene", "CharacterStartLvListScene"}},
        {"CharacterStartLvListScene",
         [](OverlayRoutes& t) { t.component<CharacterSelectBackButton>("CharaBackButton")->OnClick(); },
         {"CharacterStandInScene", "CharacterSelectStartProfileScene"}},
        {"CharacterSelectLoungeProfileScene",
         [](OverlayRoutes& t) { t.component<CharacterLvButton>("LvListButton")->OnClickLoungeScene(); },
         {"CharacterStandInScene", "CharacterLoungeLvListScene"}},
        {"CharacterSelectStartScene",
         [](OverlayRoutes& t) { t.tile(3)->get<CharacterIcon>()->OnClickStartScene(); },
         {"CharacterStandInScene", "CharacterSelectStartProfileScene"}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.from);
        open(way.from);
        seconds(0.6);
        way.press(*this);
        seconds(0.2);
        EXPECT_TRUE(loaded(way.from)) << "still fading";
        // Were it taken again, the fade would start over.
        way.press(*this);
        // The first press is now 0.4 s old and the second 0.2 s. The check above has shown that
        // 0.2 s is too short for the fade, so a fade started over by the second press would leave
        // the old overlay loaded and fail the comparison below.
        seconds(0.2);
        EXPECT_EQ(loadedNames(), way.after);
        // The next row expects the caller's screen and one overlay, so the overlay this row ended
        // on has to go first.
        for (const auto& name : way.after)
            if (name != "CharacterStandInScene") engine.scenes().unload(name);
        frames();
    }
}

TEST_F(OverlayRoutes, TheVoiceSampleIsOneOfTwoLines) {
    openProfileOf6();
    tap("SampleVoiceButton");
    auto* voice = component<engine::AudioSource>("CharaVoice");
    EXPECT_TRUE(voice->isPlaying());
    tap("SampleVoiceButton");
    EXPECT_TRUE(voice->isPlaying()) << "the second press starts another line";
    // Listening to a sample is not a choice: the profile shows 6 while 4 remains the partner.
    EXPECT_EQ(AppSetting::mainCharId, 4);
}

// An album picture that is open shows him close up in its own costume; a dark one takes no press.
TEST_F(OverlayRoutes, AnOpenAlbumPictureShowsItsCostumeCloseUp) {
    // The flags are indexed by the ALBUM value. Only LEVEL_MAX is set, so Album2 answers the press
    // below and Album1 does not.
    character(6).loungeAlbumOpen[static_cast<int>(Constants::ALBUM::LEVEL_MAX)] = true;
    openProfileOf6();
    // The number is static and outlives a test. Without the reset, a value left by an earlier test
    // could satisfy the check below without any tap.
    CharaZoomImageSet::clothesNumber = 0;
    // The object is looked up once and kept, because activeSelf() is asked both while the panel is
    // hidden and while it shows.
    auto* zoom = find("CanvasChar")->find("ZoomPanel");
    ASSERT_NE(zoom, nullptr);
    tap("Album1");
    EXPECT_FALSE(zoom->activeSelf()) << "the premium picture is still closed";
    tap("Album2");
    EXPECT_TRUE(zoom->activeSelf());
    EXPECT_EQ(CharaZoomImageSet::clothesNumber, static_cast<int>(Constants::CLOTHES::LEVEL_MAX));
    tap("ZoomCloseButton");
    EXPECT_TRUE(find("SelectPanel")->activeSelf());
}

// The game room's tile makes its character the partner at once; the stores learn of it with the next save.
TEST_F(OverlayRoutes, TheGameTileChangesThePartnerAtOnce) {
    open("CharacterSelectGameScene");
    seconds(0.6);
    tap(tile(6)->canvasPosition());
    EXPECT_EQ(AppSetting::mainCharId, 6);
    EXPECT_EQ(favourites(), 1);
    EXPECT_FALSE(saved(engine));
    seconds(1.2);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"CharacterStandInScene"}));
    EXPECT_EQ(watch().redraws(), 1);
}

// The start scene as far as its last step goes: the step that opens the first-run overlay and finishes the
// registration, the scene's controller with its music, and the hub it hands over to.
class FirstRunRoutes : public CharsTest {
protected:
    void SetUp() override {
        // The music has to outlast the test. About 3.3 s pass between its start and the check that
        // it is silent, so a clip of 5.0 s can only have been stopped, not have run out.
        bundles({}, {{"voice_chr06_04", 1.0}, {"music", 5.0}});
        engine.scenes().define("StartScene", [](engine::Scene& scene) {
            auto& canvas = scene.root().addChild("Canvas");
            canvas.add<engine::CanvasGroup>();
            for (const char* name : {"Sound", "Voice"}) scene.root().addChild(name).add<engine::AudioSource>();
            scene.root().addChild("Main").add<StartMain>();
            canvas.addChild("Step5").add<StartStep5>();
        });
        // The hub stays empty, since the tests ask only whether it ends up as the one loaded
        // scene.
        engine.scenes().define("TopMenuScene", [](engine::Scene&) {});
        open("StartScene", LoadMode::Single);
        // Both sources are set playing by hand, so that there is a sound for the scene's
        // controller to end when it leaves.
        for (const char* name : {"Sound", "Voice"}) {
            auto* source = component<engine::AudioSource>(name);
            source->setClip(CharacterAssets::sound("music"));
            source->Play();
        }
        seconds(0.6);
        ASSERT_TRUE(loaded("CharacterSelectStartScene")) << "the last step opens it";
    }
    // The flag turns true when the registration finishes, so true means that the first access is
    // over, not that it is under way.
    bool finished() const { return AppSetting::appData->appFirstAccess; }
};

TEST_F(FirstRunRoutes, TheChoiceFinishesTheRegistrationOnceHeHasSpoken) {
    EXPECT_FALSE(find("CharaCloseButton")) << "the first run has to choose";
    tap(tile(6)->canvasPosition());
    seconds(1);
    ASSERT_TRUE(loaded("CharacterSelectStartProfileScene"));
    EXPECT_FALSE(find("CharaCloseButton"));
    tap("ChoiceButton");
    // The second press must not finish the registration again. The heart points at the end of the
    // test hold LoginStartBonusHeart once; a second finish would add it twice.
    tap("ChoiceButton");
    EXPECT_EQ(AppSetting::mainCharId, 6);
    EXPECT_EQ(favourites(), 1);
    EXPECT_FALSE(saved(engine)) << "the registration saves when it finishes";
    // 0.5 s is inside the 1.0 s line and the registration is still open. After the next 0.6 s, at
    // 1.1 s, the line is over and it has finished and saved.
    seconds(0.5);
    EXPECT_FALSE(finished());
    seconds(0.6);
    EXPECT_TRUE(finished());
    EXPECT_TRUE(saved(engine));
    EXPECT_EQ(AppSetting::appData->userPoint, Constants::LoginStartBonusPoint);
    EXPECT_FALSE(AppSetting::characterChange);
    seconds(0.6);
    EXPECT_FALSE(component<engine::AudioSource>("Sound")->isPlaying());
    seconds(0.6);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"TopMenuScene"}));
    EXPECT_EQ(character(6).heartPoint, 1 + Constants::LoginStartBonusHeart);
}

// The random way waits for no line: the registration is finished right after the taps, and only
// the change to the hub takes time. The heart points show that the second tap gave no second
// bonus.
TEST_F(FirstRunRoutes, TheRandomChoiceFinishesAtOnce) {
    tap("RandomButton");
    tap("RandomButton");
    EXPECT_TRUE(finished());
    EXPECT_TRUE(character(AppSetting::mainCharId).favorite);
    EXPECT_EQ(favourites(), 1);
    EXPECT_EQ(character(AppSetting::mainCharId).heartPoint, 1 + Constants::LoginStartBonusHeart);
    seconds(1.2);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"TopMenuScene"}));
}

// At the first run any of the 22 may come up, the one marked as partner by default too. The draws all fall in one
// frame, before the registration's finish hands over to the hub.
TEST_F(FirstRunRoutes, TheFirstRunDrawMayGiveAnyone) {
    // A set drops repeats, so a size of 22 at the end means that each character came up at least
    // once.
    std::set<int> drawn;
    // Fixed seeds make the outcome the same on each run. 300 draws over 22 characters come to
    // about 14 for each, which leaves very little room for one to be missed.
    for (int seed = 1; seed <= 300; ++seed) {
        engine.random().seed(static_cast<std::uint32_t>(seed));
        auto& random = find("MainPanel")->addChild("Random").add<CharacterChoiceRandom>();
        random.sceneName = "Nothing";
        random.OnClickStartScene();
        drawn.insert(AppSetting::mainCharId);
        character(AppSetting::mainCharId).favorite = false;
        random.object().destroy();
    }
    EXPECT_EQ(drawn.size(), 22u);
}

}  // namespace
}  // namespace chars
