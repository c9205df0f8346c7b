#include "engine/gfx/Painter.h"

#include <iterator>

#include "engine/base/Workers.h"
#include "engine/gfx/Picture.h"

namespace engine {

Painter::Painter(Records records) : _records(records) {}

void Painter::fill(Rect rect, Color color) {
    if (_records != Records::Commands || rect.empty() || state.clip.empty()) return;
    Color tint = color.withAlpha(color.a * state.opacity);
    if (tint.a <= 0) return;
    _commands.push_back({.picture = nullptr,
                         .rect = rect,
                         .options = {.tint = tint},
                         .transform = state.transform,
                         .clip = state.clip});
}

void Painter::sprite(const Sprite& sprite, Rect rect, PaintOptions options) {
    if (sprite) picture(sprite.picture(), rect, std::move(options));
}

void Painter::picture(std::shared_ptr<const Picture> picture, Rect rect, PaintOptions options) {
    if (_records != Records::Commands || !picture || rect.empty() || state.clip.empty()) return;
    if (options.part && rect.intersect(*options.part).empty()) return;
    options.tint.a *= state.opacity;
    if (options.tint.a <= 0) return;
    _commands.push_back({.picture = std::move(picture),
                         .rect = rect,
                         .options = std::move(options),
                         .transform = state.transform,
                         .clip = state.clip});
}

void Painter::caption(std::string text, Rect rect) {
    // Only what a reader could see counts: nothing faded out, and of the rest the part inside the clip.
    if (text.empty() || state.opacity <= 0) return;
    Rect area = state.transform.bounds(rect).intersect(state.clip);
    if (area.empty()) return;
    _captions.push_back({std::move(text), area});
}

void Painter::later(std::function<void()> prepare, std::function<void(Painter&)> record) {
    if (!_puttingOff) {
        if (prepare) prepare();
        record(*this);
        return;
    }
    _later.push_back({_commands.size(), _captions.size(), state, std::move(prepare), std::move(record)});
}

void Painter::finishLater() {
    _puttingOff = false;
    if (_later.empty()) return;
    std::vector<Later> pending = std::move(_later);
    _later.clear();
    ++_laterRound;
    Workers::shared().parallelFor(pending.size(), [&](std::size_t i) {
        if (pending[i].prepare) pending[i].prepare();
    });
    // What was recorded around the places goes back around what fills them.
    std::vector<Command> commands = std::move(_commands);
    std::vector<Caption> captions = std::move(_captions);
    _commands.clear(), _captions.clear();
    _commands.reserve(commands.size() + pending.size());
    std::size_t command = 0, caption = 0;
    auto upTo = [](auto& from, std::size_t& next, std::size_t end, auto& to) {
        to.insert(to.end(), std::make_move_iterator(from.begin() + next), std::make_move_iterator(from.begin() + end));
        next = end;
    };
    State outside = state;
    for (Later& place : pending) {
        upTo(commands, command, place.command, _commands);
        upTo(captions, caption, place.caption, _captions);
        state = place.state;
        place.record(*this);
    }
    upTo(commands, command, commands.size(), _commands);
    upTo(captions, caption, captions.size(), _captions);
    state = outside;
}

void Painter::clear() {
    state = {};
    if (!_later.empty()) ++_laterRound;
    _later.clear();
    _puttingOff = false;
    _commands.clear();
    _captions.clear();
}

}  // namespace engine
