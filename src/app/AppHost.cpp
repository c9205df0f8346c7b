#include "app/AppHost.h"

#include <cstdlib>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/net/CloudClient.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/video/VideoPlayer.h"

namespace app {

struct AppHost::Parts {
    AppOptions options;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::HttpClient> http;
};

namespace {

constexpr const char* kFirstScene = "LogoScene";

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
    e.provide(std::make_shared<engine::KeyValueStore>(options.dataFolder));
    e.provide(std::make_shared<engine::CredentialStore>(options.dataFolder));
    p.http = std::make_shared<engine::HttpClient>(e);
    e.provide(p.http);
}

AppHost::~AppHost() = default;

engine::Engine& AppHost::engine() {
    return *_parts->engine;
}
const std::filesystem::path& AppHost::dataFolder() const {
    return _parts->options.dataFolder;
}

void AppHost::start(const std::optional<std::string>& scene) {
    auto& e = engine();
    e.scenes().load(scene.value_or(kFirstScene));
    e.frame(1.0 / e.targetFrameRate());
}

void AppHost::saveOnExit() {}

void AppHost::setNetwork(bool on) {
    _parts->http->setNetworkEnabled(on);
}

}  // namespace app
