#pragma once

#include "engine/scene/Component.h"

// Keeps the image of its object invisible while it has no sprite, so that a picture still on its way (or missing from
// the content) leaves nothing on the screen rather than a blank rectangle.
class PictureWhenReady : public engine::Component {
public:
    void Adjust(engine::DrawState& state) const override;
};
