#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppHost.h"
#include "drive/Script.h"

namespace drive {

// The app as the driver runs it over `data`: no sound device and no video pictures, which nothing draws unless a
// screenshot asks for them. A `temporary` folder goes with the run, so its store need not wait for the disk.
app::AppOptions driverOptions(std::filesystem::path data, std::uint32_t seed, bool temporary);

// "YYYY-MM-DD HH:MM:SS" in local time; none when the text is not such a time.
std::optional<std::chrono::system_clock::time_point> parseLocalTime(const std::string& text);

// The app as a script plays it: one host over a data folder, and the hooks through which the script boots it,
// restarts it over the same data and reaches into its store, its network and its screen.
class Session {
public:
    explicit Session(app::AppOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The hooks for a script; each acts on the host of the moment. `frame` is left for the caller to fill.
    Script::Hooks hooks();
    // The script that the card table's random play taps through.
    void attach(Script& script) { _script = &script; }

    app::AppHost& host() { return *_host; }
    // Boots the app at its first scene or goes straight to the named one, loading the bundles itself then.
    engine::Engine& start(const std::optional<std::string>& scene);

private:
    app::AppOptions _options;
    std::unique_ptr<app::AppHost> _host;
    Script* _script = nullptr;
};

// Every content bundle, loaded as the bundle-loading screen would, for a run that goes straight to a screen. With the
// app's own service and `onDevice`, the build's bundles are taken as already downloaded; the clock moves on as with
// the downloads all the same.
void loadBundles(engine::Engine& engine, bool onDevice = true);

}  // namespace drive
