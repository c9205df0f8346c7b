/*
 * Sets up and drives the app host behind the card table tests. Start throws away the previous host
 * and the process-wide state, then puts pictures, characters and points in place before the table
 * scene starts. Time passes only as the tests ask, frame by frame, and touches go through the
 * engine's hit test. The destructor fails the test if anything logged an error on the way.
 */
#include "TableTest.h"

#include <unistd.h>

#include <cstdlib>

#include "cardgame/cards/CardTap.h"
#include "core/media/Resources.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "core/state/CharList.h"
#include "core/state/CharUtil.h"
#include "core/ui/DialogMain.h"
#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "scenes/Kit.h"
#include "support/Touch.h"

namespace table {

// The sprite carries the name it was asked for, so tests can tell pictures apart by name though
// all look alike. A name listed as missing gives an empty sprite.
engine::Sprite TestPictures::BundleSprite(std::string_view, std::string_view name) {
    if (missing.contains(name)) return {};
    auto pixels = std::make_shared<engine::Bitmap>(engine::PixelSize{2, 2}, 0xFFFFFFFFu);
    return engine::Sprite::fromBitmap(std::string(name), pixels);
}

TableTest::TableTest() {
    engine::Log::resetErrorCount();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run side by side out of each other's
    // data.
    folder = std::filesystem::temp_directory_path() / (std::string("miranowa-table-") + test->test_suite_name() + "-" +
                                                       test->name() + "-" + std::to_string(::getpid()));
}

TableTest::~TableTest() {
    EXPECT_EQ(engine::Log::errorCount(), 0);
    // The host goes before its data folder, so nothing still running has its files removed beneath
    // it.
    host.reset();
    std::filesystem::remove_all(folder);
}

int TableTest::HeartsForLevel(int level) {
    CharUtilAsset::CharUtil util;
    // Gives the lowest number of points that reaches the level. If none does, the test is marked
    // as failed but goes on with 0 points.
    for (int point = 0; point <= util.GetMaxPoint(); ++point)
        if (util.Point2Level(point) == level) return point;
    ADD_FAILURE() << "no heart points give level " << level;
    return 0;
}

void TableTest::Start(int gameId, int level, std::uint32_t seed, std::set<std::string, std::less<>> missing) {
    // The old host must go first, because its objects may still use the state that is reset next.
    // After this, earlier pointers into the scenes are dead.
    host.reset();
    AppSetting::ResetProcessState();
    DialogMain::ResetProcessState();
    std::filesystem::remove_all(folder);
    host = std::make_unique<app::AppHost>(app::AppOptions{.dataFolder = folder, .seed = seed, .audioDevice = false});
    // Pictures of the table for a person to look at need the real ones.
    if (std::getenv("MIRANOWA_SHOTS") && missing.empty()) {
        drive::loadBundles(host->engine());
    } else {
        // The persistent scene outlives scene changes, so the pictures stay available throughout.
        // They must be there before the table scene starts.
        auto& pictures = host->engine().scenes().persistent().root().addChild("Bundles");
        pictures.setTag(std::string(BundleAssets::kManagerTag));
        pictures.add<TestPictures>().missing = std::move(missing);
    }

    // The state that the start-up screens read from the store.
    auto characters = std::make_unique<CharListAsset::CharList>();
    std::string error;
    ASSERT_TRUE(engine::fromJson(Resources::LoadText("Json/CharacterList"), *characters, &error)) << error;
    // The level is set through the partner's hearts, before the list is handed over to the app's
    // state.
    characters->charData.at(kPartner).heartPoint = HeartsForLevel(level);
    AppSetting::charList = std::move(characters);
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    AppSetting::appData->userPoint = kUserPoints;
    AppSetting::mainCharId = kPartner;
    host->engine().service<engine::KeyValueStore>()->setInt("CardGameId", gameId);

    for (const char* name : {"GameScene", "GameCharacterSelectScene"})
        host->engine().scenes().define(name, [](engine::Scene& scene) { kit::screen(scene, Backdrop::Night); });
    host->start("CardGameScene");
    Frames(2);
}

void TableTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Outside work gets up to 10 real seconds to finish before each frame, so a slow machine
        // doesn't change what a frame sees.
        host->engine().outsideWork().waitIdle(std::chrono::seconds(10));
        host->engine().frame(kFrame);
    }
}

void TableTest::Seconds(double seconds) {
    // Rounds to the nearest frame: 1.9 seconds are 114 frames, which plain truncation could make
    // 113.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

void TableTest::TapAt(engine::Vec2 canvas) {
    touch::tap(host->engine(), canvas, [this] { Frames(); });
}

engine::Object* TableTest::Find(std::string_view name) {
    return host->engine().scenes().find(name);
}

std::string TableTest::ActiveScene() {
    auto* active = host->engine().scenes().active();
    return active ? active->name() : std::string();
}

CardGame::Finger TableTest::Finger() {
    // The functions hold the fixture and look up its host when called, so a finger still works
    // after another Start but must not outlive the test.
    return {
        .tap = [this](engine::Object& target) -> std::string {
            auto at = CardGame::CardCanvasPoint(target);
            // A finger reaches only what the hit test gives there.
            auto* hit = host->engine().hitTest(at);
            // The hit may be a part of the target, such as a label on a button, so its parents are
            // searched as well. With nothing hit, the target counts as covered.
            bool reaches = false;
            for (auto* o = hit; o && !reaches; o = o->parent()) reaches = o == &target;
            if (!reaches) return target.name() + " is covered";
            TapAt(at);
            return {};
        },
        .tapPoint = [this](double x, double y) -> std::string {
            // A bare point has no target to check, so whatever lies there takes the touch.
            TapAt({static_cast<float>(x), static_cast<float>(y)});
            return {};
        },
        .wait = [this](double seconds) { Seconds(seconds); },
    };
}

}  // namespace table
