/*
 * Reduces a painter's commands to comparable records and keeps them, so each frame is compared
 * with its predecessor.
 */
#include "engine/platform/FrameChange.h"

namespace engine {

bool FrameChange::update(const Painter& frame) {
    std::vector<ShownCommand> now;
    now.reserve(frame.commands().size());
    for (const auto& c : frame.commands()) now.push_back(shownOf(c));
    bool changed = !_valid || now != _last;
    _last = std::move(now);
    _valid = true;
    return changed;
}

}  // namespace engine
