#pragma once

#include <string>

#include "core/media/SceneMain.h"
#include "core/state/FortuneTalkList.h"
#include "engine/base/Ref.h"

namespace engine {
class Image;
}

class TalkPanelPlayer;

// The controller of the daily reading's screen, on the object "Main". A reading already fetched today goes straight
// to the result page; otherwise the partner greets the user with one of his three opening lines. It also opens the
// partner change and leaves the screen with a fade (SceneMain).
class FortuneMain : public SceneMain {
public:
    static constexpr float kOpeningStartDelay = 2;
    static constexpr float kOpeningCloseDelay = 3;
    // After a partner change the overlay is still fading away.
    static constexpr float kChangedStartDelay = 3;

    engine::Ref<engine::Image> charImage;
    engine::Ref<TalkPanelPlayer> talkPanel;
    // The opening talk table, a FortuneTalkList.
    std::string jsonData;

    // The opening talk table, parsed anew at each entry that plays it.
    static inline FortuneTalkListAsset::FortuneTalkList taklList;

    void OnClickCharChangeButton();

protected:
    void Start() override;
    void Update() override;

    // The screen's stored reading is good and still current: today's, for this screen.
    virtual bool HasStoredReading() const;
    // The opening talk table that this screen plays.
    virtual FortuneTalkListAsset::FortuneTalkList& OpeningTalk() { return taklList; }

private:
    void LoadPortrait();
    void QueueOpeningLine(float startDelay);
    void StartMusic();
};
