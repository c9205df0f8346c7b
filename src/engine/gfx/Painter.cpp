/*
 * Records a frame as two lists, draw commands and readable captions, with the transform and clip
 * of the moment baked into each entry. Work that takes time goes through `later`, which either
 * runs it at once or notes a place in both lists. `finishLater` then waits for that work and
 * weaves what it records back into those places. Since `clear` and `finishLater` both end the
 * putting off, `putOffWork` has to be called anew for each frame, after `clear`.
 */
#include "engine/gfx/Painter.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Workers.h"
#include "engine/gfx/Picture.h"

namespace engine {

Painter::Painter(Records records) : _records(records) {}

void Painter::fill(Rect rect, Color color) {
    if (_records != Records::Commands || rect.empty() || state.clip.empty()) return;
    // A colour of alpha 0.8 under an opacity of 0.5 is recorded with alpha 0.4.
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

void Painter::later(std::shared_ptr<Chore> work, std::function<void(Painter&)> record) {
    if (!_puttingOff) {
        if (work) work->finish();
        record(*this);
        return;
    }
    // The place is kept as counts, since the lists may still grow and move, and the state is
    // copied because the caller goes on changing it.
    _later.push_back({_commands.size(), _captions.size(), state, std::move(work), std::move(record)});
}

void Painter::finishLater() {
    // Switched off first, so that a `later` called from within a record below runs at once, in its
    // place, instead of being queued again.
    _puttingOff = false;
    _lacking = false;
    std::vector<Later> pending = std::move(_later);
    _later.clear();
    auto now = std::chrono::steady_clock::now();
    if (pending.empty()) {
        _lackingSince.reset();
        return;
    }
    // `_lackingSince` outlives `clear`, so the hold is measured over successive lacking frames,
    // not within one.
    bool waitForAll =
        !_laterWait || (_lackingSince && std::chrono::duration<double>(now - *_lackingSince).count() >= kLongestHold);
    // Waiting for all, what no worker has begun is done here first, then what they do is waited for. Otherwise the
    // workers do it all: work begun here could outlast the wait, texts being laid out one at a time.
    auto deadline = Chore::after(_laterWait.value_or(0));
    if (waitForAll)
        for (Later& place : pending)
            if (place.work) place.work->runHere();
    std::vector<char> ended(pending.size(), 1);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i].work) continue;
        if (waitForAll)
            pending[i].work->finish();
        else
            ended[i] = pending[i].work->waitUntil(deadline);
    }
    _lacking = std::find(ended.begin(), ended.end(), 0) != ended.end();
    if (!_lacking)
        _lackingSince.reset();
    else if (!_lackingSince)
        _lackingSince = now;
    // What was recorded around the places goes back around what fills them.
    std::vector<Command> commands = std::move(_commands);
    std::vector<Caption> captions = std::move(_captions);
    _commands.clear(), _captions.clear();
    _commands.reserve(commands.size() + pending.size());
    std::size_t command = 0, caption = 0;
    // Moves the entries from `next` up to `end`. With commands A, B, C and a place at 2, A and B
    // go first, then what the place records, then C.
    auto upTo = [](auto& from, std::size_t& next, std::size_t end, auto& to) {
        to.insert(to.end(), std::make_move_iterator(from.begin() + next), std::make_move_iterator(from.begin() + end));
        next = end;
    };
    State outside = state;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Later& place = pending[i];
        upTo(commands, command, place.command, _commands);
        upTo(captions, caption, place.caption, _captions);
        // The record draws with the transform, clip and opacity that held when its place was kept;
        // the caller's state returns after the loop.
        state = place.state;
        if (ended[i]) place.record(*this);
    }
    upTo(commands, command, commands.size(), _commands);
    upTo(captions, caption, captions.size(), _captions);
    state = outside;
}

void Painter::clear() {
    state = {};
    _later.clear();
    _lacking = false;
    _puttingOff = false;
    _commands.clear();
    _captions.clear();
}

}  // namespace engine
