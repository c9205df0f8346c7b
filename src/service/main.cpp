// The stand-in service on its own, for installs that share one.

#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "service/Server.h"

// Returns 1 when the server does not start and 0 after an ending signal. The CLI11 macro returns
// by itself for --help and for arguments it rejects.
int main(int argc, char** argv) {
    service::ServerSettings settings;
    settings.contentDir = MIRANOWA_CONTENT_DIR;
    settings.bundlesDir = MIRANOWA_BUNDLES_DIR;

    CLI::App app("The stand-in service of ミラノワ: web API, cloud database, bundles and site over HTTPS");
    // Options are read into strings that start as the settings' folders, so the help shows those
    // as defaults; they are copied back after parsing.
    std::string data, content = settings.contentDir, bundles = settings.bundlesDir;
    app.add_option("--data", data, "Folder of the database, the key and cert.pem")->required();
    app.add_option("--port", settings.port, "Port on 127.0.0.1; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--content", content, "Folder of the reading texts")->capture_default_str();
    app.add_option("--bundles", bundles, "Folder of the baked bundles and fortune_items/")->capture_default_str();
    app.add_option("--min-version", settings.minimumVersion, "Oldest app version that may run")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    settings.dataDir = data;
    settings.contentDir = content;
    settings.bundlesDir = bundles;

    // Wait for the end on this thread; the server's threads must not take the signals.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGHUP);
    // A new thread inherits the mask of its creator, so this must come before the server is made.
    // It also keeps a signal pending for sigwait instead of letting it end the process.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // Writing to a connection the other side has closed then fails with an error instead of ending
    // the process.
    signal(SIGPIPE, SIG_IGN);

    service::Server server(settings);
    if (!server.start()) {
        std::cerr << "miranowa-service: " << server.error() << '\n';
        return 1;
    }
    // With --port 0 this tells which port was taken; endl flushes, so a reader on a pipe sees it
    // at once.
    std::cout << "listening on https://localhost:" << server.port() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    server.stop();
    return 0;
}
