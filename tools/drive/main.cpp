// Plays the app from a script without a window, in virtual time.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/AppHost.h"
#include "drive/Script.h"
#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/services/Browser.h"
#include "engine/store/KeyValueStore.h"

// Fontconfig keeps what it read of its configuration until the process ends; that is no leak of ours. Its frames
// carry no names to match, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

std::optional<std::chrono::system_clock::time_point> parseLocalTime(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return std::nullopt;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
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
        app::AppHost host(options);
        auto* store = host.engine().service<engine::KeyValueStore>();
        drive::Script script({
                                 .start =
                                     [&](const std::optional<std::string>& scene) {
                                         host.start(scene);
                                         return &host.engine();
                                     },
                                 .store = [&](const std::string& key, const std::string& value) -> std::string {
                                     if (!store || !store->setString(key, value)) return "the store did not take it";
                                     return {};
                                 },
                                 .readStore = [&](const std::string& key) -> std::optional<std::string> {
                                     if (!store || !store->hasKey(key)) return std::nullopt;
                                     return store->getString(key);
                                 },
                                 .network = [&](bool on) { host.setNetwork(on); },
                                 .shot = [&](const std::string& path) -> std::string {
                                     auto renderer = engine::Renderer::offscreen({540, 960});
                                     engine::Painter painter;
                                     host.engine().draw(painter);
                                     renderer->render(painter, host.engine().canvasSize());
                                     if (!engine::writePng(renderer->capture(), path))
                                         return "the screenshot was not written";
                                     return {};
                                 },
                             },
                             seed);
        std::ifstream file;
        if (!scriptPath.empty()) {
            file.open(scriptPath);
            if (!file) {
                std::cerr << "cannot read " << scriptPath << '\n';
                return 2;
            }
        }
        if (!script.run(scriptPath.empty() ? std::cin : file, std::cout, std::cerr)) status = 1;
        if (script.engine()) host.saveOnExit();
    }
    if (!temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    return status;
}
