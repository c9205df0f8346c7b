#pragma once

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

// The turned card ("Canvas2"): once the card has turned and the reader has had a moment with it, or at a tap after
// the turn, the result page takes over, and the screen's header comes back.
class FortuneCardStep : public StepPanel {
public:
    static constexpr float kTurnTime = 1.6f;
    static constexpr float kHoldTime = 2.6f;

    engine::Ref<engine::Object> header;
    // What shows once a tap may go on.
    engine::Ref<engine::Object> tapHint;

    explicit FortuneCardStep(Steps steps = {}) : StepPanel(steps) {}

    void OnClick();

protected:
    void OnEnable() override;

private:
    engine::Routine Hold();
    void GoOn();

    bool _turned = false;
    bool _gone = false;
};
