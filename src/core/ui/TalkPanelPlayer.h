#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Object;
class TextReveal;
}  // namespace engine

// One line that a character says on the talk panel.
struct TalkPanelData {
    float startDelay = 1;  // seconds before the line starts
    std::string message;
    // Seconds after the text is shown (and the voice has ended, with `audioComplete`) before the balloon closes.
    float closeDelay = 2;
    engine::SharedAudioClip audioClip;
    // Waits for the end of the voice before closing; a played voice then closes after half a second.
    bool audioComplete = true;
    std::string animName;        // the small character's animation, on the living room's player
    std::string faceImageName;   // the face shown on the portrait while the line plays
    std::string mouthImageName;  // the mouth shown over the portrait
    bool blink = false;          // blinks once before the voice
};

// Plays queued lines one after another in a speech balloon: a start delay, the voice, the face, the text revealed
// character by character, a close delay and the balloon's closing animation. Screens append lines to `talkData`,
// poll `IsPlaying` and cut a talk short with `TalkDataAllClear`.
class TalkPlayerBase : public engine::Component {
public:
    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kVoicedCloseDelay = 0.5f;
    static constexpr float kCloseTime = 0.6f;

    // The voice; the source of the scene object "Voice" when not set.
    engine::Ref<engine::AudioSource> audioSource;
    // The balloon, whose animator closes it when its flag "finished" is set; the child "TalkBg" when not set.
    engine::Ref<engine::Object> talkBg;
    // The text in the balloon, with its reveal; the balloon's child "TalkText" when the balloon was found by name.
    engine::Ref<engine::Object> talkText;
    // The lines to come, the one playing first.
    std::deque<TalkPanelData> talkData;

    // From the moment a line is queued until the last one has finished.
    bool IsPlaying() const { return !talkData.empty(); }
    // Stops the talk at once and forgets the lines to come.
    void TalkDataAllClear();

protected:
    void Start() override;
    void Update() override;

    // Plays the first queued line and removes it.
    virtual engine::Routine play(TalkPanelData& line) = 0;
    virtual void hideCover() {}
    // The bundle that the player's faces come from.
    virtual std::string_view bundle() const = 0;

    engine::Sprite lookUp(std::string_view name) const;
    // Steps that both players share.
    bool startVoice(TalkPanelData& line);
    engine::Routine showText(const TalkPanelData& line);
    engine::Routine finish(const TalkPanelData& line, bool voiced);
    void closeBalloon();
    void done();
    void showBalloon(bool shown);

    bool _talk = false;
    engine::RoutineId _talkPlay = 0;
    engine::Ref<engine::TextReveal> _tfa;
};

// The talk panel beside a character's portrait, with a cover image over it for the blink and the mouth.
class TalkPanelPlayer : public TalkPlayerBase {
public:
    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::Image> coverImage;

protected:
    engine::Routine play(TalkPanelData& line) override;
    void hideCover() override;
    std::string_view bundle() const override { return "CharacterData"; }
};

// The talk panel of the living room's small characters, whose animator also carries their picture.
class TalkPanelPlayerSd : public TalkPlayerBase {
public:
    engine::Ref<engine::Animator> charAnimator;

protected:
    engine::Routine play(TalkPanelData& line) override;
    std::string_view bundle() const override { return "CharacterDataSd"; }
};
