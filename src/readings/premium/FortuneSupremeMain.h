#pragma once

#include <string>

#include "core/media/SceneMain.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Ref.h"
#include "readings/premium/SupremeTalkLists.h"

namespace engine {
class Image;
}

// The controller of the premium reading's screen, on the object "Main": it starts the music, reads the partner's
// three talk tables and keeps the topic the user chose for the panels that follow. Its fades are those of every
// screen (SceneMain).
class FortuneSupremeMain : public SceneMain {
public:
    // No topic chosen yet.
    static constexpr int kNoTopic = 99;

    engine::Ref<engine::Image> charImage;
    // The menu, movie and result talk tables.
    std::string jsonData, jsonDataMovie, jsonDataResult;

    static inline int selectMenuNumber = kNoTopic;
    static inline FortuneSupremeMenuTalkList taklList;
    static inline FortuneSupremeMovieTalkList taklListMovie;
    static inline FortuneSupremeResultTalkList taklListResult;

    // Lowers the music and the voice to silence over `seconds`, then stops them.
    void FadeOutSound(float seconds);

protected:
    void Start() override;
};

// A line of the partner's as the premium reading's panels queue it: its words, its voice from the bundle "Audio"
// when the name is not empty, and his mouth in the costume shown.
TalkPanelData SupremeLine(std::string message, const std::string& voice, float startDelay, float closeDelay,
                          int costume);

// Leaves the reading for `sceneName`, once: the sound and the screen fade out, then the scene loads.
class FortuneSupremeBackButton : public engine::Component {
public:
    static constexpr float kSoundFade = 0.5f;
    static constexpr float kScreenFade = 1;

    std::string sceneName;
    bool _click = false;

    void OnClick();
};

// Shows `mask`, which takes every touch, when a button that carries it is pressed.
class SupremeTouchMaskOn : public engine::Component {
public:
    engine::Ref<engine::Object> mask;
    void OnClick();
};
