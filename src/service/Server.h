#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace service {

// The host name under which the embedded service is known whatever port it got: its certificate names it, and the
// app sends the requests for it to the port. Addresses that the service hands out keep it, so that they stay valid
// from run to run.
inline constexpr std::string_view kEmbeddedHost = "miranowa.localhost";

struct ServerSettings {
    std::filesystem::path dataDir;     // the database, the key and the certificate; made when missing
    std::filesystem::path contentDir;  // the reading texts
    std::filesystem::path
        bundlesDir;  // what was baked: the bundles in Android/, the lucky-item pictures in fortune_items/
    int port = 0;    // 0: any free port
    // False when the data folder goes with the run (a scripted run's own): the database and the key then do not wait
    // for the disk.
    bool lasting = true;

    // The version check lets these systems run from this version on.
    std::vector<std::string> systems = {"Android"};
    std::string minimumVersion = "1.0.0";

    // Wrong restore guesses allowed per account and per address within the window.
    int restoreAttempts = 5;
    std::chrono::seconds restoreWindow = std::chrono::minutes(10);

    // The clock of the replies' dates and of the restore window; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
    // Where log lines go; standard error when empty. Passwords and tokens never reach it.
    std::function<void(std::string_view)> log;
    // Where the cards of the readings drawn afresh come from: a uniform number below its bound. The system's random
    // numbers when empty; a seeded generator makes a run that asks the same give the same cards. Called from the
    // service's threads.
    std::function<std::uint32_t(std::uint32_t bound)> draw;
};

// One HTTPS server on the loopback address. Its key and self-signed certificate are made at the first start and kept
// in the data folder; clients trust `certificateFile()`.
class Server {
public:
    explicit Server(ServerSettings settings);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens and serves on a thread of its own. False, with `error()`, when it cannot.
    bool start();
    // Answers those waiting for a change at once and stops. Harmless when not running.
    void stop();
    bool running() const;

    // The port it listens on; 0 before start.
    int port() const;
    std::filesystem::path certificateFile() const;
    const std::string& error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace service
