#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/GameTypes.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace CardGame {

inline constexpr int kCharacters = 22;
using Portraits = std::array<engine::Sprite, kCharacters>;

// A seat of the table: its portrait, its status lines, its marks and where its hand of cards lies.
class CardGameCharacterUi : public engine::Component {
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> characterStatus;
    engine::Ref<engine::Text> characterStatusFixedSizeText;
    engine::Ref<engine::Object> donePanelObj;
    engine::Ref<engine::Text> doneText;
    engine::Ref<engine::Object> passImage;
    engine::Ref<engine::Object> turnImage;
    engine::Vec3 baseHandPosition{};
    int ikemenId = 0;
    // The colour the status lines are drawn in outside the reverse look.
    engine::Color statusColor{};

    virtual void SetUpUi(int gameId);
    void SetIkemenId(int id) { ikemenId = id; }
    int GetIkemenId() const { return ikemenId; }
    void SetCharacterImage(const engine::Sprite& sprite);
    void SetChacterStatus(const std::string& status);
    void SetChacterStatusFixedSizeText(const std::string& status, int fontSize);
    void ShowDone(bool isFoul);
    void HideDone();
    void ShowPass();
    void HidePass();
    void ShowTurnImage();
    void HideTurnImage();
    engine::Vec3 GetBaseHandPosition() const { return baseHandPosition; }
    // The reverse look: white status lines.
    void Reverse();
    // Back to the normal look of the status lines.
    void Normal();

protected:
    void Awake() override;
    // The character's picture from a list by character id; nothing for an id outside it.
    void ShowPortrait(const Portraits& pictures, int id);
};

// The partner's seat, with his speech bubble.
class CardGameMainIkemenUi : public CardGameCharacterUi {
public:
    engine::Ref<engine::Object> talkObject;
    engine::Ref<engine::Text> talkMessageText;
    Portraits mainIkemenImages;
    Portraits mainIkemenReverseImages;
    engine::Ref<engine::Object> pageOneIcon;
    bool talking = false;

    void SetMainIkemenImage(int id);
    void SetReverse();
    // A line in the bubble for `showTime` seconds; an ordinary line waits until the bubble is free, a priority line
    // replaces the one on show.
    void ShowTalkObject(const std::string& message, float showTime, bool priority);
    void ShowPageOneIcon(bool isShow);

private:
    engine::Routine ShowTalk(std::string message, float showTime, bool priority);
};

// A side seat: another character, with the number of cards in hand.
class CardGameSubIkemenUi : public CardGameCharacterUi {
public:
    engine::Ref<engine::Text> handNumText;
    engine::Ref<engine::Image> handCardImage;
    Portraits subIkemenImages;
    Portraits subIkemenReverseImages;

    void SetSubIkemenImage(int id);
    void SetReverse();
    void SetHandNumText(int num);
    void SetHandCardImage(const engine::Sprite& sprite);
};

enum class UserButtonPosition { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };
enum class UserButtonId {
    Change = 0,
    Draw = 1,
    Pass = 2,
    Diseide = 3,
    PageOne = 4,
    IndicatePageOne = 5,
    Slot = 6,
    Speed = 7
};

// One of the four buttons of the user's seat.
class CardGameUserButton : public engine::Component {
public:
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> button;

    void SetUp(const std::string& text, std::function<void()> action);
    void ButtonSetInteractable(bool interactable);
};

// The user's seat with its four button slots.
class CardGameUserUi : public CardGameCharacterUi {
public:
    engine::Ref<CardGameUserButton> leftTopButton;
    engine::Ref<CardGameUserButton> leftBottonButton;
    engine::Ref<CardGameUserButton> rightTopButton;
    engine::Ref<CardGameUserButton> rightBottonButton;
    engine::Ref<engine::Object> pageOneIcon;
    std::map<UserButtonId, engine::Ref<CardGameUserButton>> userButtons;
    // Where the turn mark stands in a game whose hand lies over its usual place; the usual place elsewhere.
    std::map<GameId, engine::Vec2> turnImageAt;

    void SetUpUi(int gameId) override;
    // Refused with a log line when the id is already registered: the first registration of a unit stays.
    void RegisterButton(UserButtonId id, UserButtonPosition position, const std::string& buttonText,
                        std::function<void()> action);
    void SetButtonInteractable(UserButtonId id, bool interactable);
    void SetAllButtonInteractable(bool interactable);
    void ShowPageOneIcon(bool isShow);
    CardGameUserButton* GetButton(UserButtonId id) const;
    engine::Ref<CardGameUserButton>& Slot(UserButtonPosition position);
    // The registered buttons that a press would work on now.
    std::vector<engine::Object*> InteractableButtons() const;

private:
    std::optional<engine::Vec2> _turnImageHome;
};

}  // namespace CardGame
