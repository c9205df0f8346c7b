// Plays the app from a script without a window, in virtual time.
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/AppHost.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/play/RandomPlay.h"
#include "core/content/AssetBundleUtil.h"
#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/media/TouchEffect.h"
#include "core/state/AppSetting.h"
#include "core/state/LocalSave.h"
#include "core/ui/DialogMain.h"
#include "drive/Script.h"
#include "drive/StoredUser.h"
#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/services/Browser.h"
#include "engine/store/KeyValueStore.h"
#include "home/hub/TopMenuMain.h"

// Fontconfig keeps what it read of its configuration until the process ends; that is no leak of ours. Its frames
// carry no names to match, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

using Clock = std::chrono::system_clock;

std::optional<Clock::time_point> parseLocalTime(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return std::nullopt;
    tm.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&tm));
}

// Every bundle of the content, as the bundle-loading screen asks for them.
const std::vector<std::string> kBundles{"Audio",           "CharacterDataSd", "Lounge", "CharacterData", "FortuneCard",
                                        "FortuneMonth",    "FortuneSupreme",  "Video",  "TopMenu",       "Fortune",
                                        "FortuneTomorrow", "FortuneMini",     "Start",  "CardGame"};

// Going straight to a screen skips the screens that load the bundles: the driver loads them itself first.
void loadBundles(engine::Engine& e) {
    auto& manager = e.scenes().persistent().root().addChild("AssetBundleManager");
    manager.setTag(std::string(BundleAssets::kManagerTag));
    auto& util = manager.add<BundleUtil::AssetBundleUtil>();
    util.assetBundleRootPathArray = kBundles;
    for (const auto& name : kBundles) util.startRoutine(util.RequestAssetBundle(name));
    for (int i = 0; i < 30 * 120 && !util.GetComplete() && !util.GetError(); ++i) {
        e.outsideWork().waitIdle(std::chrono::seconds(10));
        e.frame(1.0 / e.targetFrameRate());
    }
    if (util.GetError()) engine::logWarning("drive: not every bundle could be loaded");
}

// What one run of the app leaves in the process's statics and the next run must not find.
void forgetRun() {
    AppSetting::ResetProcessState();
    DialogMain::ResetProcessState();
    TouchEffectCamera::_TouchEffectStart = false;
    TopMenuMain::taklList.reset();
}

// The card table's random-play harness with the script's own finger: taps go through the hit test as any tap does.
std::string playCardTable(drive::Script& script, engine::Engine& e, std::uint32_t seed) {
    std::ostringstream ignored;
    auto tapPoint = [&](engine::Vec2 canvas) {
        auto size = e.canvasSize();
        return script.line(fmt::format("tap {} {}", canvas.x + size.x / 2, size.y / 2 - canvas.y), ignored);
    };
    CardGame::Finger finger{
        .tap = [&](engine::Object& target) { return tapPoint(CardGame::CardCanvasPoint(target)); },
        .tapPoint =
            [&](double x, double y) {
                return tapPoint({static_cast<float>(x), static_cast<float>(y)});
            },
        .wait = [&](double seconds) { script.line(fmt::format("wait {}", seconds), ignored); },
    };
    std::mt19937 random(seed);
    auto report = CardGame::PlaySet(e, finger, random);
    engine::logInfo("play: {} games, results {} (0 won, 1 lost, 2 drawn), {} points", report.games,
                    fmt::join(report.results, " "), report.points);
    return report.error;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays ミラノワ from a script (standard input by default) without a window, in virtual time."};
    std::string data, now, scriptPath;
    std::uint32_t seed = 1;
    cli.add_option("--data", data, "data folder (a temporary one by default)");
    cli.add_option("--now", now, "the local time at the start, \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--seed", seed, "seed of the random generator");
    cli.add_option("script", scriptPath, "the script; standard input when absent");
    CLI11_PARSE(cli, argc, argv);

    app::AppOptions options{.seed = seed, .audioDevice = false, .decodeVideoPictures = false};
    std::filesystem::path temporary;
    if (data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "miranowa-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary data folder\n";
            return 2;
        }
        temporary = pattern;
        options.dataFolder = temporary;
    } else {
        options.dataFolder = data;
    }
    if (!now.empty()) {
        options.startTime = parseLocalTime(now);
        if (!options.startTime) {
            std::cerr << "--now wants \"YYYY-MM-DD HH:MM:SS\"\n";
            return 2;
        }
    }

    // A scripted run never opens a real browser; the address is only logged.
    engine::setBrowserOpener([](const std::string& url) {
        engine::logInfo("The browser would open {}", url);
        return true;
    });

    int status = 0;
    {
        auto host = std::make_unique<app::AppHost>(options);
        auto store = [&]() { return host->engine().service<engine::KeyValueStore>(); };
        auto start = [&](const std::optional<std::string>& scene) {
            if (scene) loadBundles(host->engine());
            host->start(scene);
            return &host->engine();
        };
        drive::Script* running = nullptr;
        drive::Script script({
                                 .start = start,
                                 .restart = [&](const std::string& at, const std::optional<std::string>& scene,
                                                std::string& error) -> engine::Engine* {
                                     std::optional<Clock::time_point> when = host->engine().now();
                                     if (!at.empty()) {
                                         when = parseLocalTime(at);
                                         if (!when) {
                                             error = "restart wants \"YYYY-MM-DD HH:MM:SS\"";
                                             return nullptr;
                                         }
                                     }
                                     host->saveOnExit();
                                     host.reset();
                                     forgetRun();
                                     options.startTime = when;
                                     host = std::make_unique<app::AppHost>(options);
                                     return start(scene);
                                 },
                                 .user = [&](const std::vector<std::string>& args) -> std::string {
                                     drive::StoredUser user;
                                     if (auto error = user.parse(args); !error.empty()) return error;
                                     auto texts = user.records(Resources::LoadText("Json/CharacterList"));
                                     if (!texts) return "the character list of the content cannot be read";
                                     auto* kv = store();
                                     if (!kv || !LocalSave(*kv).Write(texts->charData, texts->appData))
                                         return "the store did not take the user";
                                     return {};
                                 },
                                 .store = [&](const std::string& key, const std::string& value) -> std::string {
                                     auto* kv = store();
                                     if (!kv || !kv->setString(key, value)) return "the store did not take it";
                                     return {};
                                 },
                                 .readStore = [&](const std::string& key) -> std::optional<std::string> {
                                     auto* kv = store();
                                     if (!kv || !kv->hasKey(key)) return std::nullopt;
                                     return kv->getString(key);
                                 },
                                 .network = [&](bool on) { host->setNetwork(on); },
                                 .play = [&]() -> std::string { return playCardTable(*running, host->engine(), seed); },
                                 .shot = [&](const std::string& path) -> std::string {
                                     auto renderer = engine::Renderer::offscreen({540, 960});
                                     engine::Painter painter;
                                     host->engine().draw(painter);
                                     renderer->render(painter, host->engine().canvasSize());
                                     if (!engine::writePng(renderer->capture(), path))
                                         return "the screenshot was not written";
                                     return {};
                                 },
                             },
                             seed);
        running = &script;
        std::ifstream file;
        if (!scriptPath.empty()) {
            file.open(scriptPath);
            if (!file) {
                std::cerr << "cannot read " << scriptPath << '\n';
                return 2;
            }
        }
        if (!script.run(scriptPath.empty() ? std::cin : file, std::cout, std::cerr)) status = 1;
        if (script.engine()) host->saveOnExit();
    }
    if (!temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    return status;
}
