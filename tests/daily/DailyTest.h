#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppHost.h"
#include "core/media/BundleAssets.h"
#include "core/state/AppData.h"
#include "core/state/CharList.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace daily {

// Content bundles that hold every picture asked for: a tiny picture under the name asked, so that a test can see
// which picture a screen wanted.
struct NamedPictures : engine::Component, BundleAssets {
    engine::Sprite BundleSprite(std::string_view bundle, std::string_view name) override;
    void LoadBundleSprite(std::string_view bundle, engine::Image& image, std::string_view name) override {
        image.sprite = BundleSprite(bundle, name);
    }
};

// The daily reading's screen in the app with its own service, in virtual time, for a registered user whose records
// the test writes to the local store first. The clock starts on 2027-01-04 at 09:00.
class DailyTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;
    static constexpr int kPartner = 17;

    explicit DailyTest(bool pictures = false);
    ~DailyTest() override;
    void MakeHost();
    // Writes a 540 x 960 picture of the screen where MIRANOWA_SHOTS says, when it says.
    void Shot(const std::string& file);

    // A user of partner level 3 (14 heart points) with 1240 points and a fortune type, who has seen every
    // message of the cat.
    static AppDataAsset::AppData User();
    static CharListAsset::CharList Characters(int partner = kPartner, int heartPoint = 14);
    // A good daily reading of today as the service would send it.
    static FortuneWebRequestDataAsset::FortuneWebRequestData Reading(int level, int teller, int tarotId = 11);

    void Store(const AppDataAsset::AppData& data, const CharListAsset::CharList& characters);
    // Loads the screen, with bundles that answer every picture by its name, without bundles, or after loading the
    // content's own bundles from the service, as the app does at start-up.
    enum class Bundles { Named, None, Content };
    void Start(Bundles bundles = Bundles::Named);
    void Frames(int count = 1);
    void Seconds(double seconds);
    // Taps the middle of an active object, as a finger would.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 canvas);
    // An active object by name, or by a path that starts with an object's name anywhere in the scenes.
    engine::Object* Find(std::string_view name);
    // Active in the scene, whatever its parents.
    bool Shown(std::string_view path);
    void Network(bool on);
    // Starts over with a new app and an empty data folder, for each case of a table.
    void TearDownHost();

    std::filesystem::path folder;
    bool decodePictures = false;
    std::unique_ptr<app::AppHost> host;
};

}  // namespace daily
