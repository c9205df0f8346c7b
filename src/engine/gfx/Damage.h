#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/Blit.h"
#include "engine/gfx/Painter.h"

namespace engine {

// What of a recorded command decides the pixels it paints: two commands with equal records paint alike, over the
// same pixels, in the same viewport. A picture counts by its id, since a new one may take the address of one that is
// gone, and by its version, which moves as a playing video's does.
struct ShownCommand {
    std::uint64_t picture = 0;
    std::uint64_t version = 0;
    Rect rect;
    Color tint;
    bool additive = false;
    bool hasPart = false;
    Rect part;
    Affine transform;
    Rect clip;

    bool operator==(const ShownCommand&) const = default;
};

ShownCommand shownOf(const Painter::Command& command);

// A command as a renderer drew it: its record, the pixels it drew from (a bitmap or texture, null for a colour or
// when it drew nothing) and the whole pixels it may have changed, empty when none.
struct DrawnCommand {
    ShownCommand shown;
    const void* source = nullptr;
    PixelRect bounds;

    bool paintsAlike(const DrawnCommand& o) const {
        return shown == o.shown && source == o.source && bounds == o.bounds;
    }
};

// A few rectangles of whole pixels. Overlapping ones are joined, and past the most it keeps, the two whose join adds
// the least; so it may hold more than was added, never less.
class DamageRegion {
public:
    explicit DamageRegion(std::size_t most = 8) : _most(most) {}

    void add(PixelRect rect);
    const std::vector<PixelRect>& rects() const { return _rects; }
    bool empty() const { return _rects.empty(); }
    long long area() const;

private:
    std::size_t _most;
    std::vector<PixelRect> _rects;
};

// Where a frame drawn as `now` may differ from one drawn as `before` in the same viewport: the bounds, in either
// frame, of the commands that do not paint alike. The two are matched by their common start and end; in between,
// pairwise when as many commands are left in each, else every one left counts as changed.
DamageRegion damageBetween(const std::vector<DrawnCommand>& before, const std::vector<DrawnCommand>& now);

}  // namespace engine
