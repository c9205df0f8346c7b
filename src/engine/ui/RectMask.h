#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Shows what lies below an object only inside the object's rectangle, and takes pointers only there. A turned
// mask cuts to the upright box around its rectangle.
class RectMask : public Component {
public:
    void Adjust(DrawState& state) const override;
};

}  // namespace engine
