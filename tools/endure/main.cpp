// Puts the save records through what a phone does to an app.
//
//   endure kills [--count N] [--seed S] [--data DIR]
//       Starts a saver that saves the records over and over, each save numbered, and kills it at a random moment,
//       N times. After each kill the records are read as the app reads them at start: both must read, both must come
//       from the same save, and that save must be the last one the saver finished or the one it was writing.
#include <CLI/CLI.hpp>

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "core/state/CharList.h"
#include "core/state/LocalSave.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
constexpr int kHeartRange = 301;  // heart points go from 0 to 300

// One save's number, spread over the two records so that a mix of two saves shows.
void mark(int save) {
    AppSetting::appData->userPoint = save;
    AppSetting::charList->charData.at(0).heartPoint = save % kHeartRange;
    AppSetting::charList->charData.at(1).heartPoint = save / kHeartRange;
}

// Saves through the app's own save for ever, telling the parent each save it finished.
[[noreturn]] void saver(const fs::path& data, int first, int done) {
    engine::Engine engine;
    engine.provide(std::make_shared<engine::KeyValueStore>(data));
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    AppSetting::charList = std::make_unique<CharListAsset::CharList>();
    AppSetting::charList->charData.resize(22);
    for (int save = first;; ++save) {
        mark(save);
        AppSetting::SaveAppData(false);
        if (write(done, &save, sizeof save) != sizeof save) _exit(3);
    }
}

struct Found {
    bool missing = false;  // nothing saved yet
    bool read = false;
    int appSave = -1, charSave = -1;
};

Found readBack(const fs::path& data) {
    engine::KeyValueStore store(data);
    LocalSave save(store);
    AppDataAsset::AppData app;
    CharListAsset::CharList chars;
    Found found;
    auto appOutcome = save.Read(LocalSave::kAppDataKey, app);
    auto charOutcome = save.Read(LocalSave::kCharDataKey, chars);
    found.missing = appOutcome == LocalSave::Outcome::Missing && charOutcome == LocalSave::Outcome::Missing;
    found.read =
        appOutcome == LocalSave::Outcome::Read && charOutcome == LocalSave::Outcome::Read && chars.charData.size() >= 2;
    if (!found.read) return found;
    found.appSave = app.userPoint;
    found.charSave = chars.charData[0].heartPoint + chars.charData[1].heartPoint * kHeartRange;
    return found;
}

int kills(int count, unsigned seed, fs::path data) {
    bool temporary = data.empty();
    if (temporary) data = fs::temp_directory_path() / fmt::format("miranowa-kills-{}", getpid());
    fs::create_directories(data);
    std::mt19937 random(seed);
    // Most kills land in the middle of a save; some wait long enough for many saves.
    std::uniform_int_distribution<int> wait(0, 4000);
    int last = 0, failures = 0;
    for (int round = 1; round <= count; ++round) {
        int pipes[2];
        if (pipe(pipes) != 0) return 2;
        pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(pipes[0]);
            saver(data, last + 1, pipes[1]);
        }
        close(pipes[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random) * (round % 10 == 0 ? 20 : 1)));
        kill(child, SIGKILL);
        int finished = last;
        for (int save; read(pipes[0], &save, sizeof save) == sizeof save;) finished = save;
        close(pipes[0]);
        waitpid(child, nullptr, 0);

        Found found = readBack(data);
        bool good = (found.missing && finished == 0) || (found.read && found.appSave == found.charSave &&
                                                         (found.appSave == finished || found.appSave == finished + 1));
        if (!good) {
            ++failures;
            std::cout << fmt::format("kill {}: the saver finished save {}; found {} (app {}, characters {})\n", round,
                                     finished,
                                     found.read      ? "both records"
                                     : found.missing ? "nothing"
                                                     : "records that do not read",
                                     found.appSave, found.charSave);
        }
        last = std::max(found.appSave, finished);
    }
    std::cout << fmt::format("{} kills, {} saves, {} faults\n", count, last, failures);
    if (temporary) fs::remove_all(data);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Puts the save records through what a phone does to an app"};
    app.require_subcommand(1);
    int count = 500;
    unsigned seed = 1;
    std::string data;
    auto* killing = app.add_subcommand("kills", "kills a saver at random moments and checks what it left");
    killing->add_option("--count", count, "how many kills")->check(CLI::PositiveNumber);
    killing->add_option("--seed", seed, "seed of the moments");
    killing->add_option("--data", data, "data folder (a temporary one by default)");
    CLI11_PARSE(app, argc, argv);
    // The saver's lines would drown the findings; errors still show.
    engine::Log::setSink([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) std::cerr << text << '\n';
    });
    if (killing->parsed()) return kills(count, seed, data);
    return 2;
}
