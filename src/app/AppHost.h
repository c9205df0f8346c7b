#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct AppOptions {
    std::filesystem::path dataFolder;  // the XDG data folder when empty
    std::uint32_t seed = 0;            // 0: from the clock
    std::optional<std::chrono::system_clock::time_point> startTime;
    bool audioDevice = true;  // false: silent, clips still take their true time
    bool decodeVideoPictures = true;
    // The data folder goes with the run (a scripted run's own): the local store and the embedded service's data do not
    // wait for the disk.
    bool temporaryData = false;
    // A stand-alone service ("HOST:PORT") with its certificate; the embedded one when empty.
    std::string service;
    std::filesystem::path serviceCertificate;
};

// Everything one run of the app needs: the engine, its platform services, the service it talks to and the scenes.
class AppHost {
public:
    explicit AppHost(AppOptions options);
    ~AppHost();

    engine::Engine& engine();

    // Loads the first scene, or the named one.
    void start(const std::optional<std::string>& scene = std::nullopt);
    // Saves what must not be lost when the window closes or the app goes to the background.
    void saveOnExit();
    // Cuts or restores the connection to the service.
    void setNetwork(bool on);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

// $XDG_DATA_HOME/miranowa, else ~/.local/share/miranowa.
std::filesystem::path defaultDataFolder();

}  // namespace app
