/*
 * Splits each script line into words, dispatches on the first one, and turns it into engine input,
 * a hook call or printed output. Results travel as error texts, empty for success, and the first
 * error ends the run; errors the engine logged during a command count as its failure. Commands
 * that wait, tap or drag run frames themselves to move the app on. The engine pointer comes from
 * the start and restart hooks, and commands that act on the app are refused while it is null.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <set>

#include <fstream>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Events.h"
#include "engine/services/RewardedAd.h"

namespace drive {

using engine::InputEvent;
using engine::Vec2;

namespace {

constexpr double kUntilLimit = 120;
constexpr std::chrono::seconds kOutsideWorkLimit{10};

// The whole word has to be a number: in "12x" the conversion stops after two characters, so the
// word is refused. What stod throws for "abc" or a value out of range becomes false too.
bool parseNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

// `quoted` runs parallel to `words`, because commands read the same word differently: tap "Shop"
// looks for a visible text, tap Shop for an object of that name.
bool splitLine(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    words.clear();
    quoted.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A # opens a comment only as the first thing on the line; after a word it is an ordinary
        // character.
        if (c == '#' && words.empty()) break;
        if (c == '"') {
            std::size_t j = i + 1;
            for (; j < line.size(); ++j) {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // text. A backslash at the very end carries j past the size, which the check after
                // the loop still reports as unclosed.
                if (line[j] == '\\') {
                    ++j;
                    continue;
                }
                if (line[j] == '"') break;
            }
            if (j >= line.size()) return false;
            try {
                // The substring keeps both of its quotes and so is a complete JSON value; the
                // parser undoes the escapes and throws on a broken one.
                words.push_back(nlohmann::json::parse(line.substr(i, j - i + 1)).get<std::string>());
            } catch (...) {
                return false;
            }
            quoted.push_back(true);
            i = j + 1;
            continue;
        }
        std::size_t j = line.find_first_of(" \t\r", i);
        if (j == std::string::npos) j = line.size();
        words.push_back(line.substr(i, j - i));
        quoted.push_back(false);
        i = j;
    }
    return true;
}

// The engine's canvas has its origin in the middle and y up, so the script's (540, 960) becomes
// (0, 0) and its top left corner (0, 0) becomes (-540, 960).
Vec2 scriptToCanvas(Vec2 p) {
    return {p.x - 540, 960 - p.y};
}

Script::Script(Hooks hooks, std::uint32_t seed) : _hooks(std::move(hooks)), _random(seed) {}

bool Script::run(std::istream& in, std::ostream& out, std::ostream& errors) {
    std::string text;
    // `needs` can set _done, which ends the run early but as a success. Blank and comment lines
    // are counted too, so the number matches the script's own lines.
    for (int number = 1; !_done && std::getline(in, text); ++number) {
        auto error = line(text, out);
        if (!error.empty()) {
            errors << "line " << number << ": " << error << '\n';
            return false;
        }
    }
    return true;
}

std::string Script::line(const std::string& text, std::ostream& out) {
    std::vector<std::string> words;
    std::vector<bool> quoted;
    if (!splitLine(text, words, quoted)) return "a quoted text is not a sound JSON string";
    if (words.empty()) return {};
    auto error = command(words, quoted, out);
    // A command that did its work still fails if the engine logged an error meanwhile. When the
    // command has an error of its own, that one is returned and the log is not consulted.
    if (error.empty()) error = engineErrors();
    return error;
}

// Reports only what is new since the last call by remembering the count: with 2 seen and 5 now it
// says "3 engine errors", and asked again at once it says nothing. The first call also covers
// whatever was logged before it.
std::string Script::engineErrors() {
    int now = engine::Log::errorCount();
    if (now == _errorsSeen) return {};
    int added = now - _errorsSeen;
    _errorsSeen = now;
    return fmt::format("{} engine error{} (see the log)", added, added == 1 ? "" : "s");
}

void Script::frame() {
    // The network takes no virtual time: the clock waits for what is under way on other threads.
    _engine->outsideWork().waitIdle(kOutsideWorkLimit);
    // An advertisement's events leave from a thread of its own; they reach the app before the next frame, as a
    // phone's would, and not whenever that thread happens to run.
    if (auto* ads = _engine->service<engine::RewardedAds>()) ads->flush();
    double dt = 1.0 / _engine->targetFrameRate();
    if (_hooks.frame)
        _hooks.frame(*_engine, dt);
    else
        _engine->frame(dt);
}

// Looks before it steps, so a scene that is already active costs no frame. The scene must be the
// active one, not merely loaded, and an engine error on the way ends the wait at once.
std::string Script::reach(const std::string& scene) {
    for (double t = 0; t < kUntilLimit; t += 1.0 / 30) {
        auto* active = _engine->scenes().active();
        if (active && active->name() == scene) return {};
        step(1.0 / 30);
        if (auto e = engineErrors(); !e.empty()) return e;
    }
    return fmt::format("{} did not load", scene);
}

void Script::step(double seconds) {
    if (!_engine) return;
    double passed = 0;
    // Runs whole frames until at least `seconds` have passed; zero runs none. The small tolerance
    // keeps rounding in the sum from adding a frame: 0.1 s at 60 frames a second is six frames,
    // not seven.
    while (passed + 1e-9 < seconds) {
        double dt = 1.0 / _engine->targetFrameRate();
        frame();
        passed += dt;
    }
}

// Draws into a painter that records captions, which gives the texts on show without running a
// frame.
std::vector<std::string> Script::visibleTexts() const {
    engine::Painter painter(engine::Painter::Records::Captions);
    _engine->draw(painter);
    std::vector<std::string> texts;
    for (auto& c : painter.captions()) texts.push_back(c.text);
    return texts;
}

// Press and release each get a frame of their own, so the app sees the finger down in one frame
// and up in a later one.
std::string Script::tapAt(Vec2 canvas) {
    _engine->input().push({.kind = InputEvent::PointerDown, .pointer = 0, .position = canvas});
    frame();
    _engine->input().push({.kind = InputEvent::PointerUp, .pointer = 0, .position = canvas});
    frame();
    return {};
}

std::string Script::tapObject(const std::string& name) {
    engine::Object* target = _engine->scenes().find(name);
    if (!target) return fmt::format("no active object is named {}", name);
    Vec2 at = target->canvasPosition();
    // The test is made at the very point the tap will use and before any input is pushed, so a
    // covered target gives an error that names what lies over it and the app is left untouched.
    engine::Object* hit = _engine->hitTest(at);
    // The finger lands on the target or on something inside it; anything else covers it.
    bool reaches = false;
    for (engine::Object* o = hit; o && !reaches; o = o->parent()) reaches = o == target;
    if (!reaches) {
        auto* handler = engine::nearestHandler<engine::PointerClickHandler>(hit);
        reaches = handler && &handler->object() == target;
    }
    if (!reaches)
        return fmt::format("{} is covered by {}", name, hit ? hit->name() : std::string("nothing that takes taps"));
    return tapAt(at);
}

// Matches any caption that contains the label, so a short label can also match inside a longer
// text. Later captions are drawn in front, hence the last match wins, and the tap goes to the
// centre of its area.
std::string Script::tapLabel(const std::string& label) {
    engine::Painter painter(engine::Painter::Records::Captions);
    _engine->draw(painter);
    const engine::Painter::Caption* found = nullptr;
    for (auto& c : painter.captions())
        if (c.text.find(label) != std::string::npos) found = &c;  // the front-most
    if (!found) return fmt::format("no visible text contains \"{}\"", label);
    return tapAt(found->area.centre());
}

std::string Script::drag(Vec2 from, Vec2 to) {
    _engine->input().push({.kind = InputEvent::PointerDown, .pointer = 0, .position = from});
    frame();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // The cast keeps this from being an integer division, which would give 0 until the last
        // step. A drag from x 0 to 80 reports 10, 20 and so on up to 80, one move a frame, before
        // the release at 80.
        Vec2 at = from + (to - from) * (static_cast<float>(i) / kSteps);
        _engine->input().push({.kind = InputEvent::PointerMove, .pointer = 0, .position = at});
        frame();
    }
    _engine->input().push({.kind = InputEvent::PointerUp, .pointer = 0, .position = to});
    frame();
    return {};
}

std::vector<Vec2> Script::pointsThatTakeTaps() const {
    std::vector<Vec2> grid;
    // The points are the centres of 60 by 60 cells, 18 across and 32 down, so a target that lies
    // between them can be missed.
    for (float y = -930; y < 960; y += 60)
        for (float x = -510; x < 540; x += 60) grid.push_back({x, y});
    auto hits = _engine->hitTestEach(grid);
    std::vector<Vec2> points;
    // hits[i] is the answer for grid[i], so the two lists must keep the same order.
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (engine::nearestHandler<engine::PointerClickHandler>(hits[i])) points.push_back(grid[i]);
    return points;
}

// Each round notes the loaded scenes, may switch the network, performs one random action and then
// lets some frames pass. All draws come from the one generator, so adding, removing or reordering
// a draw changes what a given seed plays.
std::string Script::monkey(double seconds, bool network) {
    static const std::vector<std::string> kTexts{"ミラ", "abc", "12", "ｶﾅ", "<b>", "😀", ""};
    constexpr double kNoWayOut = 180;
    double end = _engine->time().unscaledTime + seconds;
    std::uniform_real_distribution<float> x(-540, 540), y(-960, 960);
    std::uniform_int_distribution<int> action(0, 99), wait(1, 45);
    std::uniform_real_distribution<double> outage(20, 240);
    bool connected = true;
    double nextSwitch = _engine->time().unscaledTime + outage(_random);
    double lastWayOut = _engine->time().unscaledTime;
    std::set<std::string> visited;
    while (_engine->time().unscaledTime < end) {
        double now = _engine->time().unscaledTime;
        for (auto* scene : _engine->scenes().loaded()) visited.insert(scene->name());
        if (network && _hooks.network && now >= nextSwitch) {
            // The state flips before the next switch is drawn, so the division applies to the
            // state just entered: a draw of 120 gives 120 s online but only 30 s offline.
            connected = !connected;
            _hooks.network(connected);
            // Outages are shorter than the times between them.
            nextSwitch = now + outage(_random) / (connected ? 1 : 4);
        }
        // The thresholds below are percentages: 35 for a tap on something that takes it, 35 for a
        // tap anywhere, 15 for a drag, 7 for text, 3 for Escape and 5 for Enter. With no takers
        // the first share falls through to the tap anywhere.
        int a = action(_random);
        std::vector<Vec2> takers = pointsThatTakeTaps();
        if (takers.empty()) {
            // One round with a taker restarts this clock, so only an unbroken stretch counts.
            // Random input goes on during it, which gives a screen that is merely busy the time to
            // clear.
            if (_engine->time().unscaledTime - lastWayOut > kNoWayOut) {
                auto* scene = _engine->scenes().active();
                return fmt::format("no way out of {}: nothing has taken a tap for {} s; it shows: {}",
                                   scene ? scene->name() : std::string("no scene"), kNoWayOut,
                                   fmt::join(visibleTexts(), " / "));
            }
        } else {
            lastWayOut = _engine->time().unscaledTime;
        }
        // Half the taps go where something takes them, as a player's would.
        if (a < 35 && !takers.empty()) {
            tapAt(takers[std::uniform_int_distribution<std::size_t>(0, takers.size() - 1)(_random)]);
        } else if (a < 70) {
            tapAt({x(_random), y(_random)});
        } else if (a < 85) {
            Vec2 from{x(_random), y(_random)};
            // Dividing by 3 keeps the drag within 180 units across and 320 up or down; its end may
            // lie off the canvas.
            drag(from, from + Vec2{x(_random) / 3, y(_random) / 3});
        } else if (a < 92) {
            auto& t = kTexts[std::uniform_int_distribution<std::size_t>(0, kTexts.size() - 1)(_random)];
            _engine->input().push({.kind = InputEvent::TextInput, .text = t});
        } else if (a < 95) {
            _engine->input().push({.kind = InputEvent::KeyDown, .key = engine::Key::Escape});
        } else {
            _engine->input().push({.kind = InputEvent::KeyDown, .key = engine::Key::Enter});
        }
        // The wait is at least one frame, which text and key events rely on: unlike taps and
        // drags, they were pushed without a frame of their own.
        for (int i = wait(_random); i > 0; --i) frame();
        if (auto e = engineErrors(); !e.empty()) return e;
    }
    // A run that ends during an outage puts the connection back, so the commands after it do not
    // start offline.
    if (network && _hooks.network && !connected) _hooks.network(true);
    engine::logInfo("monkey: went through {}", fmt::join(visited, ", "));
    return {};
}

// The order of the verbs matters: those above the bare engine check can run before `start` or make
// their own test, those below it use the engine freely. Wrong arguments return the command's usage
// as the error text.
std::string Script::command(const std::vector<std::string>& w, const std::vector<bool>& quoted, std::ostream& out) {
    const std::string& verb = w[0];
    auto needEngine = [&]() -> std::string {
        return _engine ? std::string() : fmt::format("{} needs the app: say start first", verb);
    };
    if (verb == "user") {
        if (_engine) return "user goes before start";
        if (!_hooks.user) return "this app has no users to store";
        return _hooks.user({w.begin() + 1, w.end()});
    }
    if (verb == "store") {
        if (w.size() != 3) return "store KEY VALUE";
        if (_engine) return "store goes before start";
        std::string value = w[2];
        // A bare @path stores the content of that file, read as binary so its bytes stay as they
        // are. In quotes, "@path" is stored as plain text.
        if (!quoted[2] && value.starts_with("@")) {
            std::ifstream file(value.substr(1), std::ios::binary);
            if (!file) return fmt::format("cannot read {}", value.substr(1));
            value.assign(std::istreambuf_iterator<char>(file), {});
        }
        return _hooks.store ? _hooks.store(w[1], value) : "this app has no store";
    }
    if (verb == "start") {
        if (_engine) return "the app has started already";
        if (w.size() > 2) return "start [SCENE]";
        _engine = _hooks.start(w.size() == 2 ? std::optional<std::string>(w[1]) : std::nullopt);
        if (!_engine) return "the app did not start";
        // With a scene named, the command lasts until that scene is active, so the next line can
        // act on it straight away.
        return w.size() == 2 ? reach(w[1]) : std::string();
    }
    if (verb == "restart") {
        if (!_engine) return "restart needs the app: say start first";
        if (!_hooks.restart) return "this app cannot be restarted";
        std::string at;
        std::optional<std::string> scene;
        // The quoted time and the bare scene name are told apart by their quotes and may come in
        // either order; a second scene name gets the usage text.
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (quoted[i] && at.empty())
                at = w[i];
            else if (!quoted[i] && !scene)
                scene = w[i];
            else
                return "restart [\"YYYY-MM-DD HH:MM:SS\"] [SCENE]";
        }
        std::string error;
        // Cleared before the hook runs, so the pointer to the engine being closed is not kept
        // during the restart. If that fails it stays null, and later commands are refused until a
        // new start.
        _engine = nullptr;
        _engine = _hooks.restart(at, scene, error);
        if (!_engine) return error.empty() ? "the app did not start again" : error;
        return scene ? reach(*scene) : std::string();
    }
    if (verb == "print") {
        // Handled ahead of the engine check because it needs only the hook, so it works before
        // `start`. A key without a value prints an empty line, just as an empty value does.
        if (w.size() >= 2 && w[1] == "store") {
            if (w.size() != 3) return "print store KEY";
            auto value = _hooks.readStore ? _hooks.readStore(w[2]) : std::nullopt;
            out << (value ? *value : std::string()) << '\n';
            return {};
        }
        if (auto e = needEngine(); !e.empty()) return e;
        if (w.size() == 2 && w[1] == "scenes") {
            for (auto* s : _engine->scenes().loaded()) out << s->name() << '\n';
            return {};
        }
        if (w.size() == 2 && w[1] == "texts") {
            for (auto& t : visibleTexts()) out << t << '\n';
            return {};
        }
        return "print scenes | print texts | print store KEY";
    }
    // Needs no engine, so a script can switch the network off before `start` and boot the app
    // offline.
    if (verb == "network") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return "network on | network off";
        if (!_hooks.network) return "this app has no network";
        _hooks.network(w[1] == "on");
        return {};
    }
    // From here on _engine is not null, and the commands below use it without asking again.
    if (auto e = needEngine(); !e.empty()) return e;
    if (verb == "needs") {
        if (w.size() != 2) return "needs SCENE";
        if (!_engine->scenes().defined(w[1])) {
            engine::logWarning("drive: the app has no scene {} yet; the rest of the script is passed over", w[1]);
            // Leaves the error empty: `run` stops after this line and still returns true.
            _done = true;
        }
        return {};
    }
    if (verb == "wait") {
        double seconds = 0;
        if (w.size() != 2 || !parseNumber(w[1], seconds) || seconds < 0) return "wait SECONDS";
        step(seconds);
        return {};
    }
    if (verb == "until") {
        if (w.size() != 2) return "until SCENE | until \"text\"";
        // The condition is tested before the first step, so something already there costs no time.
        // A quoted word is sought inside the visible texts; a bare one must equal the name of a
        // loaded scene, which need not be the active one.
        for (double t = 0; t <= kUntilLimit; t += 1.0 / 30) {
            if (quoted[1]) {
                for (auto& text : visibleTexts())
                    if (text.find(w[1]) != std::string::npos) return {};
            } else {
                for (auto* s : _engine->scenes().loaded())
                    if (s->name() == w[1]) return {};
            }
            step(1.0 / 30);
            if (auto e = engineErrors(); !e.empty()) return e;
        }
        return fmt::format("{} did not appear within {} seconds", quoted[1] ? "\"" + w[1] + "\"" : w[1], kUntilLimit);
    }
    if (verb == "tap") {
        // Three words mean a point in script coordinates. With two, the quotes decide between a
        // visible label and an object's name.
        if (w.size() == 3) {
            double x = 0, y = 0;
            if (!parseNumber(w[1], x) || !parseNumber(w[2], y)) return "tap X Y";
            return tapAt(scriptToCanvas({static_cast<float>(x), static_cast<float>(y)}));
        }
        if (w.size() != 2) return "tap NAME | tap \"label\" | tap X Y";
        return quoted[1] ? tapLabel(w[1]) : tapObject(w[1]);
    }
    if (verb == "drag") {
        double v[4];
        if (w.size() != 5) return "drag X Y X Y";
        for (int i = 0; i < 4; ++i)
            if (!parseNumber(w[i + 1], v[i])) return "drag X Y X Y";
        return drag(scriptToCanvas({float(v[0]), float(v[1])}), scriptToCanvas({float(v[2]), float(v[3])}));
    }
    if (verb == "type") {
        // The quotes are required, so a bare word is refused instead of typed.
        if (w.size() != 2 || !quoted[1]) return "type \"text\"";
        _engine->input().push({.kind = InputEvent::TextInput, .text = w[1]});
        frame();
        return {};
    }
    if (verb == "play") {
        if (!_hooks.play) return "this app has no card table";
        return _hooks.play();
    }
    if (verb == "monkey") {
        double seconds = 0;
        bool network = w.size() == 3 && w[2] == "network";
        // A lone `monkey` already fails the first condition, so w[1] is not read when it does not
        // exist. A third word other than `network` fails there as well.
        if ((w.size() != 2 && !network) || !parseNumber(w[1], seconds) || seconds < 0)
            return "monkey SECONDS [network]";
        return monkey(seconds, network);
    }
    if (verb == "shot") {
        if (w.size() != 2) return "shot FILE.png";
        if (!_hooks.shot) return "this app cannot take screenshots";
        return _hooks.shot(w[1]);
    }
    return fmt::format("unknown command {}", verb);
}

}  // namespace drive
