#include "engine/gfx/Painter.h"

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

void Painter::clear() {
    state = {};
    _commands.clear();
    _captions.clear();
}

}  // namespace engine
