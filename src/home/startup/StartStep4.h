#pragma once

#include "core/state/DateUtility.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "home/startup/CrossingStep.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
namespace WebRequestUtil {
class FortuneWebRequestUtil;
}

// Asks the service for the fortune type of the birthday just entered; the type step follows once it is stored.
class StartStep4_init : public CrossingStep {
public:
    explicit StartStep4_init(Steps steps = {}) : CrossingStep(steps) {}

    DateUtility::DateTime _now{};
    engine::Ref<WebRequestUtil::FortuneWebRequestUtil> fwru;
    // Shown when the type cannot be fetched: it says so and leads back to the title.
    engine::Ref<engine::Object> failedPanel;

    engine::Routine TypeFortuneRequest();
    void OnClick();
    // Back to the title, to begin again.
    void OnClickDialogOk();
    void OnClickDialogCancel();

protected:
    void Start() override;
};

// Shows the fortune type.
class StartStep4 : public CrossingStep {
public:
    explicit StartStep4(Steps steps = {}) : CrossingStep(steps) {}

    DateUtility::DateTime _now{};

    void OnClick();

protected:
    void Start() override;
};

// The type step's widgets, each filled from the stored type when it starts; nothing when there is none.
class StartSetFortuneCard : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void Start() override;
};

class StartSetFortuneItem : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void Start() override;
};

class StartSetFortuneText : public engine::Component {
public:
    engine::Ref<engine::Text> hjTypeText;

protected:
    void Start() override;
};

class StartSetFortuneTitleText : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};
