// ミラノワ in a phone-shaped window.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/AppHost.h"
#include "app/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

int main(int argc, char** argv) {
    CLI::App cli{"ミラノワ: tarot readings with 22 apprentice fortune-tellers."};
    std::string data, service, ca;
    cli.add_option("--data", data, "data folder (default: $XDG_DATA_HOME/miranowa)");
    cli.add_option("--service", service, "a stand-alone service, HOST:PORT (default: the app's own)");
    cli.add_option("--ca", ca, "the stand-alone service's certificate (its DIR/cert.pem)");
    CLI11_PARSE(cli, argc, argv);
    // Checked before the folder is locked or a window is opened, so a wrong command line leaves no
    // folder behind.
    if (!service.empty() && ca.empty()) {
        std::cerr << "--service needs --ca, the certificate that the service made in its data folder\n";
        return 2;
    }

    std::filesystem::path folder = data.empty() ? app::defaultDataFolder() : std::filesystem::path(data);
    // Declared before the host so that it is destroyed after it: the folder stays held until the
    // host's engine and service have stopped.
    auto lock = app::DataFolderLock::take(folder);
    if (!lock) {
        std::cerr << "ミラノワ is already open on " << folder.string()
                  << ": close it first, or give this copy its own folder with --data.\n";
        return 1;
    }

    auto platform = engine::Platform::open();
    if (!platform) {
        std::cerr << "ミラノワ needs a display to open its window on (no DISPLAY or WAYLAND_DISPLAY is set).\n";
        return 1;
    }
    // Built only once the platform is open, because the constructor already makes the engine and,
    // without --service, starts the embedded service.
    app::AppHost host({.dataFolder = folder, .service = service, .serviceCertificate = ca});
    platform->onBackground = [&] { host.saveOnExit(); };
    host.start();
    platform->run(host.engine());
    // Has to come before the return, where the host's destructor takes down the engine.
    host.saveOnExit();
    return 0;
}
