/*
 * Starts the app at a chosen time, opens a scene and gives the reading tests their lookups. At
 * replaces the host and empties its folder, so it comes before anything is stored or opened. Open
 * gives the scene pictures by name alone, while OpenWithContent first loads real bundles through a
 * small loading scene.
 */
#include "ReadingsTest.h"

#include <ctime>

#include "core/content/AssetBundleController.h"
#include "core/content/AssetBundleUtil.h"
#include "core/content/BundleHandOff.h"
#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace readings2 {

void ReadingsTest::At(int year, int month, int day, int hour, int minute, int second) {
    // The host goes first, so nothing still runs on the state and the folder cleared after it.
    host.reset();
    AppSetting::ResetProcessState();
    DialogMain::ResetProcessState();
    std::filesystem::remove_all(folder);
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: December 2027 becomes 127 and 11.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies; the time given is local.
    tm.tm_isdst = -1;
    host = std::make_unique<app::AppHost>(
        app::AppOptions{.dataFolder = folder,
                        .seed = 7,
                        .startTime = std::chrono::system_clock::from_time_t(std::mktime(&tm)),
                        .audioDevice = false,
                        .decodeVideoPictures = decodePictures});
}

namespace {

// Takes over from the bundle loader as the app's loading screen would, going to the scene asked for.
class ToTheScene : public engine::Component, public BundleUtil::BundleHandOff {
public:
    explicit ToTheScene(std::string scene) : _scene(std::move(scene)) {}
    void OnClickStart() override { engine().scenes().load(_scene); }
    // Either call from the loader leads on to the scene.
    void OnClickInit() override { OnClickStart(); }

private:
    std::string _scene;
};

}  // namespace

void ReadingsTest::OpenWithContent(const std::string& scene) {
    // The name is captured by value, because the function is kept and runs when the scene is
    // loaded.
    host->engine().scenes().define("ReadingsBundleLoad", [scene](engine::Scene& loading) {
        auto& manager = loading.root().addChild("AssetBundleManager");
        manager.setTag(std::string(BundleAssets::kManagerTag));
        manager.add<BundleUtil::AssetBundleUtil>().assetBundleRootPathArray = {
            "Audio", "CharacterData", "CharacterDataSd", "FortuneMonth", "TopMenu", "Video"};
        manager.add<BundleUtil::AssetBundleController>();
        loading.root().addChild("CanvasPanel").add<ToTheScene>(scene);
    });
    host->start("ReadingsBundleLoad");
    // The wait ends after 3000 frames even if the scene never came; the caller's own checks then
    // fail.
    for (int i = 0; i < 3000 && !InScene(scene); ++i) Frames();
    Seconds(0.7);
}

void ReadingsTest::Open(const std::string& scene) {
    auto& manager = host->engine().scenes().persistent().root().addChild("Bundles");
    manager.setTag(std::string(BundleAssets::kManagerTag));
    manager.add<daily::NamedPictures>();
    host->start(scene);
    Seconds(0.7);
}

bool ReadingsTest::InScene(std::string_view scene) {
    auto* active = host->engine().scenes().active();
    // Between scenes there may be no active one, which counts as not being there.
    return active && active->name() == scene;
}

std::string ReadingsTest::Picture(std::string_view path) {
    auto* found = Find(path);
    auto* image = found ? found->get<engine::Image>() : nullptr;
    // A missing object, a missing image and an empty sprite all give an empty string.
    return image && image->sprite ? image->sprite.name() : std::string();
}

std::string ReadingsTest::Words(std::string_view path) {
    auto* found = Find(path);
    auto* text = found ? found->get<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

std::string ReadingsTest::StoredAppData() {
    // Read from the store, not from AppSetting, so a change never saved does not show here.
    return host->engine().service<engine::KeyValueStore>()->getString("appData");
}

}  // namespace readings2
