#pragma once

#include "engine/scene/Component.h"

// The home hub's button into the daily reading: the hub's controller on "Main" fades the hub out and loads
// "FortuneScene".
class TodayButton : public engine::Component {
public:
    void OnClick();
    // For development: forgets today's reading, in memory only. No scene places it.
    void OnClickTestClear();
};
