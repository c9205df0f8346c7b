/*
 * Applies a group's settings from two sides: Adjust alters the draw state it is given, and
 * groupsAllowInteraction climbs from a widget's object through its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

void CanvasGroup::Adjust(DrawState& state) const {
    if (!enabled()) return;
    state.opacity *= std::clamp(alpha, 0.f, 1.f);
    if (!blocksRaycasts) state.hits = false;
}

bool groupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto* group : o->getAll<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            // Other groups on this same object still count; only the parents are skipped.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
