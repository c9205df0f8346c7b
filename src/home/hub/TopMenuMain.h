#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/media/SceneMain.h"
#include "core/state/CharUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "home/hub/TopMenuTalkList.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

class TalkPanelPlayer;

// The home hub's controller. At the start it shows the partner in the hub's costume with the partner's level,
// chooses the music by that level, queues the greeting, pays the day's login bonus and saves; the first visit then
// plays the opening once no dialog is open. Every frame it redraws the partner after a change made elsewhere,
// starts an idle talk after two minutes without talk and restarts the music after a change of level.
class TopMenuMain : public SceneMain {
public:
    static constexpr float TALK_WAIT_TIME = 120.0f;

    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::Image> charIconImage;
    engine::Ref<engine::Text> charLevelText;
    engine::Ref<engine::Object> step1Object;
    engine::Ref<engine::Object> step2Object;
    engine::Ref<engine::AudioSource> audioSourceBGM;
    engine::Ref<TalkPanelPlayer> talkPanel;
    std::string jsonData;  // the hub's talk table
    engine::Template catPref;

    // Parsed at every start of a hub; the lounge reads the faces of its greeting and idle talk. Null until a hub has
    // started in this run.
    static inline std::unique_ptr<TopMenuTalkListAsset::TopMenuTalkList> taklList;

    void OnClickCharChangeButton();
    void OnClickMypageButton();
    // Redraws the partner in a new costume, fading it in.
    void ChangeClothes();
    // The daily login bonus.
    void DailyProcess();

    // Seconds counted towards the next idle talk.
    float talkWaitTime() const { return _talkWaitTime; }

protected:
    void Start() override;
    void Update() override;

private:
    void drawPartner();
    void showPartnerBadge();
    void queueTalk(int slot, float startDelay, float closeDelay);
    bool partnerAtMaxLevel() const;
    void startMusicFade();

    engine::Ref<engine::Object> _dialogCanvas;
    float _time = 0;
    float _talkWaitTime = 0;
    float _basePositionX = 0;
    std::array<std::string, 2> _bgm{"bgm_M1", "bgm_M7"};
    std::array<engine::SharedAudioClip, 2> _audioClip{};
    engine::SharedAudioClip music(std::size_t piece);
    bool _oldLevelMax = false;
    int _historyClothes = 0;
    bool _soundOff = false;
    CharUtilAsset::CharUtil cu;
};
