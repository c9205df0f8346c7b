#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/rooms/LoungeTalkList.h"
#include "characters/rooms/RoomMain.h"
#include "characters/rooms/RoomSteps.h"
#include "core/state/ProfileRecords.h"
#include "core/ui/DialogButtons.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Image;
class RawImage;
class VideoPlayer;
class Button;
class Camera;
class ParticleSystem;
}  // namespace engine
class TalkPanelPlayer;

// The lounge's controller: it reads the talk tables of the visit.
class LoungeMain : public RoomMain {
public:
    std::string jsonData;      // the level-maximum talk table
    std::string jsonDataLove;  // the love talk table
    engine::Ref<engine::Object> openingObject;
    engine::Ref<engine::Object> mainObject;

    static inline std::unique_ptr<LoungeLevelMaxTalkListAsset::LoungeLevelMaxTalkList> taklList;
    static inline std::unique_ptr<LoungeLoveTalkListAsset::LoungeLoveTalkList> taklListLove;

protected:
    void Start() override;
};

// Plays a full-screen video step: the clip on the player, its picture shown, and on after `limit` seconds or the
// clip's end, whichever comes first.
class LoungeVideoStep : public RoomStep {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;

    using RoomStep::RoomStep;

protected:
    void playFromStart();
    void registerEnd();

    float _time = 0;
    bool _videoEnd = false;
};

// The first visit's opening video; the room's music starts with its picture.
class LoungeOpenStep1 : public LoungeVideoStep {
public:
    static constexpr float kVideoStart = 4.5f;
    static constexpr float kVideoLimit = 12.5f;
    using LoungeVideoStep::LoungeVideoStep;

protected:
    void Start() override;
    void Update() override;

private:
    int _step = 0;
};

// The lounge's main step: the partner, who leads into the love mode when touched, and the lists below him.
class LoungeStep1 : public RoomStep {
public:
    using RoomStep::RoomStep;
    engine::Ref<engine::Object> loveStep;
    engine::Ref<engine::Animator> maskPanel;
    engine::Ref<engine::Object> blackPanel;
    engine::Template catPref;

    // The level-maximum event, once its dialog is confirmed: the viewed character becomes the partner.
    void OnClickDialog();
    // The love mode.
    void OnClickCharImage();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void darken(float seconds, std::function<void()> then);
};

// The level-maximum event's video.
class LoungeStep1_1 : public LoungeVideoStep {
public:
    static constexpr float kVideoLimit = 14;
    using LoungeVideoStep::LoungeVideoStep;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _init = false;
};

// The certificate with the partner's name plate; on to the talk once its animation has played.
class LoungeStep2 : public RoomStep {
public:
    using RoomStep::RoomStep;
    engine::Ref<engine::Animator> mainAnimPanel;
    engine::Ref<engine::Animator> maskPanel;
    engine::Ref<engine::Image> certName;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _moved = false;
};

// The event's three lines. Each showing opens the partner's album picture of the highest level; leaving the step
// takes his lounge level stamp.
class LoungeStep3 : public RoomStep {
public:
    using RoomStep::RoomStep;
    engine::Ref<TalkPanelPlayer> talkPanel;

    // The lounge's profile book of the partner, over the lounge.
    void OnClickProfile();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The OK button of the dialog "DialogLounge": it fades the dialog out, then starts the event.
class DialogLoungeButtonOk : public DialogCloseButton {
public:
    engine::Ref<LoungeStep1> step;

protected:
    void Start() override;
    void Update() override;
};

// The two tabs under the partner: the members' tiles and his comments on them.
class LoungeProfileTab : public RoomStep {
public:
    using RoomStep::RoomStep;
};

// His comments on the others, opened by his level; those opened since his lounge level stamp are marked.
class LoungeBookTab : public RoomStep {
public:
    using RoomStep::RoomStep;
    std::string jsonText;  // the comment table
    engine::Template listItem;
    engine::Ref<engine::Object> parent;

protected:
    void Start() override;
    void Update() override;

private:
    void build(int viewed);

    ProfileCommentListAsset::ProfileCommentList commentList;
    int _historyCharId = -1;
    std::vector<engine::Ref<engine::Object>> _rows;
};

// Leaves the lists for the partner alone, and back.
class LoungeBackButton : public RoomStep {
public:
    using RoomStep::RoomStep;
    void OnClick();
};

// The partner in the costume of the highest level. Its lift, when given, moves by that costume's face offset at
// the picture's scale, so that every face lands on the picture's anchor.
class LoungeMaxCharaChange : public engine::Component {
public:
    engine::Ref<engine::Object> lift;
    float scale = 1;

protected:
    void OnEnable() override;

private:
    bool _placed = false;
    engine::Vec2 _home;
};

// A character in his current costume, shown again at once when another one is asked for meanwhile.
class LoungeCostumePicture : public engine::Component {
protected:
    // The character to show.
    virtual int character() const = 0;
    void OnEnable() override;
    void Update() override;

private:
    void load();
    int _shown = -1;
};

// The viewed character, whose words the book tab shows.
class LoungeCharaChange : public LoungeCostumePicture {
protected:
    int character() const override;
};

// The partner's small figure, which hops once when touched.
class LoungeSdChar : public engine::Component {
public:
    static constexpr const char* kHop = "sd_char_anim";
    void OnClick();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void load();
    int _historyCharId = 99;
};

// Hearts that burst where the finger touches the lounge.
class LoungeTouchEffect : public engine::Component {
public:
    static constexpr float kDepth = 10;
    // Through the camera for an effect in world units; without one the effect lies on the canvas.
    engine::Ref<engine::Camera> _camera;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
};

// Everything the lounge's comment rows show, filled by the book tab.
class LoungeCommentRow : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> name;
    engine::Ref<engine::Object> comment;
    engine::Ref<engine::Object> lock;     // the closed key
    engine::Ref<engine::Object> newMark;  // opened since the stamp

    static constexpr float kLockedWidth = 520;
    static constexpr float kLockedHeight = 100;

    enum class Look { Locked, New, Open };
    void Fill(int id, const std::string& who, const std::string& text, Look look);
};
