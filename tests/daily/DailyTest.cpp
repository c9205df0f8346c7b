/*
 * Sets up and drives a whole app in virtual time for the daily reading's tests. Each host starts
 * from an empty data folder, a fixed seed and a fixed clock. A test then calls Store() to write
 * its records, Start() to open the screen, and the frame, tap and find helpers to act on it.
 * Store() has to come before Start(), and again after each TearDownHost(), which throws the stored
 * records away. The destructor also fails any test during which an error was logged.
 */
#include "DailyTest.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

#include "core/content/AssetBundleController.h"
#include "core/content/AssetBundleUtil.h"
#include "core/content/BundleHandOff.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "support/Shots.h"
#include "support/Touch.h"

namespace daily {

// The bundle's name is ignored and each picture is the same white 2 x 2 square, so the sprite's
// name is what tells two answers apart.
engine::Sprite NamedPictures::BundleSprite(std::string_view, std::string_view name) {
    auto pixels = std::make_shared<engine::Bitmap>(engine::PixelSize{2, 2}, 0xFFFFFFFFu);
    return engine::Sprite::fromBitmap(std::string(name), pixels);
}

namespace {

// Reads the date in the machine's own time zone, so the app's local date is 2027-01-04 wherever
// the tests run. std::tm counts years from 1900 and months from 0: 2027 becomes 127 and January 0.
// The -1 leaves it to mktime to work out daylight saving.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace

namespace {

// Takes over from the bundle loader as the app's loading screen would, going to the reading.
class ToTheReading : public engine::Component, public BundleUtil::BundleHandOff {
public:
    void OnClickStart() override { engine().scenes().load("FortuneScene"); }
    // Both buttons lead to the reading, so Start(), which waits for that scene, gets there by
    // either one.
    void OnClickInit() override { OnClickStart(); }
};

// Defines a scene with the real loader under the manager's tag and, beside it, the object that
// takes over when loading is done.
void DefineBundleLoad(engine::SceneManager& scenes) {
    scenes.define("DailyBundleLoad", [](engine::Scene& scene) {
        auto& manager = scene.root().addChild("AssetBundleManager");
        manager.setTag(std::string(BundleAssets::kManagerTag));
        manager.add<BundleUtil::AssetBundleUtil>().assetBundleRootPathArray = {
            "Audio", "CharacterData", "CharacterDataSd", "Fortune", "FortuneCard", "Video"};
        manager.add<BundleUtil::AssetBundleController>();
        scene.root().addChild("CanvasPanel").add<ToTheReading>();
    });
}

}  // namespace

DailyTest::DailyTest(bool pictures) : decodePictures(pictures) {
    // The count is shared by the whole process. Clearing it here limits the destructor's check to
    // what this test logs.
    engine::Log::resetErrorCount();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id together keep the folders of tests running at the same time
    // apart.
    folder = std::filesystem::temp_directory_path() / (std::string("miranowa-daily-") + test->test_suite_name() + "-" +
                                                       test->name() + "-" + std::to_string(::getpid()));
    MakeHost();
}

void DailyTest::TearDownHost() {
    // The old host must be gone before MakeHost() empties the folder it uses. Without this the new
    // host would also be built while the old one was still alive, as the assignment there destroys
    // the old one last.
    host.reset();
    MakeHost();
}

void DailyTest::MakeHost() {
    // The settings and the dialog queue live outside the host, so a new host alone would still see
    // what the previous one left in them.
    AppSetting::ResetProcessState();
    DialogMain::ResetProcessState();
    std::filesystem::remove_all(folder);
    host = std::make_unique<app::AppHost>(app::AppOptions{.dataFolder = folder,
                                                          .seed = 7,
                                                          .startTime = LocalTime(2027, 1, 4, 9),
                                                          .audioDevice = false,
                                                          .decodeVideoPictures = decodePictures});
}

DailyTest::~DailyTest() {
    // Checked before the host is destroyed, and it covers all the hosts a test has made.
    EXPECT_EQ(engine::Log::errorCount(), 0);
    host.reset();
    std::filesystem::remove_all(folder);
}

// FortuneResult is left at its default, so this user has no reading yet and the screen offers the
// draw.
AppDataAsset::AppData DailyTest::User() {
    AppDataAsset::AppData data;
    data.appFirstAccess = true;
    data.appTOSAccess = true;
    data.userNickName = "ひかり";
    data.userBirthDay = "2000/03/25 00:00:00";
    data.userPoint = 1240;
    data.roomFirstAccess.fill(true);
    data.isCatAnimation.fill(true);
    // A draw needs this result: without it the request ends in the error dialog.
    auto& type = data.FortuneTypeResult;
    type.status = true;
    type.result.typeId = 1;
    type.result.tarotId = 5;
    return data;
}

CharListAsset::CharList DailyTest::Characters(int partner, int heartPoint) {
    CharListAsset::CharList characters;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(engine::fromJson(Resources::LoadText("Json/CharacterList"), characters, &error)) << error;
    // Favourites in the content's list are cleared first, so that exactly one character is the
    // partner. An index outside the list throws from at().
    for (auto& character : characters.charData) character.favorite = false;
    characters.charData.at(partner).favorite = true;
    characters.charData.at(partner).heartPoint = heartPoint;
    return characters;
}

FortuneWebRequestDataAsset::FortuneWebRequestData DailyTest::Reading(int level, int teller, int tarotId) {
    FortuneWebRequestDataAsset::FortuneWebRequestData reading;
    reading.status = true;
    reading.result.index = 12;
    reading.result.tarotId = tarotId;
    reading.result.levelId = level;
    reading.result.text1 = "願いごとが、静かに動き出す日です。";
    reading.result.text2 = "";
    reading.result.text3 = "小さな灯りを信じて。";
    reading.result.color = "瑠璃色";
    reading.result.itemName = "香水瓶";
    reading.input.typeId = 1;
    reading.input.date = "20270104";
    // The parameter counts tellers from 0 and the stored id from 1: Reading(4, 3) stores tellerId
    // 4.
    reading.input.tellerId = teller + 1;
    return reading;
}

void DailyTest::Store(const AppDataAsset::AppData& data, const CharListAsset::CharList& characters) {
    auto* store = host->engine().service<engine::KeyValueStore>();
    ASSERT_NE(store, nullptr);
    store->setString("appData", engine::toJson(data));
    store->setString("charData", engine::toJson(characters));
}

void DailyTest::Start(Bundles bundles) {
    if (bundles == Bundles::Named) {
        // Put in the persistent scene so that the bundles are still there after the reading's
        // scene is loaded.
        auto& manager = host->engine().scenes().persistent().root().addChild("Bundles");
        manager.setTag(std::string(BundleAssets::kManagerTag));
        manager.add<NamedPictures>();
    }
    if (bundles == Bundles::Content) {
        DefineBundleLoad(host->engine().scenes());
        host->start("DailyBundleLoad");
        // At most 3000 frames, or 100 seconds of virtual time. If the scene never comes, the loop
        // just ends and the test's own checks have to notice.
        for (int i = 0; i < 3000; ++i) {
            auto* active = host->engine().scenes().active();
            if (active && active->name() == "FortuneScene") break;
            Frames();
        }
    } else {
        host->start("FortuneScene");
    }
    // The screen's fade lets taps through once it has gone.
    Seconds(0.7);
}

void DailyTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Requests to the service take no virtual time.
        host->engine().outsideWork().waitIdle(std::chrono::seconds(10));
        // Each frame starts after the outside work has finished, or after ten real seconds at
        // most. That is why tests can expect a reply within a few frames of a request.
        host->engine().frame(kFrame);
    }
}

void DailyTest::Seconds(double seconds) {
    // Rounds to the nearest frame. 0.7 seconds are 21 frames, and a quotient a hair below 21 would
    // lose one if it were just cut off.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

engine::Object* DailyTest::Find(std::string_view name) {
    // Splits at the first slash: "Header/TitleBar/BackButton" looks for "Header" anywhere in the
    // scenes and then for "TitleBar/BackButton" below it. A name without a slash is used whole, as
    // substr() accepts npos as a length.
    auto slash = name.find('/');
    auto* first = host->engine().scenes().find(name.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    auto* found = first->find(name.substr(slash + 1));
    // An object at the end of a path counts as missing when it or one of its parents is inactive.
    return found && found->activeInHierarchy() ? found : nullptr;
}

bool DailyTest::Shown(std::string_view path) {
    auto* found = Find(path);
    return found && found->activeInHierarchy();
}

void DailyTest::Tap(std::string_view name) {
    auto* target = Find(name);
    // A failed ASSERT leaves this function but not the test that called it, so later checks still
    // run.
    ASSERT_NE(target, nullptr) << name;
    TapAt(target->canvasPosition());
}

void DailyTest::TapAt(engine::Vec2 canvas) {
    // The callback lets the tap run frames of its own, so virtual time moves on during a tap.
    touch::tap(host->engine(), canvas, [this] { Frames(); });
}

void DailyTest::Shot(const std::string& file) {
    shots::take(host->engine(), file);
}

void DailyTest::Network(bool on) {
    host->setNetwork(on);
}

}  // namespace daily
