/*
 * Turns two frames' lists of drawn commands into a few rectangles where the frames may differ.
 * `shownOf` reduces a painter's command to a record compared by value; `damageBetween` matches the
 * commands that carry such records and adds the bounds of the differing ones to a `DamageRegion`.
 * Each `add` keeps the region's rectangles disjoint, at the price of covering pixels nobody added.
 */
#include "engine/gfx/Damage.h"

#include <algorithm>
#include <limits>

#include "engine/gfx/Picture.h"

namespace engine {

ShownCommand shownOf(const Painter::Command& command) {
    const Picture* picture = command.picture.get();
    const PaintOptions& options = command.options;
    return {.picture = picture ? picture->id() : 0,
            .version = picture ? picture->version() : 0,
            .rect = command.rect,
            .tint = options.tint,
            .additive = options.additive,
            .hasPart = options.part.has_value(),
            .part = options.part.value_or(Rect{}),
            .transform = command.transform,
            .clip = command.clip};
}

void DamageRegion::add(PixelRect rect) {
    if (rect.empty()) return;
    // Whatever the new rectangle overlaps is joined into it, and then whatever the join overlaps.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < _rects.size(); ++i) {
            if (!_rects[i].overlaps(rect)) continue;
            rect = rect.unite(_rects[i]);
            _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
            joined = true;
            // The scan starts over because the grown rectangle may now overlap ones already
            // passed; each join removes one, so it ends.
            break;
        }
    }
    if (_rects.size() < _most) {
        _rects.push_back(rect);
        return;
    }
    // Too many: the new one joins the rectangle it adds the least to, which may then overlap others.
    std::size_t best = 0;
    long long least = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        long long grown = _rects[i].unite(rect).area() - _rects[i].area();
        if (grown < least) least = grown, best = i;
    }
    PixelRect join = _rects[best].unite(rect);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(best));
    // One fewer is held now, so this call finds room, after joining whatever the larger rectangle
    // overlaps.
    add(join);
}

long long DamageRegion::area() const {
    long long total = 0;
    // No two rectangles overlap, so no pixel counts twice.
    for (const PixelRect& r : _rects) total += r.area();
    return total;
}

DamageRegion damageBetween(const std::vector<DrawnCommand>& before, const std::vector<DrawnCommand>& now) {
    DamageRegion damage;
    std::size_t start = 0, end = 0;
    while (start < before.size() && start < now.size() && before[start].paintsAlike(now[start])) ++start;
    // Bounded by what the common start left, so no command is matched twice: from A, A to A,
    // `start` is 1, `end` stays 0 and one A counts as removed.
    while (end < before.size() - start && end < now.size() - start &&
           before[before.size() - 1 - end].paintsAlike(now[now.size() - 1 - end]))
        ++end;
    std::size_t left = before.size() - start - end, right = now.size() - start - end;
    for (std::size_t i = 0; i < std::max(left, right); ++i) {
        const DrawnCommand* was = i < left ? &before[start + i] : nullptr;
        const DrawnCommand* is = i < right ? &now[start + i] : nullptr;
        // Equal counts guarantee that both pointers are set.
        if (left == right && was->paintsAlike(*is)) continue;
        if (was) damage.add(was->bounds);
        if (is) damage.add(is->bounds);
    }
    return damage;
}

}  // namespace engine
