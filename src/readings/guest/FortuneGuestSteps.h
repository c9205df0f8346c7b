#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/DateUtility.h"
#include "core/state/FortuneReplies.h"
#include "core/ui/DialogButtons.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "home/startup/CrossingStep.h"
#include "home/startup/DatePickers.h"
#include "home/startup/StartStep3.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace WebRequestUtil {
class FortuneWebRequestUtil;
}

// The guest's nickname and birthday, on the object "Step1": the registration's entry, checked the same way against
// the date the step started on, whose confirmation keeps them for the reading and goes on to the request.
class FortuneGuestStep1 : public StartStep3 {
public:
    explicit FortuneGuestStep1(Steps steps = {}) : StartStep3(steps) {
        confirmLayout = "DialogGuestNameConfirm";
        confirmHandler = "OnClickGuestNameConfirm";
    }

    void OnClickDialogOk() override;
};

// Reads a guest's type reply: the record when the text reads as one and its status is good, else nothing. An
// unreadable text is reported in the log.
std::optional<FortuneTypeWebRequestDataAsset::FortuneTypeWebRequestData> ReadGuestType(std::string_view body);

// Asks the service for the type of the guest's birthday as soon as it shows, and stamps the visit in the reading
// history whatever the outcome. A good reply opens the result; any other shows the network-error dialog, and the
// step offers to ask again.
class FortuneGuestStep2_init : public CrossingStep {
public:
    explicit FortuneGuestStep2_init(Steps steps = {}) : CrossingStep(steps) {}

    engine::Ref<WebRequestUtil::FortuneWebRequestUtil> _fwru;
    // Shown after a failure, to ask again, in place of the word that the service is being asked.
    engine::Ref<engine::Object> retryButton;
    engine::Ref<engine::Object> waitingText;

    void OnClick();
    // Asks again; nothing while a request runs.
    void OnClickRetry();
    void OnClickDialogOk() {}
    void OnClickDialogCancel() {}
    bool requesting() const { return _requesting; }

protected:
    void Start() override;

private:
    engine::Routine TypeFortuneRequest();
    void ShowRetry(bool shown);
    bool _requesting = false;
};

// The guest's result pages: the first shows when the reply is in, and the cat guide may speak there.
class FortuneGuestStep2 : public StepPanel {
public:
    explicit FortuneGuestStep2(Steps steps = {}) : StepPanel(steps) {}

    engine::Template catPref;

    // Leaves for the hub.
    void OnClick();
    void OnClickNext() { ShowNextStep(); }

protected:
    void Start() override;
};

// The result's widgets: each fills itself once, when it first shows, from the guest's reply.
class FortuneGuestSetFortuneCard : public engine::Component {
protected:
    void Start() override;
};
class FortuneGuestSetFortuneItem : public engine::Component {
protected:
    void Start() override;
};
class FortuneGuestSetFortuneText : public engine::Component {
public:
    engine::Ref<engine::Text> hjTypeText;

protected:
    void Start() override;
};
class FortuneGuestSetFortuneTitleText : public engine::Component {
protected:
    void Start() override;
};
// The guest's nickname, as typed, in the result's heading.
class FortuneGuestSetName : public engine::Component {
protected:
    void Start() override;
};
