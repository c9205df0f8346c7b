#include "engine/platform/FrameChange.h"

#include "engine/gfx/Picture.h"

namespace engine {

bool FrameChange::update(const Painter& frame) {
    std::vector<Shown> now;
    now.reserve(frame.commands().size());
    for (const auto& c : frame.commands()) {
        const Picture* picture = c.picture.get();
        now.push_back({picture ? picture->id() : 0, picture ? picture->version() : 0, c.rect, c.options.tint,
                       c.options.additive, c.options.part.has_value(), c.options.part.value_or(Rect{}), c.transform,
                       c.clip});
    }
    bool changed = !_valid || now != _last;
    _last = std::move(now);
    _valid = true;
    return changed;
}

}  // namespace engine
