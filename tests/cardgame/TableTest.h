#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/AppHost.h"
#include "cardgame/play/RandomPlay.h"
#include "core/media/BundleAssets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace table {

// Content bundles that answer every picture with a tiny one under the name asked, except the names in `missing`.
struct TestPictures : engine::Component, BundleAssets {
    std::set<std::string, std::less<>> missing;
    engine::Sprite BundleSprite(std::string_view bundle, std::string_view name) override;
    void LoadBundleSprite(std::string_view bundle, engine::Image& image, std::string_view name) override {
        image.sprite = BundleSprite(bundle, name);
    }
};

// The card table in the app with its own service, in virtual time, for a user whose partner is at the level asked.
// The game room's scenes ("GameScene" and "GameCharacterSelectScene") are plain screens here.
class TableTest : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;  // the table's own rate
    static constexpr int kPartner = 4;
    static constexpr int kUserPoints = 500;

    TableTest();
    ~TableTest() override;

    // Heart points that give the partner this level.
    static int HeartsForLevel(int level);
    void Start(int gameId, int level, std::uint32_t seed = 7, std::set<std::string, std::less<>> missing = {});
    void Frames(int count = 1);
    void Seconds(double seconds);
    void TapAt(engine::Vec2 canvas);
    engine::Object* Find(std::string_view name);
    std::string ActiveScene();
    // A finger for the random-play harness.
    CardGame::Finger Finger();
    template <typename T>
    T* Get() {
        for (auto* scene : host->engine().scenes().loaded())
            if (auto* found = scene->root().template getInChildren<T>(true)) return found;
        return nullptr;
    }

    std::filesystem::path folder;
    std::unique_ptr<app::AppHost> host;
};

}  // namespace table
