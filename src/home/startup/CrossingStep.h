#pragma once

#include "core/media/StepPanel.h"

// A step that shows the next one over itself and hides itself two seconds later, so that the two cross.
class CrossingStep : public StepPanel {
public:
    static constexpr float kHideAfter = 2;

    bool _fadeOut = false;  // the next step is shown; this one is on its way out
    float _time = 0;

protected:
    using StepPanel::StepPanel;
    void crossToNext();
    void Update() override;
};
