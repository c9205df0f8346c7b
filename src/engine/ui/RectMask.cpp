/*
 * Narrows the inherited clip to the upright bounds of the object's rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Object.h"

namespace engine {

void RectMask::Adjust(DrawState& state) const {
    if (!enabled()) return;
    state.clip = state.clip.intersect(state.transform.bounds(object().localRect()));
}

}  // namespace engine
