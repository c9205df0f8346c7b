#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Settings for an object and everything below it: opacity, whether its widgets respond, and whether it takes
// pointers at all.
class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(float alpha) : alpha(alpha) {}

    // Multiplies the opacity of everything below.
    float alpha = 1;
    // False turns off every widget below.
    bool interactable = true;
    // False lets pointers pass through everything below to what lies behind.
    bool blocksRaycasts = true;
    // True makes the groups above this one count for nothing below it.
    bool ignoreParentGroups = false;

    void Adjust(DrawState& state) const override;
    bool BlocksNothing() const override { return !blocksRaycasts; }
};

// Whether the groups above an object (and on it) let its widgets respond.
bool groupsAllowInteraction(const Object& object);

}  // namespace engine
