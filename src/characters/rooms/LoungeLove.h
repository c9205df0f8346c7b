#pragma once

#include <array>

#include "characters/rooms/Lounge.h"
#include "characters/rooms/RoomSteps.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}
class TalkPanelPlayer;

// The love mode's first step: the partner waits to be touched ten times. A mark tells that a new love line has
// opened since his lounge level stamp.
class LoungeLove1 : public RoomStep {
public:
    using RoomStep::RoomStep;
    engine::Ref<engine::Animator> maskPanel;
    engine::Ref<engine::Object> newVoiceImage;
    engine::Template catPref;

    void OnClickBack() override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool _first = true;  // the black mask fades in at the next showing
    bool _click = false;
};

// Counts the touches on the partner of the first love step; a hint asks for them after 15 s without one.
class LoungeLove1_Touch : public engine::Component {
public:
    static constexpr int kTouches = 10;
    static constexpr float kHintWait = 15;
    // Each touch draws the partner a little closer.
    static constexpr float kTouchZoom = 0.015f;

    engine::Ref<engine::Object> bgImage;
    engine::Ref<engine::Object> charImage;
    engine::Ref<engine::Object> touchmeImage;

    void TouchChar();
    int touches() const { return _touchCount; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    int _touchCount = 0;
    float _startTime = 0;
    bool _touchme = false;
    bool _first = true;
    engine::Vec2 _bgScale{1, 1};
    engine::Vec2 _charScale{1, 1};
};

// The love mode's second step: the partner's face close up over his background, and one love line chosen by his
// level.
class LoungeLove2 : public RoomStep {
public:
    static constexpr float BG_BASE_SCALE = 1;
    static constexpr float BASE_SCALE = 1;
    static constexpr float LIMIT_SCALE = 3;
    static constexpr float LIMIT_POS_Y = -1300;

    using RoomStep::RoomStep;
    engine::Ref<engine::Object> bgImage;
    engine::Ref<engine::Object> charImage;
    engine::Ref<TalkPanelPlayer> talkPanel;

    void OnClickBack() override;
    void OnClickNext();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _next = false;
    bool _click = false;
    bool _first = true;
    engine::Vec2 _orgScale{1, 1};
    engine::Vec2 _orgPos;
};

// The love mode's background of the partner.
class LoungeLoveBgChange : public engine::Component {
public:
    static constexpr std::array<int, 22> bgNumber{1, 2, 2, 1, 2, 2, 1, 1, 2, 3, 1, 2, 3, 3, 2, 2, 3, 1, 2, 1, 1, 2};

protected:
    void OnEnable() override;
};

// The partner in his current costume; a partner chosen meanwhile, as in the lounge's profile book, shows at once.
class LoungeLoveCharaChange : public LoungeCostumePicture {
protected:
    int character() const override;
};
