#include "app/AppHost.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <random>

#include "core/content/AssetBundleUtil.h"
#include "core/media/Resources.h"
#include "core/net/CloudStore.h"
#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/Workers.h"
#include "engine/bundle/BundleCache.h"
#include "engine/net/CloudClient.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/ShareSheet.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/BuiltIns.h"
#include "scenes/Scenes.h"
#include "service/Server.h"

namespace app {

struct AppHost::Parts {
    AppOptions options;
    // Read by the service's threads: the engine's wall clock as of the last frame.
    std::atomic<std::int64_t> nowMicros{0};
    std::unique_ptr<service::Server> service;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::HttpClient> http;
    std::shared_ptr<engine::CloudClient> cloud;
    std::string serviceBase;  // "https://host[:port]" of every host of the service
};

namespace {

constexpr const char* kFirstScene = "LogoScene";

// Keeps the service's clock on the engine's, which runs in virtual time under the driver.
class ClockMirror final : public engine::Component {
public:
    explicit ClockMirror(std::atomic<std::int64_t>& target) : _target(target) {}
    int executionOrder() const override { return -1000; }

protected:
    void Awake() override { Update(); }
    void Update() override {
        auto since = engine().now().time_since_epoch();
        _target = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
    }

private:
    std::atomic<std::int64_t>& _target;
};

// The embedded service's cards, drawn from the run's seed when one was given, so that a run in virtual time that asks
// the same is dealt the same; the system's random numbers otherwise.
std::function<std::uint32_t(std::uint32_t)> seededDraw(const AppOptions& options) {
    if (!options.seed) return {};
    struct Deal {
        std::mutex mutex;
        std::mt19937 generator;
    };
    auto deal = std::make_shared<Deal>();
    deal->generator.seed(options.seed);
    return [deal](std::uint32_t bound) -> std::uint32_t {
        if (bound < 2) return 0;
        std::lock_guard lock(deal->mutex);
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(deal->generator);
    };
}

std::uint32_t seedFrom(const AppOptions& options) {
    if (options.seed) return options.seed;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

std::filesystem::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "miranowa";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "miranowa";
    return std::filesystem::current_path() / "miranowa-data";
}

AppHost::AppHost(AppOptions options) : _parts(std::make_unique<Parts>()) {
    engine::settleAllocator();
    auto& p = *_parts;
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error)
        engine::engineError("The data folder {} cannot be made: {}", options.dataFolder.string(), error.message());
    p.options = options;
    p.engine = std::make_unique<engine::Engine>(engine::EngineOptions{
        .seed = seedFrom(options),
        .startTime = options.startTime,
    });
    auto& e = *p.engine;
    e.provide(std::make_shared<engine::AudioMixer>(engine::AudioMixer::Options{.useDevice = options.audioDevice}));
    if (!options.decodeVideoPictures)
        e.provide(std::make_shared<engine::VideoOptions>(engine::VideoOptions{.lockstep = true, .pictures = false}));
    e.provide(std::make_shared<engine::KeyValueStore>(
        options.dataFolder, options.temporaryData ? engine::KeyValueStore::Durability::Throwaway
                                                  : engine::KeyValueStore::Durability::Lasting));
    e.provide(std::make_shared<engine::CredentialStore>(options.dataFolder));
    engine::HttpSettings http;
    if (options.service.empty()) {
        p.nowMicros = std::chrono::duration_cast<std::chrono::microseconds>(e.now().time_since_epoch()).count();
        p.service = std::make_unique<service::Server>(service::ServerSettings{
            .dataDir = options.dataFolder / "service",
            .contentDir = MIRANOWA_CONTENT_DIR,
            .bundlesDir = MIRANOWA_BAKED_DIR,
            .lasting = !options.temporaryData,
            .clock =
                [&now = p.nowMicros] {
                    return std::chrono::system_clock::time_point(std::chrono::microseconds(now.load()));
                },
            .log = [](std::string_view line) { engine::logInfo("service: {}", line); },
            .draw = seededDraw(options),
        });
        if (!p.service->start()) engine::engineError("The app's own service did not start: {}", p.service->error());
        http.caFile = p.service->certificateFile();
        http.hosts.push_back({.host = std::string(service::kEmbeddedHost), .port = p.service->port()});
        p.serviceBase = "https://" + std::string(service::kEmbeddedHost);
    } else {
        http.caFile = options.serviceCertificate;
        p.serviceBase = "https://" + options.service;
    }
    Resources::SetFolder(std::filesystem::path(MIRANOWA_BAKED_DIR) / "resources");
    p.http = std::make_shared<engine::HttpClient>(e, http);
    e.provide(p.http);
    e.provide(std::make_shared<engine::BundleCache>(e, p.http, options.dataFolder / "bundles"));
    // Content baked anew is downloaded anew, whatever was cached.
    BundleUtil::AssetBundleUtil::SetBundleVersion(
        BundleUtil::AssetBundleUtil::VersionOfStampFile(std::filesystem::path(MIRANOWA_BAKED_DIR) / "stamp"));
    p.cloud = std::make_shared<engine::CloudClient>(
        e, p.http,
        engine::CloudSettings{.url = p.serviceBase,
                              .identityFile = options.dataFolder / "identity.json",
                              .lasting = !options.temporaryData});
    e.provide(p.cloud);
    e.provide<CloudStoreFactory>(std::make_shared<CloudStore::Factory>(e));
    e.provide(std::make_shared<engine::ShareSheet>(e));
    e.provide(std::make_shared<engine::RewardedAds>(e));

    // Every role of the service under one host: the app's own fixed name, or the stand-alone service's address.
    std::string host = options.service.empty() ? std::string(service::kEmbeddedHost) : options.service;
    ServiceHosts::active = {.api = host, .statics = host, .site = host, .cloud = host};
    AppSetting::webBundleUrl = host + "/app_assets/v1";
}

AppHost::~AppHost() {
    // The engine and its clients go first, so that nothing asks the service while it stops.
    _parts->cloud.reset();
    _parts->http.reset();
    _parts->engine.reset();
    // Texts and pictures still being made on the workers end before what they use goes with the process.
    engine::Workers::shared().waitForTasks();
    if (_parts->service) _parts->service->stop();
}

engine::Engine& AppHost::engine() {
    return *_parts->engine;
}

void AppHost::start(const std::optional<std::string>& scene) {
    auto& e = engine();
    registerBuiltIns();
    defineScenes(e.scenes());
    auto& clock = e.scenes().persistent().root().addChild("Clock");
    clock.add<ClockMirror>(_parts->nowMicros);
    e.scenes().load(scene.value_or(kFirstScene));
    e.frame(1.0 / e.targetFrameRate());
}

void AppHost::saveOnExit() {
    // Rewards that wait for the next save are not lost when the window closes or the app goes to the background.
    if (_parts->engine) AppSetting::SaveOnExit();
}

void AppHost::setNetwork(bool on) {
    _parts->http->setNetworkEnabled(on);
}

}  // namespace app
