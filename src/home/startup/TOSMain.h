#pragma once

#include <string>

#include "core/media/StepPanel.h"
#include "home/startup/StartupMain.h"

// The terms screen: the agreement, asked once and stored, then the question whether to download the content.
class TOSMain : public StartupMain {
public:
    TOSMain() : StartupMain(Variant{.oneArgument = SoundFade::Always, .twoArgument = SoundFade::Never}) {}

    void OnClickStart();
    void OnClickInit();
    void OnClickBundleDownload();

protected:
    // Tells the next title that the user has been here.
    void Start() override;
};

// The terms themselves; passed over at once by a user who agreed before.
class TOSStep1 : public StepPanel {
public:
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.3f;

    explicit TOSStep1(Steps steps = {}) : StepPanel(steps) {}

    void NextStep();
    // Agree: stored and saved at once.
    void OnClick();
    // Back to the title; nothing is stored.
    void OnClickBackButton();

protected:
    void Start() override;
};

// The download question, with the size of the content.
class TOSStep2 : public StepPanel {
public:
    // The download's size in megabytes as a decimal integer.
    std::string bundleSizeText;

    TOSStep2(Steps steps, std::string sizeText) : StepPanel(steps), bundleSizeText(std::move(sizeText)) {}

    void OnClickDialogOk();
    void OnClickDialogCancel();
    void OnClick();

    // The megabytes of a size text; 0 for a text that holds no number.
    static int BundleSize(std::string_view text);

protected:
    void Start() override;
};
