#pragma once

#include "engine/scene/Component.h"

// The name of the man who gave the reading, on its own text, once when first shown.
class SetFortuneTellerName : public engine::Component {
protected:
    void Start() override;
};
