#pragma once

#include "core/state/DateUtility.h"
#include "core/ui/DialogButtons.h"
#include "engine/base/Ref.h"
#include "home/startup/CrossingStep.h"
#include "home/startup/DatePickers.h"

namespace engine {
class InputField;
}

// The nickname and the birthday, on the object "Step3". The next button shows once both are given; it checks them
// and asks for confirmation, and the confirmation keeps them in memory and goes on.
class StartStep3 : public CrossingStep, public BirthdayPickerBinding, public DialogConfirmTarget {
public:
    static constexpr std::size_t kNickNameLimit = 10;  // UTF-16 code units
    static constexpr int kDefaultAge = 23;

    explicit StartStep3(Steps steps = {}) : CrossingStep(steps) {}

    engine::Ref<engine::Object> nextButton;
    engine::Ref<engine::InputField> nickName;
    DateUtility::DateTime _now{};
    // The confirmation dialog's layout, and the handler its OK names; another entry of a nickname and birthday
    // asks with its own.
    const char* confirmLayout = "DialogNameConfirm";
    const char* confirmHandler = "OnClickNameConfirm";

    void OnClick();
    void OnClickDialogOk() override;

protected:
    void Start() override;
    void Update() override;
};
