#pragma once

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "home/startup/StartupMain.h"

namespace engine {
class VideoPlayer;
}

// The first-run registration: a short intro, the nickname and the birthday, the fortune type, the partner and the
// start bonus. Nothing of it is stored before its end.
class StartMain : public StartupMain {
public:
    StartMain() : StartupMain(Variant{.oneArgument = SoundFade::Never, .twoArgument = SoundFade::SingleOnly}) {}

protected:
    // Every character starts afresh in memory, and the screen fades in with its music.
    void Start() override;
};

// A greeting with one button.
class StartStep1 : public StepPanel {
public:
    explicit StartStep1(Steps steps = {}) : StepPanel(steps) {}
    void OnClick();
};

// The intro video, 18 seconds long unless a touch ends it.
class StartStep2 : public StepPanel {
public:
    static constexpr float kLength = 18;

    explicit StartStep2(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;
    float time = 0;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

// The intro title, shown for six seconds.
class StartStep2_TitleOnly : public StepPanel {
public:
    static constexpr float kLength = 6;

    explicit StartStep2_TitleOnly(Steps steps = {}) : StepPanel(steps) {}

    float time = 0;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};
