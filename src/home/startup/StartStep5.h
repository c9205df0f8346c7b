#pragma once

#include "core/media/StepPanel.h"
#include "core/state/DateUtility.h"

// The partner choice and the end of the registration, on the object "Step5". Shown, it opens the character
// selection over the screen; the selection makes its choice the partner and then calls OnClick, which pays the start
// bonus, saves for the first time and goes to the hub.
class StartStep5 : public StepPanel {
public:
    static constexpr const char* kSelectScene = "CharacterSelectStartScene";

    explicit StartStep5(Steps steps = {}) : StepPanel(steps) {}

    DateUtility::DateTime _now{};

    // Finishes the registration; once only.
    void OnClick();
    void OnClickNext();

protected:
    void Start() override;

private:
    bool _finished = false;
};
