#include "drive/Session.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <random>
#include <sstream>

#include "cardgame/cards/CardTap.h"
#include "cardgame/play/RandomPlay.h"

#include "core/content/AssetBundleUtil.h"
#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/media/TouchEffect.h"
#include "core/state/AppSetting.h"
#include "core/state/LocalSave.h"
#include "core/ui/DialogMain.h"
#include "drive/StoredUser.h"
#include "engine/base/Log.h"
#include "engine/bundle/BundleCache.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/services/RewardedAd.h"
#include "engine/store/KeyValueStore.h"
#include "home/hub/TopMenuMain.h"
#include "service/Server.h"

namespace drive {

using Clock = std::chrono::system_clock;

namespace {

// The zip library turns every entry's time into a calendar time with mktime, which, with no time zone named, looks at
// /etc/localtime's file again on each call: opening the bundles took a tenth of a run. The same zone, named, is read
// once. Done before main, while the process has one thread, since changing the environment later could race with a
// thread that reads it.
const bool kZoneNamed = [] {
    if (!std::getenv("TZ")) setenv("TZ", ":/etc/localtime", 0);
    return true;
}();

// Every bundle of the content, as the bundle-loading screen asks for them.
const std::vector<std::string> kBundles{"Audio",           "CharacterDataSd", "Lounge", "CharacterData", "FortuneCard",
                                        "FortuneMonth",    "FortuneSupreme",  "Video",  "TopMenu",       "Fortune",
                                        "FortuneTomorrow", "FortuneMini",     "Start",  "CardGame"};

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A player who goes straight to a screen has played before, and the content is on the device already: the build's
// bundles, which the app's own service would send, are put in the download cache as a finished download leaves them,
// under the address and version the app asks for. The cache then opens them with the checks it makes of any bundle it
// finds stored. A bundle that cannot be put there is downloaded as usual. Gives how many were put there.
int installBundles(engine::BundleCache& cache, const BundleUtil::AssetBundleUtil& util) {
    namespace fs = std::filesystem;
    const fs::path baked = fs::path(MIRANOWA_BAKED_DIR) / "Android";
    const int version = BundleUtil::AssetBundleUtil::bundleVersion();
    int installed = 0;
    for (const auto& name : kBundles) {
        std::string address = util.addressOf(name);
        if (cache.contains(address, version)) continue;
        if (auto error = cache.place(address, version, baked / lowerCase(name))) {
            engine::logInfo("drive: the bundle {} is downloaded, since it cannot be put in place: {}", name,
                            error.message());
            continue;
        }
        ++installed;
    }
    return installed;
}

// What one run of the app leaves in the process's statics and the next run must not find.
void forgetRun() {
    AppSetting::ResetProcessState();
    DialogMain::ResetProcessState();
    TouchEffectCamera::_TouchEffectStart = false;
    TopMenuMain::taklList.reset();
}

// The card table's random-play harness with the script's own finger: taps go through the hit test as any tap does.
std::string playCardTable(Script& script, engine::Engine& e, std::uint32_t seed) {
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

app::AppOptions driverOptions(std::filesystem::path data, std::uint32_t seed, bool temporary) {
    return {.dataFolder = std::move(data),
            .seed = seed,
            .audioDevice = false,
            .decodeVideoPictures = false,
            .temporaryData = temporary};
}

std::optional<Clock::time_point> parseLocalTime(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return std::nullopt;
    tm.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&tm));
}

void loadBundles(engine::Engine& e, bool onDevice) {
    auto& manager = e.scenes().persistent().root().addChild("AssetBundleManager");
    manager.setTag(std::string(BundleAssets::kManagerTag));
    auto& util = manager.add<BundleUtil::AssetBundleUtil>();
    util.assetBundleRootPathArray = kBundles;
    // Only the app's own service sends the build's bundles.
    bool ownService = util.domain().starts_with(service::kEmbeddedHost);
    int installed = 0;
    if (auto* cache = e.service<engine::BundleCache>(); onDevice && ownService && cache && cache->ready())
        installed = installBundles(*cache, util);
    for (const auto& name : kBundles) util.startRoutine(util.RequestAssetBundle(name));
    auto frame = [&e] {
        e.outsideWork().waitIdle(std::chrono::seconds(10));
        e.frame(1.0 / e.targetFrameRate());
    };
    for (int i = 0; i < 30 * 120 && !util.GetComplete() && !util.GetError(); ++i) frame();
    // The clock moves on as it would have with the downloads, whose replies each come a frame before the bundle is
    // stored, so that what follows sees the same times.
    for (int i = 0; i < installed; ++i) frame();
    if (util.GetError()) engine::logWarning("drive: not every bundle could be loaded");
}

Session::Session(app::AppOptions options)
    : _options(std::move(options)), _host(std::make_unique<app::AppHost>(_options)) {}

Session::~Session() {
    _host.reset();
    forgetRun();
}

engine::Engine& Session::start(const std::optional<std::string>& scene) {
    // Going straight to a screen skips the screens that load the bundles.
    if (scene) loadBundles(_host->engine());
    _host->start(scene);
    return _host->engine();
}

Script::Hooks Session::hooks() {
    auto store = [this]() { return _host->engine().service<engine::KeyValueStore>(); };
    return {
        .start = [this](const std::optional<std::string>& scene) { return &start(scene); },
        .restart = [this](const std::string& at, const std::optional<std::string>& scene,
                          std::string& error) -> engine::Engine* {
            std::optional<Clock::time_point> when = _host->engine().now();
            if (!at.empty()) {
                when = parseLocalTime(at);
                if (!when) {
                    error = "restart wants \"YYYY-MM-DD HH:MM:SS\"";
                    return nullptr;
                }
            }
            _host->saveOnExit();
            _host.reset();
            forgetRun();
            _options.startTime = when;
            _host = std::make_unique<app::AppHost>(_options);
            return &start(scene);
        },
        .user = [store](const std::vector<std::string>& args) -> std::string {
            StoredUser user;
            if (auto error = user.parse(args); !error.empty()) return error;
            auto texts = user.records(Resources::LoadText("Json/CharacterList"));
            if (!texts) return "the character list of the content cannot be read";
            auto* kv = store();
            if (!kv || !LocalSave(*kv).Write(texts->charData, texts->appData)) return "the store did not take the user";
            return {};
        },
        .store = [store](const std::string& key, const std::string& value) -> std::string {
            auto* kv = store();
            if (!kv || !kv->setString(key, value)) return "the store did not take it";
            return {};
        },
        .readStore = [store](const std::string& key) -> std::optional<std::string> {
            auto* kv = store();
            if (!kv || !kv->hasKey(key)) return std::nullopt;
            return kv->getString(key);
        },
        .network = [this](bool on) { _host->setNetwork(on); },
        .adverts =
            [this](bool available) {
                if (auto* ads = _host->engine().service<engine::RewardedAds>()) ads->settings().available = available;
            },
        .play = [this]() -> std::string {
            if (!_script) return "no script plays the card table";
            return playCardTable(*_script, _host->engine(), _options.seed);
        },
        .shot = [this](const std::string& path) -> std::string {
            auto renderer = engine::Renderer::offscreen({540, 960});
            engine::Painter painter;
            _host->engine().draw(painter);
            renderer->render(painter, _host->engine().canvasSize());
            if (!engine::writePng(renderer->capture(), path)) return "the screenshot was not written";
            return {};
        },
    };
}

}  // namespace drive
