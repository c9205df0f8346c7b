#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"

namespace engine {

class Chore;

// How long a frame played in real time waits for the texts it lays out: what laying out a screen's new texts takes
// beyond it would be seen as a stall, while a frame's few new texts are laid out well within it.
constexpr double kRealTimeLaterWait = 0.010;
// How long frames played in real time may be held back, the last one staying on the screen, while what they lack
// (texts, pictures that nothing can stand in for) is made: a new screen is shown whole, not without its background.
constexpr double kLongestHold = 0.2;

struct PaintOptions {
    Color tint{1, 1, 1, 1};
    bool additive = false;
    // Shows only what lies in this local rectangle. Unlike the clip, it turns with the picture.
    std::optional<Rect> part;
};

// Records what a frame shows, back to front. A renderer turns the record into pixels.
class Painter {
public:
    struct State {
        Affine transform;  // from local units to the canvas
        float opacity = 1;
        Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};  // in canvas units; nothing is cut away at first
    };

    struct Command {
        std::shared_ptr<const Picture> picture;  // null for a plain colour
        Rect rect;
        PaintOptions options;  // the tint includes the state's opacity
        Affine transform;
        Rect clip;
    };

    // Words that a user could read on the screen, and where, in canvas units.
    struct Caption {
        std::string text;
        Rect area;
    };

    enum class Records { Commands, Captions };

    explicit Painter(Records records = Records::Commands);

    State state;

    void fill(Rect rect, Color color);
    void sprite(const Sprite& sprite, Rect rect, PaintOptions options = {});
    void picture(std::shared_ptr<const Picture> picture, Rect rect, PaintOptions options = {});
    void caption(std::string text, Rect rect);

    // True when only captions are recorded, so that text need not be laid out.
    bool wantsCaptions() const { return _records == Records::Captions; }

    // Keeps a place in the record, with the present state, for what `record` adds once `work` has ended. While work
    // is put off, the records wait for `finishLater`, which waits for the work and then runs each record, in order,
    // into its place: the record comes out as if each had run at once, as it does otherwise. `work` may be null.
    void later(std::shared_ptr<Chore> work, std::function<void(Painter&)> record);
    void putOffWork() { _puttingOff = true; }
    void finishLater();

    // How long `finishLater` waits for the work put off, in seconds; none, the default, waits for all of it, as
    // screenshots and runs in virtual time need. Work not ended by then goes on on the workers; its places stay empty
    // in this frame, which is then `lacking` and not to be shown, and are filled in the first frame after it has
    // ended. For `kLongestHold` at most: after that, a frame waits for all of it.
    void setLaterWait(std::optional<double> seconds) { _laterWait = seconds; }
    // True when the frame was recorded without some of the work put off.
    bool lacking() const { return _lacking; }

    const std::vector<Command>& commands() const { return _commands; }
    const std::vector<Caption>& captions() const { return _captions; }

    // Starts the next frame.
    void clear();

private:
    struct Later {
        std::size_t command, caption;  // where its place is
        State state;
        std::shared_ptr<Chore> work;
        std::function<void(Painter&)> record;
    };

    Records _records;
    bool _puttingOff = false;
    std::vector<Later> _later;
    std::optional<double> _laterWait;
    bool _lacking = false;
    std::optional<std::chrono::steady_clock::time_point> _lackingSince;
    std::vector<Command> _commands;
    std::vector<Caption> _captions;
};

}  // namespace engine
