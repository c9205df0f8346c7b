#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/content/AssetBundleUtil.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/ui/DialogMain.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "scenes/BuiltIns.h"
#include "scenes/Scenes.h"
#include "support/Shots.h"
#include "support/Touch.h"

#include "StandInScene.h"

namespace chars {

namespace fs = std::filesystem;

// A picture for the bundles: a small plate of one colour with a light disc where the face of a standing picture
// lies, stretched to the sprite's size when shown.
struct TestSprite {
    std::string name;
    engine::Vec2 size;
    std::uint32_t colour = 0xFF6070A0;
    std::optional<engine::Vec2> face;  // in the sprite's units from its top left corner
};

// A sound for the bundles: a tone of that many seconds.
struct TestSound {
    std::string name;
    double seconds = 1;
};

// An engine in virtual time with the app's character scenes, a local store, and content bundles holding only the
// pictures and sounds a test gives. The character list is the app's own, every character at 0 heart points.
class CharsTest : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 30;

    CharsTest() {
        engine::Log::resetErrorCount();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 fmt::format("miranowa-chars-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Android");
        static bool registered = false;
        if (!registered) registerBuiltIns();
        registered = true;
        DialogMain::ResetProcessState();
        engine.provide(std::make_shared<engine::AudioMixer>(engine::AudioMixer::Options{.useDevice = false}));
        engine.provide(std::make_shared<engine::KeyValueStore>(folder / "store"));
        auto http = std::make_shared<engine::HttpClient>(engine);
        engine.provide(http);
        engine.provide(std::make_shared<engine::BundleCache>(engine, http, folder / "cache"));

        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
        AppSetting::charList = std::make_unique<CharListAsset::CharList>();
        std::ifstream list(fs::path(MIRANOWA_BAKED_DIR) / "resources/Json/CharacterList.json");
        std::stringstream text;
        text << list.rdbuf();
        std::string error;
        EXPECT_TRUE(engine::fromJson(text.str(), *AppSetting::charList, &error)) << error;
        AppSetting::charList->ClampStored(CharListAsset::CharList{});
        for (auto& data : AppSetting::charList->charData) {
            data.heartPoint = 0;
            data.favorite = false;
        }
        AppSetting::mainCharId = 0;
        AppSetting::selectCharId = 0;
        AppSetting::charList->GetCharData(0).favorite = true;
        AppSetting::characterChange = false;
        AppSetting::characterChangeSceneName.clear();
        AppSetting::loungeAccessLvChange = {};
        AppSetting::webBundleUrl = folder.string();
        AppSetting::webBundleProtocol = 0;
        defineScenes(engine.scenes());
        defineStandInScene(engine.scenes());
    }

    ~CharsTest() override {
        EXPECT_EQ(engine::Log::errorCount(), 0);
        fs::remove_all(folder);
    }

    // Writes the bundles and starts the bundle manager, which outlives every scene; returns once they are loaded.
    void bundles(const std::vector<TestSprite>& sprites, const std::vector<TestSound>& sounds = {},
                 const std::vector<TestSprite>& small = {}) {
        writePictures("characterdata", sprites);
        writePictures("characterdatasd", small);
        // An archive of nothing cannot be written: each bundle holds a line of its own.
        std::vector<engine::BundleEntry> audio{{"_contents.txt", "sounds"}};
        for (const auto& sound : sounds) audio.push_back({sound.name + ".wav", tone(sound.seconds), false});
        ASSERT_TRUE(engine::writeBundle(folder / "Android" / "audio", audio));

        auto& manager = engine.scenes().persistent().root().addChild("AssetBundleManager");
        manager.setTag("AssetBundleManager");
        auto& util = manager.add<BundleUtil::AssetBundleUtil>();
        util.assetBundleRootPathArray = {"CharacterData", "CharacterDataSd", "Audio"};
        util.SetDomain(folder.string(), 0);
        for (const auto& name : util.assetBundleRootPathArray) util.startRoutine(util.RequestAssetBundle(name));
        for (int i = 0; i < 600 && !util.GetComplete(); ++i) {
            engine.outsideWork().waitIdle(std::chrono::seconds(10));
            frames();
        }
        ASSERT_TRUE(util.GetComplete());
        ASSERT_FALSE(util.GetError());
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Loads a scene over what runs, or in place of everything, and lets its components start.
    void open(const std::string& name, engine::LoadMode mode = engine::LoadMode::Additive) {
        engine.scenes().load(name, mode);
        frames(2);
    }
    bool loaded(std::string_view name) { return engine.scenes().isLoaded(name); }
    std::vector<std::string> loadedNames() {
        std::vector<std::string> names;
        for (auto* scene : engine.scenes().loaded()) names.push_back(scene->name());
        return names;
    }

    engine::Object* find(std::string_view name) { return engine.scenes().find(name); }
    template <typename T>
    T* component(std::string_view object) {
        auto* found = find(object);
        return found ? found->get<T>() : nullptr;
    }

    void tap(engine::Vec2 at) {
        touch::tap(engine, at, [this] { frames(); });
    }
    // Taps the middle of a named object, as a finger would: whatever lies in front takes it.
    void tap(std::string_view name) {
        auto* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        tap(target->canvasPosition());
    }
    // The tile of a character in the loaded tile list.
    engine::Object* tile(int id);

    // A 540 by 960 picture of the screen, written where the shots go.
    engine::Bitmap shot(const std::string& file) {
        engine::Bitmap picture = shots::picture(engine);
        shots::keep(picture, shots::folder().value_or(::testing::TempDir()), file);
        return picture;
    }

    CharDataAsset::CharData& character(int id) { return AppSetting::charList->GetCharData(id); }
    int favourites() const {
        int count = 0;
        for (const auto& data : AppSetting::charList->charData) count += data.favorite;
        return count;
    }

    // A standing picture whose face disc lies where the character's face offset says.
    static TestSprite standing(int id, std::uint32_t colour = 0xFF6070A0) {
        auto offset = CharUtilAsset::CharUtil().GetCharFaceOffset(id, 0);
        return {AppSetting::GetClothesName(id, 0, false),
                {1400, 2560},
                colour,
                engine::Vec2{700.f - offset[0], 580.f + offset[1]}};
    }

    engine::Engine engine;
    fs::path folder;

private:
    void writePictures(const std::string& bundle, const std::vector<TestSprite>& sprites) {
        std::vector<engine::BundleEntry> entries{{"_contents.txt", "pictures"}};
        std::string table = R"({"sprites":[)";
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const auto& s = sprites[i];
            std::string file = s.name + ".png";
            entries.push_back({file, png(s), false});
            table += fmt::format(R"({}{{"name":"{}","width":{},"height":{},"slice":[0,0,0,0],"layers":[)"
                                 R"({{"file":"{}","x":0,"y":0,"width":{},"height":{}}}]}})",
                                 i ? "," : "", s.name, s.size.x, s.size.y, file, s.size.x, s.size.y);
        }
        entries.push_back({"_sprites.json", table + "]}"});
        ASSERT_TRUE(engine::writeBundle(folder / "Android" / bundle, entries));
    }

    // Ten canvas units to the pixel.
    std::string png(const TestSprite& s) {
        engine::PixelSize size{std::max(1, static_cast<int>(s.size.x / 10)),
                               std::max(1, static_cast<int>(s.size.y / 10))};
        engine::Bitmap bitmap(size, s.face ? 0u : s.colour);
        // A figure: the face, and a body below it that ends well above the picture's lower edge.
        if (s.face) {
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x) {
                    float px = x * 10.f - s.face->x, py = y * 10.f - s.face->y;
                    if (std::hypot(px, py) < 150)
                        bitmap.row(y)[x] = 0xFFFFE6D6;
                    else if (py > 200 && py < 1500 && std::abs(px) < 330 + py * 0.1f)
                        bitmap.row(y)[x] = s.colour;
                }
        }
        auto file = folder / (s.name + ".png");
        EXPECT_TRUE(engine::writePng(bitmap, file.string()));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::string tone(double seconds) {
        const int rate = 48000, count = static_cast<int>(seconds * rate);
        std::string out;
        auto put32 = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [&out](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
        out += "RIFF";
        put32(36 + count * 2);
        out += "WAVEfmt ";
        put32(16);
        put16(1);
        put16(1);
        put32(rate);
        put32(rate * 2);
        put16(2);
        put16(16);
        out += "data";
        put32(count * 2);
        for (int i = 0; i < count; ++i)
            put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / rate))));
        return out;
    }
};

inline engine::Object* CharsTest::tile(int id) {
    engine::Object* tiles = find("Tiles");
    if (!tiles || id < 0 || id >= static_cast<int>(tiles->children().size())) return nullptr;
    return tiles->child(static_cast<std::size_t>(id));
}

}  // namespace chars
