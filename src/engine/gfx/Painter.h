#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"

namespace engine {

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

    // Keeps a place in the record, with the present state, for what `record` adds once `prepare` has run. While work
    // is put off, the prepares wait for `finishLater`, which runs them all at once on the workers and then each
    // record, in order, into its place: the record comes out as if each had run at once, as it does otherwise.
    // `prepare` may be empty; it must not touch the painter.
    void later(std::function<void()> prepare, std::function<void(Painter&)> record);
    void putOffWork() { _puttingOff = true; }
    void finishLater();
    // Changes whenever the work put off is done or dropped, so that what waits for it can tell that it no longer
    // does.
    std::uint64_t laterRound() const { return _laterRound; }

    const std::vector<Command>& commands() const { return _commands; }
    const std::vector<Caption>& captions() const { return _captions; }

    // Starts the next frame.
    void clear();

private:
    struct Later {
        std::size_t command, caption;  // where its place is
        State state;
        std::function<void()> prepare;
        std::function<void(Painter&)> record;
    };

    Records _records;
    bool _puttingOff = false;
    std::vector<Later> _later;
    std::uint64_t _laterRound = 0;
    std::vector<Command> _commands;
    std::vector<Caption> _captions;
};

}  // namespace engine
