#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class TalkPanelPlayer;

// Cuts the talk short while an overlay scene (one that carries an object tagged "Additional") lies over the screen.
class TalkPanelSetData : public engine::Component {
public:
    engine::Ref<TalkPanelPlayer> talkPanel;
    int _charHistory = 0;

protected:
    void Start() override;
    void Update() override;
};

// Remembers the partner when it starts; the talk itself is queued by the screens.
class SetTalkData : public engine::Component {
public:
    engine::Ref<TalkPanelPlayer> talkPanel;
    engine::Ref<TalkPanelPlayer> _talkPanel;
    int _charHistory = 0;

protected:
    void Start() override;
};

// Closes its balloon `waitTime` seconds after `TalkEnd` is called.
class CloseTalk : public engine::Component {
public:
    float waitTime = -999;
    float timeCount = 0;

    void TalkEnd(float wait) { waitTime = wait; }

protected:
    void Start() override { timeCount = 0; }
    void Update() override;
};

// A balloon of its own that goes through three fixed lines, one a press, each with one of two voices.
class TalkPanel : public engine::Component {
public:
    engine::Ref<engine::Text> talkMessage;
    engine::SharedAudioClip voice1;
    engine::SharedAudioClip voice2;
    std::array<std::string, 3> talkList{"ご機嫌いかが？今日はどの占いにする？", "今日は占い日和だと思わないかい？",
                                        "占いに裏無い。\n・・・ふふっ。"};
    int currentTalkIndex = 0;

    void OnClick();
};
