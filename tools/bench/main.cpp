// Measures how fast ミラノワ is in the optimised build, drawn in software at 540 x 960, beside a bare loop that draws
// a background, a portrait and 24 cards, and prints the figures with the marks they should reach.
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "app/AppHost.h"
#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/FrameChange.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Browser.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace fs = std::filesystem;

namespace {

using Steady = std::chrono::steady_clock;

constexpr engine::PixelSize kOutput{540, 960};

double seconds(Steady::duration d) {
    return std::chrono::duration<double>(d).count();
}

double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto s = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(use.ru_utime) + s(use.ru_stime);
}

// What the process holds now, from /proc.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto at = std::size_t(std::ceil(share * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

// A temporary data folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "miranowa-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

app::AppOptions benchOptions(const fs::path& data, std::uint32_t seed = 1) {
    return {.dataFolder = data, .seed = seed, .audioDevice = false, .decodeVideoPictures = true};
}

// A frame as the window's loop makes it: the engine's update, the recorded drawing, and pixels only when the
// drawing differs from what is shown.
class Frames {
public:
    // Played in real time, a frame waits for its pictures and texts only so long, as the window's does.
    explicit Frames(bool realTime = false) : _renderer(engine::Renderer::offscreen(kOutput)) {
        if (!realTime) return;
        _renderer->setPictureWait(engine::kRealTimePictureWait);
        _painter.setLaterWait(engine::kRealTimeLaterWait);
    }

    // Returns whether the frame was rendered.
    bool play(engine::Engine& e, double dt) {
        e.frame(dt);
        _painter.clear();
        e.draw(_painter);
        if (!_change.update(_painter) && !_renderer->wantsRender()) return false;
        _renderer->render(_painter, e.canvasSize());
        return true;
    }
    void invalidate() { _change.invalidate(); }

private:
    std::unique_ptr<engine::Renderer> _renderer;
    engine::Painter _painter;
    engine::FrameChange _change;
};

// Real-time frames at the engine's rate, paced as the window's loop paces them, for `length` seconds; the process's
// processor time as a share of the wall time, and the share of frames rendered.
struct Load {
    double cpu = 0;
    double rendered = 0;
};

template <typename PlayFrame>
Load pacedLoad(double length, int rate, PlayFrame&& playFrame) {
    double cpu0 = cpuSeconds();
    auto start = Steady::now(), last = start;
    int frames = 0, rendered = 0;
    while (seconds(Steady::now() - start) < length) {
        auto deadline = last + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / rate));
        std::this_thread::sleep_until(deadline);
        auto now = Steady::now();
        if (playFrame(std::min(seconds(now - last), 1.0 / 3))) ++rendered;
        last = now;
        ++frames;
    }
    double wall = seconds(Steady::now() - start);
    return {(cpuSeconds() - cpu0) / wall, frames ? double(rendered) / frames : 0};
}

// ---- the bare loop

struct Bare {
    double p50 = 0, p99 = 0;
    double cpu = 0;
};

Bare bareLoop() {
    TempFolder data;
    drive::Session session(benchOptions(data.path()));
    engine::Engine& e = session.host().engine();
    drive::loadBundles(e);
    BundleAssets* bundles = BundleAssets::Find();
    engine::Sprite background = bundles ? bundles->BundleSprite("CardGame", "game_room_bg") : engine::Sprite();
    engine::Sprite portrait =
        bundles ? bundles->BundleSprite("CharacterData", AppSetting::GetClothesName(0, false)) : engine::Sprite();
    std::vector<engine::Sprite> cards;
    for (int i = 0; i < 24 && bundles; ++i)
        if (auto card = bundles->BundleSprite("CardGame", fmt::format("game_trump_card_{}", i))) cards.push_back(card);
    if (!background || !portrait || cards.size() < 24)
        engine::logWarning("bench: the bare loop misses some of its pictures");

    auto renderer = engine::Renderer::offscreen(kOutput);
    engine::Painter painter;
    engine::Vec2 canvas = e.canvasSize();
    int frame = 0;
    // Every frame moves the cards a little, as dealt cards do, and is drawn whole: the background, the portrait and
    // all the cards, not only the pixels that the move changed.
    auto draw = [&] {
        painter.clear();
        painter.sprite(background, engine::Rect::centred({0, 0}, canvas));
        painter.sprite(portrait, engine::Rect::centred({0, 200}, {900, 1260}));
        float shift = float(frame % 30);
        for (int i = 0; i < int(cards.size()); ++i) {
            float x = -420 + float(i % 6) * 168 + shift, y = -200 - float(i / 6) * 230;
            painter.sprite(cards[i], engine::Rect::centred({x, y}, {150, 210}));
        }
        renderer->invalidate();
        renderer->render(painter, canvas);
        ++frame;
        return true;
    };
    for (int i = 0; i < 30; ++i) draw();  // pictures decoded and cached
    std::vector<double> times;
    for (int i = 0; i < 300; ++i) {
        auto t0 = Steady::now();
        draw();
        times.push_back(seconds(Steady::now() - t0));
    }
    Bare bare{percentile(times, 0.5), percentile(times, 0.99)};
    bare.cpu = pacedLoad(5, 30, [&](double) { return draw(); }).cpu;
    return bare;
}

// ---- journeys

struct Journey {
    fs::path file;
    std::vector<std::string> options;  // from its first line
};

// A journey with the options of its first line.
Journey readJourney(const fs::path& file) {
    Journey journey{file, {}};
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    const std::string mark = "# drive: ";
    std::vector<bool> quoted;
    if (first.starts_with(mark)) drive::splitLine(first.substr(mark.size()), journey.options, quoted);
    return journey;
}

std::vector<Journey> journeys(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".drive") files.push_back(fs::absolute(entry.path()));
    std::sort(files.begin(), files.end());
    std::vector<Journey> found;
    for (const auto& file : files) found.push_back(readJourney(file));
    return found;
}

struct JourneySettings {
    std::optional<std::chrono::system_clock::time_point> now;
    std::uint32_t seed = 1;
};

JourneySettings settings(const Journey& journey) {
    JourneySettings s;
    for (std::size_t i = 0; i + 1 < journey.options.size(); ++i) {
        if (journey.options[i] == "--now") s.now = drive::parseLocalTime(journey.options[i + 1]);
        if (journey.options[i] == "--seed") s.seed = std::uint32_t(std::stoul(journey.options[i + 1]));
    }
    return s;
}

// Plays a journey with `frame` in place of the engine's frame and no screenshots; false, with the reason logged,
// when it fails. `asDriver` runs the app as build/drive does.
bool playJourney(const Journey& journey, const std::function<void(engine::Engine&, double)>& frame,
                 bool asDriver = false) {
    TempFolder data;
    auto s = settings(journey);
    auto options = asDriver ? drive::driverOptions(data.path(), s.seed, true) : benchOptions(data.path(), s.seed);
    options.startTime = s.now;
    drive::Session session(options);
    auto hooks = session.hooks();
    hooks.shot = [](const std::string&) { return std::string(); };
    hooks.frame = frame;
    drive::Script script(hooks, s.seed);
    session.attach(script);
    std::ifstream in(journey.file);
    std::ostringstream out, errors;
    engine::Log::resetErrorCount();
    bool played = script.run(in, out, errors);
    if (!played) engine::logWarning("bench: {} failed: {}", journey.file.filename().string(), errors.str());
    return played;
}

std::string loadedScenes(engine::Engine& e) {
    std::vector<std::string> names;
    for (auto* scene : e.scenes().loaded()) names.push_back(scene->name());
    std::string joined;
    for (auto& name : names) joined += (joined.empty() ? "" : "+") + name;
    return joined.empty() ? "(none)" : joined;
}

struct Screen {
    std::vector<double> times;
};

struct Tour {
    std::map<std::string, Screen> screens;
    double longestAtChange = 0;
    std::string longestChange;
    double longest = 0;
    std::string longestWhere;
    int failed = 0;
    int played = 0;
    // The most memory that one journey's process held.
    double heaviest = 0;
    std::string heaviestJourney;
};

// A child process of this program with `arguments`: what it wrote, whether it ended well, its peak memory.
struct Child {
    std::string output;
    bool ok = false;
    double peakMegabytes = 0;
};

Child spawn(const fs::path& self, const std::vector<std::string>& arguments) {
    Child result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return result;
    std::vector<char*> argv{const_cast<char*>(self.c_str())};
    for (auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage use{};
    if (child < 0 || wait4(child, &status, 0, &use) != child) return result;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.peakMegabytes = double(use.ru_maxrss) / 1024;
    return result;
}

// The child's side of the tour: plays one journey and writes a line for each frame, "SCENES SECONDS" with "*"
// after the frames that load a scene and the one after each, where what it built starts.
int playTimed(const Journey& journey) {
    Frames frames(true);
    std::string last;
    int sinceChange = 0;
    auto frame = [&](engine::Engine& e, double dt) {
        auto t0 = Steady::now();
        frames.play(e, dt);
        double took = seconds(Steady::now() - t0);
        std::string now = loadedScenes(e);
        if (now != last) sinceChange = 0;
        std::cout << now << ' ' << took << (sinceChange++ < 2 ? " *\n" : "\n");
        last = now;
    };
    bool played = playJourney(journey, frame);
    std::cout.flush();
    return played ? 0 : 1;
}

// Every journey in a process of its own, as a player's run is.
Tour tour(const fs::path& self, const std::vector<Journey>& list) {
    Tour result;
    for (const auto& journey : list) {
        Child child = spawn(self, {"--play", journey.file.string()});
        ++result.played;
        if (!child.ok) ++result.failed;
        std::string name = journey.file.filename().string();
        if (child.peakMegabytes > result.heaviest) {
            result.heaviest = child.peakMegabytes;
            result.heaviestJourney = name;
        }
        std::istringstream lines(child.output);
        std::string line, last = "(none)";
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string scenes, mark;
            double took = 0;
            if (!(words >> scenes >> took)) continue;
            words >> mark;
            result.screens[scenes].times.push_back(took);
            if (mark == "*" && took > result.longestAtChange) {
                result.longestAtChange = took;
                result.longestChange = fmt::format("{} → {} in {}", last, scenes, name);
            }
            if (took > result.longest) {
                result.longest = took;
                result.longestWhere = fmt::format("{} in {}", scenes, name);
            }
            last = scenes;
        }
    }
    return result;
}

// ---- growth over scene changes

struct Growth {
    double before = 0, after = 0;
    int changes = 0;
    std::string scenes;
};

// Waits, in virtual frames, for the named scene to be the active one, then lets it run a little.
void settle(engine::Engine& e, Frames& frames, const std::string& name, int extra) {
    for (int i = 0; i < 30 * 30; ++i) {
        e.outsideWork().waitIdle(std::chrono::seconds(10));
        frames.play(e, 1.0 / e.targetFrameRate());
        auto* active = e.scenes().active();
        if (active && active->name() == name && !e.scenes().loadPending()) break;
    }
    for (int i = 0; i < extra; ++i) {
        e.outsideWork().waitIdle(std::chrono::seconds(10));
        frames.play(e, 1.0 / e.targetFrameRate());
    }
}

// A registered user's run of the app over `data`, started at the hub and past its opening.
struct HubRun {
    drive::Session session;
    Frames frames;
    engine::Engine* engine = nullptr;

    HubRun(const fs::path& data, int extraFrames) : session(benchOptions(data)) {
        if (auto error = session.hooks().user({"points=1240", "hearts=14", "partner=17"}); !error.empty())
            engine::logWarning("bench: {}", error);
        engine = &session.start(std::string("TopMenuScene"));
        settle(*engine, frames, "TopMenuScene", extraFrames);
    }
};

Growth growth(int changes) {
    TempFolder data;
    HubRun run(data.path(), 60);
    engine::Engine& e = *run.engine;
    Frames& frames = run.frames;
    std::vector<std::string> pair{"TopMenuScene"};
    for (const char* other : {"ProfileScene", "ControlScene", "LoungeScene", "FortuneMiniScene"})
        if (pair.size() < 2 && e.scenes().defined(other)) pair.push_back(other);
    Growth g;
    g.changes = changes;
    g.scenes = pair.size() == 2 ? pair[0] + " ↔ " + pair[1] : pair[0];
    for (int i = 0; i < changes + 100; ++i) {
        // The first hundred fill the caches; what grows after them is growth.
        if (i == 100) g.before = residentMegabytes();
        const auto& name = pair[(i + 1) % pair.size()];
        e.scenes().load(name);
        settle(e, frames, name, 8);
    }
    g.after = residentMegabytes();
    return g;
}

// ---- processor on a screen left alone

struct ScreenLoad {
    std::string scene;
    Load load;
};

// The first of `scenes` that the app has, reached from the hub and left alone after its arrival.
ScreenLoad screenLoad(const std::vector<std::string>& scenes, double length) {
    TempFolder data;
    HubRun run(data.path(), 30);
    engine::Engine& e = *run.engine;
    Frames& frames = run.frames;
    auto scene = std::find_if(scenes.begin(), scenes.end(), [&](auto& name) { return e.scenes().defined(name); });
    if (scene == scenes.end()) return {"", {}};
    if (*scene != "TopMenuScene") e.scenes().load(*scene);
    // What the screen does on arrival (its opening, a greeting) passes first.
    settle(e, frames, *scene, 30 * 20);
    return {*scene, pacedLoad(length, e.targetFrameRate(), [&](double dt) { return frames.play(e, dt); })};
}

// ---- the driver's speed

double driverSpeed(const Journey& journey) {
    double virtualSeconds = 0;
    auto start = Steady::now();
    playJourney(
        journey,
        [&](engine::Engine& e, double dt) {
            e.frame(dt);
            virtualSeconds += dt;
        },
        true);
    return virtualSeconds / seconds(Steady::now() - start);
}

// ---- launch

// The child's side: starts the app over `data` and writes, once its first picture is rendered, the monotonic
// clock's reading in nanoseconds.
int firstFrame(const fs::path& data) {
    app::AppHost host(benchOptions(data));
    host.start();
    auto renderer = engine::Renderer::offscreen(kOutput);
    engine::Painter painter;
    auto last = Steady::now();
    for (int i = 0; i < 30 * 30; ++i) {
        auto now = Steady::now();
        host.engine().frame(std::max(seconds(now - last), 1e-3));
        last = now;
        painter.clear();
        host.engine().draw(painter);
        if (painter.commands().empty()) continue;
        renderer->render(painter, host.engine().canvasSize());
        std::cout << Steady::now().time_since_epoch().count() << std::endl;
        return 0;
    }
    return 1;
}

// From exec to the first rendered frame of a launch over a folder that one run has prepared; the median of a few.
std::optional<double> launch(const fs::path& self) {
    TempFolder data;
    HubRun(data.path(), 60).session.host().saveOnExit();
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        auto start = Steady::now();
        Child child = spawn(self, {"--first-frame", data.path().string()});
        if (!child.ok || child.output.empty()) return std::nullopt;
        Steady::time_point shown{Steady::duration(std::stoll(child.output))};
        times.push_back(seconds(shown - start));
    }
    return percentile(times, 0.5);
}

// ---- a new clone

struct Clone {
    double build = 0, test = 0;
    bool built = false, tested = false;
};

Clone clone(const fs::path& repository) {
    TempFolder folder;
    Clone c;
    fs::path copy = folder.path() / "miranowa";
    auto run = [](const std::string& command) { return std::system(command.c_str()) == 0; };
    if (!run(fmt::format("git clone -q '{}' '{}'", repository.string(), copy.string()))) return c;
    auto t0 = Steady::now();
    c.built =
        run(fmt::format("cd '{}' && tools/setup.sh release && cmake --build build -j\"$(nproc)\" --target "
                        "miranowa > '{}/build.log' 2>&1",
                        copy.string(), folder.path().string()));
    c.build = seconds(Steady::now() - t0);
    if (!c.built) return c;
    t0 = Steady::now();
    c.tested = run(fmt::format("cd '{}' && ./test > '{}/test.log' 2>&1", copy.string(), folder.path().string()));
    c.test = seconds(Steady::now() - t0);
    return c;
}

// ---- the report

void row(const std::string& figure, const std::string& measured, const std::string& target, bool reaches) {
    std::cout << fmt::format("  {:<62} {:>10}   {:<28} {}\n", figure, measured, target, reaches ? "" : "MISSES");
}

std::string ms(double s) {
    return fmt::format("{:.1f} ms", s * 1000);
}

std::string percent(double share) {
    return fmt::format("{:.1f} %", share * 100);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Measures ミラノワ's speed beside a bare loop of the same pictures."};
    std::string journeyFolder, first, log;
    bool withClone = false, skipTour = false;
    double still = 10;
    int changes = 1000;
    cli.add_option("--journeys", journeyFolder, "folder of the journeys to play (tests/journeys)");
    cli.add_option("--log", log, "where the app's log goes (build/bench.log)");
    cli.add_option("--changes", changes, "scene changes for the growth figure");
    cli.add_option("--still", still, "seconds of each processor figure");
    cli.add_flag("--skip-tour", skipTour, "leave out the journeys' frame times and memory (the longest part)");
    cli.add_flag("--clone", withClone, "also time a new clone's build and its ./test (long)");
    std::string play;
    cli.add_option("--first-frame", first, "")->group("");  // the child that is launched
    cli.add_option("--play", play, "")->group("");          // the child that plays a journey
    CLI11_PARSE(cli, argc, argv);

    fs::path self = fs::canonical("/proc/self/exe");
    fs::path build = self.parent_path(), source = build.parent_path();
    if (journeyFolder.empty()) journeyFolder = (source / "tests" / "journeys").string();
    journeyFolder = fs::absolute(journeyFolder).string();
    if (log.empty()) log = (build / "bench.log").string();

    bool child = !first.empty() || !play.empty();
    std::ofstream logFile(log, child ? std::ios::app : std::ios::trunc);
    engine::Log::setSink([&](engine::LogLevel, std::string_view text) { logFile << text << '\n'; });
    engine::setBrowserOpener([](const std::string&) { return true; });
    if (!first.empty()) return firstFrame(first);

    // The journeys name their fixtures from where the tests run them.
    fs::path runFolder = build / "tests" / "journeys";
    fs::create_directories(runFolder);
    fs::current_path(runFolder);
    if (!play.empty()) return playTimed(readJourney(play));

    std::cout << "ミラノワ, optimised build, drawn in software at 540 x 960 (the app's log: " << log << ")\n";
    std::cout.flush();
    Bare bare = bareLoop();
    std::cout << fmt::format(
        "\nThe bare loop (background, portrait, 24 cards): frame {} at the median, {} at the "
        "99th percentile; {} of a core at 30 frames a second\n\n",
        ms(bare.p50), ms(bare.p99), percent(bare.cpu));
    std::cout.flush();

    auto list = journeys(journeyFolder);
    if (!skipTour) {
        auto before = Steady::now();
        Tour visited = tour(self, list);
        double tourTime = seconds(Steady::now() - before);

        double frameMark = std::min(3 * bare.p99, 0.033);
        std::cout << fmt::format(
            "Frame work (update, drawing, pixels when changed), 99th percentile, by the scenes "
            "loaded; {} journeys, {} failed, {:.0f} s:\n",
            visited.played, visited.failed, tourTime);
        for (auto& [name, screen] : visited.screens) {
            if (screen.times.size() < 10) continue;  // a passing moment between two loads
            bool table = name.find("CardGameScene") != std::string::npos;
            double mark = table ? std::min(frameMark, 0.016) : frameMark;
            double p99 = percentile(screen.times, 0.99);
            row(fmt::format("{} ({} frames)", name, screen.times.size()), ms(p99), "< " + ms(mark), p99 <= mark);
        }
        std::cout << "\nThe figures:\n";
        row("longest frame at a scene change", ms(visited.longestAtChange), "< 100 ms", visited.longestAtChange <= 0.1);
        std::cout << "      at " << visited.longestChange << '\n';
        row("longest frame of all (face changes included)", ms(visited.longest), "< 100 ms", visited.longest <= 0.1);
        std::cout << "      on " << visited.longestWhere << '\n';
        row("peak memory of a run (" + visited.heaviestJourney + ")", fmt::format("{:.0f} MB", visited.heaviest),
            "< 190 MB", visited.heaviest <= 190);
        std::cout.flush();
    }

    Growth g = growth(changes);
    row(fmt::format("memory over {} scene changes ({})", g.changes, g.scenes),
        fmt::format("{:+.1f} MB", g.after - g.before), fmt::format("none (from {:.0f} MB)", g.before),
        g.after - g.before < 2);
    std::cout.flush();

    Load hub = screenLoad({"TopMenuScene"}, still).load;
    row("processor on the hub left alone", percent(hub.cpu), "< 1.5 x bare = " + percent(1.5 * bare.cpu),
        hub.cpu <= 1.5 * bare.cpu);
    std::cout << fmt::format("      {} of its frames drawn\n", percent(hub.rendered));
    // A screen that waits for the player: a form, a list.
    auto quiet = screenLoad({"ControlScene", "ProfileScene", "BackupScene", "FortuneGuestScene"}, still);
    row("processor on a still screen (" + quiet.scene + ")", percent(quiet.load.cpu), "< 2.0 %",
        !quiet.scene.empty() && quiet.load.cpu <= 0.02);
    std::cout << fmt::format("      {} of its frames drawn\n", percent(quiet.load.rendered));
    std::cout.flush();

    auto daily = std::find_if(list.begin(), list.end(), [](auto& j) { return j.file.stem() == "daily-reading"; });
    if (daily != list.end()) {
        double speed = driverSpeed(*daily);
        row("the driver without screenshots (daily-reading)", fmt::format("{:.0f} x", speed), "> 200 x real time",
            speed >= 200);
    }
    std::cout.flush();

    if (auto took = launch(self))
        row("launch to first picture, not the first launch", fmt::format("{:.2f} s", *took), "< 0.3 s", *took <= 0.3);
    else
        row("launch to first picture, not the first launch", "failed", "< 0.3 s", false);
    std::cout.flush();

    if (withClone) {
        Clone c = clone(source);
        row("new clone to a runnable app, packages aside", c.built ? fmt::format("{:.1f} min", c.build / 60) : "failed",
            "< 8 min", c.built && c.build <= 480);
        row("./test in that clone", c.tested ? fmt::format("{:.1f} min", c.test / 60) : "failed", "< 5 min",
            c.tested && c.test <= 300);
    } else {
        std::cout << "\n  A new clone's build and ./test are not timed by default: ./bench --clone times them "
                     "(tens of minutes).\n";
    }
    return 0;
}
