#include "engine/gfx/Painter.h"

#include "engine/gfx/Sprite.h"

namespace engine {

Painter::Painter(Records records) : _records(records) {}

void Painter::fill(Rect rect, Color color) {
    if (_records == Records::Captions) return;
    PaintOptions options;
    options.tint = color.withAlpha(color.a * state.opacity);
    _commands.push_back({nullptr, rect, options, state.transform, state.clip});
}

void Painter::picture(std::shared_ptr<const Picture> picture, Rect rect, PaintOptions options) {
    if (_records == Records::Captions || !picture) return;
    options.tint.a *= state.opacity;
    _commands.push_back({std::move(picture), rect, options, state.transform, state.clip});
}

void Painter::caption(std::string text, Rect rect) {
    if (text.empty()) return;
    Rect area = state.transform.bounds(rect).intersect(state.clip);
    if (area.empty()) return;
    _captions.push_back({std::move(text), area});
}

void Painter::clear() {
    _commands.clear();
    _captions.clear();
}

}  // namespace engine
