#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/media/StepPanel.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/video/VideoClip.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class VideoPlayer;
}  // namespace engine

// The card ceremony. When the panel starts it charges the reading (the points off, the payback, the date stamp,
// the partner's album picture, a save, and the reward dialog that waits for the hub); then three videos play with
// the partner's three lines, the user taps, chooses three cards from the spread face down, and the chosen cards
// fly into the seal before the result. The choice does not change the reading, which is already stored.
//
// A video that cannot be played counts as ended, so that a user who has paid always reaches the result.
class SupremeStep4 : public StepPanel {
public:
    static constexpr int kCards = 3;
    static constexpr int kFinalStep = 14;

    explicit SupremeStep4(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Object> charPanel;
    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;
    engine::Ref<TalkPanelPlayer> talkPanel;
    // The face-down cards, buttons named "SelectCardImage_" and their number, each with a disabled animator that
    // moves the card once enabled.
    engine::Ref<engine::Object> cardPanel;
    // Over the screen: 1 hides, 0 shows.
    engine::Ref<engine::CanvasGroup> maskPanel;

    float _time = 0;
    bool _play = false;
    int _step = 0;
    int _cardIndex = 0;
    bool _cardMoveEnd = false;
    std::map<int, engine::SharedVideoClip> _video;
    std::vector<TalkPanelData> tpd;
    std::map<int, engine::Ref<engine::Animator>> _selectCard;

    void OnClick();
    void OnClickCard(int no);
    engine::Routine StartCardMove();

protected:
    void Start() override;
    void Update() override;

private:
    void Charge();
    void PlayClip(int number, bool loop);
    // The clip on the player will never play: none, or one that failed.
    bool Unplayable() const;
    void WatchClip();
    void RunStep();
    void SetMask(float alpha);
    void Queue(int item);

    bool _clipFailed = false;
};
