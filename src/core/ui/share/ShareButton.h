#pragma once

#include "engine/scene/Component.h"

// The share button of the daily and tomorrow result pages: offers the reading through the share sheet, with a text
// picked at random among those for its level.
class ShareButton : public engine::Component {
public:
    // Bound to the button. The daily reading in "FortuneScene", the tomorrow reading anywhere else; nothing is
    // shared without a good reading of a level from 1 to 5.
    void OnClick();
};
