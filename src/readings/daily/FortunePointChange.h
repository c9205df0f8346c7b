#pragma once

#include "engine/scene/Component.h"

// The user's points on the screen's points badge, kept up with the save record: the reading's reward shows at once.
class FortunePointChange : public engine::Component {
protected:
    void Update() override;

private:
    int _shown = -1;
};
