// Plays the app from a script without a window, in virtual time.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/AppHost.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/services/Browser.h"

// Fontconfig keeps what it read of its configuration until the process ends; that is no leak of ours. Its frames
// carry no names to match, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    CLI::App cli{"Plays ミラノワ from a script (standard input by default) without a window, in virtual time."};
    std::string data, now, scriptPath, service, ca;
    std::uint32_t seed = 1;
    bool noShots = false;
    cli.add_option("--data", data, "data folder (a temporary one by default)");
    cli.add_option("--now", now, "the local time at the start, \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--seed", seed, "seed of the random generator");
    cli.add_option("--service", service, "a stand-alone service, HOST:PORT (the app's own by default)");
    cli.add_option("--ca", ca, "the stand-alone service's certificate (its DIR/cert.pem)");
    cli.add_flag("--no-shots", noShots, "play without drawing: screenshots are skipped");
    cli.add_option("script", scriptPath, "the script; standard input when absent");
    CLI11_PARSE(cli, argc, argv);
    // Checked before any folder is made or the app is built.
    if (!service.empty() && ca.empty()) {
        std::cerr << "--service needs --ca, the certificate that the service made in its data folder\n";
        return 2;
    }

    // Stays empty when --data names a folder. The removal at the end goes by this, so a folder the
    // caller gave is never deleted.
    std::filesystem::path temporary;
    if (data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "miranowa-drive-XXXXXX").string();
        // mkdtemp replaces the six X's in the string itself, so it needs a writable buffer, and
        // `pattern` afterwards holds the name of the folder it made.
        if (!mkdtemp(pattern.data())) {
            std::cerr << "cannot make a temporary data folder\n";
            return 2;
        }
        temporary = pattern;
    }
    app::AppOptions options =
        drive::driverOptions(temporary.empty() ? data : temporary.string(), seed, !temporary.empty());
    options.service = service;
    options.serviceCertificate = ca;
    if (!now.empty()) {
        options.startTime = drive::parseLocalTime(now);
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

    // The exit status: 0 when the script ran through, 1 when it failed, 2 when the run could not
    // be set up.
    int status = 0;
    {
        // The inner block destroys the session, and with it the host, before the data folder is
        // removed. The hooks keep a pointer to the session, so it is declared before the script
        // and outlives it.
        drive::Session session(options);
        auto hooks = session.hooks();
        // Replaced before the script receives the hooks. The empty string is what the real hook
        // returns for success, so a script with screenshots plays on unchanged.
        if (noShots) hooks.shot = [](const std::string&) { return std::string(); };
        drive::Script script(hooks, seed);
        // The play hook reports an error unless a script is attached, since it sends its taps
        // through that script.
        session.attach(script);
        // Declared outside the condition because the run below reads from it; it stays unopened
        // when the script comes from standard input.
        std::ifstream file;
        if (!scriptPath.empty()) {
            file.open(scriptPath);
            if (!file) {
                std::cerr << "cannot read " << scriptPath << '\n';
                return 2;
            }
        }
        if (!script.run(scriptPath.empty() ? std::cin : file, std::cout, std::cerr)) status = 1;
        // Must happen while the host still exists, that is before the block ends. It is done after
        // a failed script too, provided the script has an engine.
        if (script.engine()) session.host().saveOnExit();
    }
    if (!temporary.empty()) {
        // With an error code given, a folder that cannot be removed does not throw, and the status
        // of the run stands.
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    return status;
}
