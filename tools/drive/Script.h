#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace drive {

// Splits a script line into words; a word in double quotes is a JSON string. Empty for a blank or comment line.
// Returns false when a quote is not closed or an escape is broken.
bool splitLine(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted);

// Plays the app from a script, one command a line, in virtual time. What is the app's own (booting it, its store,
// its network, its card table) comes in through `Hooks`; the rest acts on the engine as a finger would.
//
// Besides the finger's commands: `user [points=N] [hearts=N] [partner=N] [tickets=N] [adviews=N] [fresh]` before
// `start` stores a registered user; `restart ["YYYY-MM-DD HH:MM:SS"] [SCENE]` closes the app and starts it again over
// the same data, on another day if asked; `needs SCENE` passes over the rest of the script while the app has no such
// scene; `adverts none` leaves the advertisement service with nothing to offer, as a network without one does, until
// `adverts on` or a restart.
class Script {
public:
    struct Hooks {
        // Boots the app at its first scene or, with a name, goes there; returns the engine that runs it.
        std::function<engine::Engine*(const std::optional<std::string>& scene)> start;
        // Closes the app as the script's end would and starts it again over the same data, at the local time
        // "YYYY-MM-DD HH:MM:SS" or, when empty, where the clock stood; null with `error` set on failure.
        std::function<engine::Engine*(const std::string& at, const std::optional<std::string>& scene,
                                      std::string& error)>
            restart;
        // `user` arguments before start; returns an error text, empty for success.
        std::function<std::string(const std::vector<std::string>& args)> user;
        std::function<std::string(const std::string& key, const std::string& value)> store;
        std::function<std::optional<std::string>(const std::string& key)> readStore;
        std::function<void(bool on)> network;
        // Whether the advertisement service has advertisements to show.
        std::function<void(bool available)> adverts;
        std::function<std::string()> play;
        std::function<std::string(const std::string& path)> shot;
        // Plays one frame of `dt` virtual seconds in place of the engine's own frame, for a caller that draws or
        // times each one; it must call engine.frame(dt).
        std::function<void(engine::Engine& engine, double dt)> frame;
    };

    explicit Script(Hooks hooks, std::uint32_t seed = 1);

    // Runs every line; on the first failure writes "line N: reason" to `errors` and returns false.
    bool run(std::istream& in, std::ostream& out, std::ostream& errors);
    // One line; returns an error text, empty for success.
    std::string line(const std::string& text, std::ostream& out);

    engine::Engine* engine() const { return _engine; }

private:
    std::string command(const std::vector<std::string>& words, const std::vector<bool>& quoted, std::ostream& out);
    void step(double seconds);
    void frame();
    std::string tapAt(engine::Vec2 canvas);
    std::string tapObject(const std::string& name);
    std::string tapLabel(const std::string& label);
    std::string drag(engine::Vec2 from, engine::Vec2 to);
    // Random input for that long; with `network`, the connection also comes and goes. Fails on an engine error, and
    // on a screen that leaves no way out: nothing on it takes a tap for three minutes on end.
    std::string monkey(double seconds, bool network);
    // Points of a coarse grid over the screen where a tap would reach something that takes it.
    std::vector<engine::Vec2> pointsThatTakeTaps() const;
    // Waits for a scene asked for at the start to be the active one.
    std::string reach(const std::string& scene);
    std::vector<std::string> visibleTexts() const;
    std::string engineErrors();

    Hooks _hooks;
    engine::Engine* _engine = nullptr;
    bool _done = false;  // the script asked for a screen the app does not have yet
    std::mt19937 _random;
    int _errorsSeen = 0;
};

// Script coordinates: the 1080 x 1920 canvas with its origin at the top left and y down, as on a screenshot scaled
// to that size.
engine::Vec2 scriptToCanvas(engine::Vec2 point);

}  // namespace drive
