#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

// The mini reading's result page "Step3" and the pictures around it. Each widget fills its own image or text once,
// when it first shows, from the stored mini reading, and shows nothing without a good one.

// Plays the result's sound once, a moment after the page shows: the sound of the result's level.
class MiniResult : public engine::Component {
public:
    static constexpr float kDelay = 0.1f;

    engine::Ref<engine::AudioSource> audioSource;
    std::array<std::string, 5> seAudio{"result_very_bad", "result_bad", "result_normal", "result_good",
                                       "result_very_good"};
    float _time = 0;
    bool _play = false;

protected:
    void Start() override;
    void Update() override;
};

// The card, from the bundle "FortuneCard"; a reversed card stands upside down.
class MiniResultCard : public engine::Component {
protected:
    void Start() override;
};

// The small picture of the man who gave the reading.
class MiniResultCharaChange : public engine::Component {
protected:
    void Start() override;
};

// The name of the man who gave the reading.
class MiniResultTellerName : public engine::Component {
protected:
    void Start() override;
};

// "#" and the reading's number.
class MiniResultNumber : public engine::Component {
protected:
    void Start() override;
};

class MiniResultTarotName : public engine::Component {
protected:
    void Start() override;
};

class MiniResultTarotEngName : public engine::Component {
protected:
    void Start() override;
};

class MiniResultText : public engine::Component {
protected:
    void Start() override;
};

// The partner's small picture, redrawn when the partner changes.
class MiniCharaChange : public engine::Component {
public:
    int _historyCharId = -1;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
};

// Turns its object slowly about the axis facing the viewer, 4 degrees a second, to the left or the right.
class MiniBgRotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 4;

    bool leftDirection = false;
    float _angle = 0;
    float _left = -1;

protected:
    void Start() override;
    void Update() override;
};
