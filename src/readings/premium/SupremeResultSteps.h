#pragma once

#include <array>

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoClip.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class TextReveal;
class VideoPlayer;
}  // namespace engine
class TalkPanelPlayer;

// The panels of the premium reading's result, in their order: the closing video, the partner's word on the
// result, the cat's remark, the book of four pages, two panels that pass by themselves and the last one.

// The closing video: it fades in 1.3 s after the panel starts, and 0.8 s after it ends the result follows. A
// video that cannot be played counts as ended.
class SupremeStep4_2 : public StepPanel {
public:
    static constexpr float kPlayAt = 1.3f;
    static constexpr float kNextAfter = 0.8f;

    explicit SupremeStep4_2(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;

    float _time = 0;
    int _step = 0;
    engine::SharedVideoClip _videoClip;
    engine::Ref<engine::CanvasGroup> _videoImageCanvas;

    void OnClick();

protected:
    void Start() override;
    void Update() override;

private:
    bool _clipFailed = false;
};

// A panel of the result's spread: a tap on a card opens its close view, and handing over shows the next panel at
// once and hides this one 2 s later.
class SupremeSpreadStep : public StepPanel {
public:
    static constexpr float kCrossTime = 2;

    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::Object> cardDetailPanel;
    float _time = 0;
    bool _fadeOut = false;

    void OnClick();
    void OnClickCard(int) {
        if (cardDetailPanel) cardDetailPanel->setActive(true);
    }

protected:
    explicit SupremeSpreadStep(Steps steps) : StepPanel(steps) {}
    // The start that both panels share: the timer, and the partner in the result's costume.
    void Begin();
    void Update() override;
};

// The partner's word on the result, by its level; the panel goes on once he has said it.
class SupremeStep5 : public SupremeSpreadStep {
public:
    // The result talk slot by level: 5 hearts speak slot 1, 1 heart slot 5.
    static constexpr std::array<int, 6> kSlotByLevel{0, 5, 4, 3, 2, 1};

    explicit SupremeStep5(Steps steps = {}) : SupremeSpreadStep(steps) {}

    engine::Ref<TalkPanelPlayer> talkPanel;

protected:
    void Start() override;
    void Update() override;
};

// The cat's remark on a result, once per save; a tap goes on.
class SupremeStep5_2 : public SupremeSpreadStep {
public:
    explicit SupremeStep5_2(Steps steps = {}) : SupremeSpreadStep(steps) {}

    engine::Template catPref;

protected:
    void Start() override;
};

// The result book: four pages, each of whose text is typed out once, 1.2 s after the page is first opened.
class SupremeStep6 : public StepPanel {
public:
    static constexpr int kPages = 4;
    static constexpr float kRevealAt = 1.2f;
    static constexpr float kCloseTime = 2;

    explicit SupremeStep6(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::Object> fadePanel;
    engine::Ref<engine::Animator> bookAnimator;
    std::array<engine::Ref<engine::TextReveal>, kPages> pageTexts;
    // The pages themselves; the one turned to shows.
    std::array<engine::Ref<engine::Object>, kPages> pages;

    float _time = 0;
    bool _fadeOut = false;
    bool _pageMove = false;
    int _pageNumber = 1;
    std::array<bool, kPages> _pageFirst{};

    // Closes the book.
    void OnClick();
    // Turns to page `no`, 1 to 4: forward, and back.
    void OnClickLeftNext(int no);
    void OnClickRightNext(int no);
    // Shows the page turned to and hides the others: at the start, and half way through a turn.
    void ShowPage();

protected:
    void Start() override;
    void Update() override;

private:
    void Turn(const char* trigger, int no);
};

// A panel that passes by itself after `holdTime`, or at once when tapped.
class SupremeTimedStep : public StepPanel {
public:
    SupremeTimedStep(Steps steps, float holdTime) : StepPanel(steps), holdTime(holdTime) {}

    engine::Ref<engine::Image> charImage;
    float holdTime;
    float _time = 0;
    bool _fadeOut = false;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

class SupremeStep7 : public SupremeTimedStep {
public:
    explicit SupremeStep7(Steps steps = {}) : SupremeTimedStep(steps, 4) {}
};

class SupremeStep8 : public SupremeTimedStep {
public:
    explicit SupremeStep8(Steps steps = {}) : SupremeTimedStep(steps, 6) {}
};

// The last panel; it waits for the user.
class SupremeStep9 : public StepPanel {
public:
    explicit SupremeStep9(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Image> charImage;

    void OnClick();

protected:
    void Start() override;
};
