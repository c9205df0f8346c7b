/*
 * Drives what the seats of the card table show: portraits, status lines, marks, the partner's
 * speech bubble and the user's buttons. The base seat holds the shared parts, and the partner,
 * side and user seats add their own. Setup starts with SetUpUi, which depends on the colour taken
 * in Awake; the reverse look also needs SetIkemenId first. Parts that are not assigned are mostly
 * skipped, so a seat may lack some of them.
 */
#include "cardgame/table/CardGameCharacterUi.h"

#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CardGame {

namespace {

constexpr float kDisabledWordsAlpha = 0.4f;

void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

// For references to a component: the object that carries it is switched, not the component.
template <typename T>
void showOwner(const engine::Ref<T>& component, bool shown) {
    if (component) component->object().setActive(shown);
}

}  // namespace

void CardGameCharacterUi::Awake() {
    // Taken before Reverse can paint the line white; Normal later gives this one colour to both
    // status lines.
    if (characterStatus) statusColor = characterStatus->color();
}

void CardGameCharacterUi::SetUpUi(int gameId) {
    auto game = static_cast<GameId>(gameId);
    // Only switches on the line that the game uses. Neither line is switched off here, so for
    // other games both stay as they were.
    if (game == GameId::BlackJack || game == GameId::Pocker) showOwner(characterStatus, true);
    if (game == GameId::President) showOwner(characterStatusFixedSizeText, true);
    Normal();
}

void CardGameCharacterUi::SetCharacterImage(const engine::Sprite& sprite) {
    if (characterImage) characterImage->sprite = sprite;
}

void CardGameCharacterUi::SetChacterStatus(const std::string& status) {
    if (characterStatus) characterStatus->setText(status);
}

void CardGameCharacterUi::SetChacterStatusFixedSizeText(const std::string& status, int fontSize) {
    if (!characterStatusFixedSizeText) return;
    characterStatusFixedSizeText->setText(status);
    characterStatusFixedSizeText->setFontSize(static_cast<float>(fontSize));
}

void CardGameCharacterUi::ShowDone(bool isFoul) {
    if (doneText) doneText->setText(isFoul ? "反則あがり" : "あがり");
    show(donePanelObj, true);
}

void CardGameCharacterUi::HideDone() {
    show(donePanelObj, false);
}
void CardGameCharacterUi::ShowPass() {
    show(passImage, true);
}
void CardGameCharacterUi::HidePass() {
    show(passImage, false);
}
void CardGameCharacterUi::ShowTurnImage() {
    show(turnImage, true);
}
void CardGameCharacterUi::HideTurnImage() {
    show(turnImage, false);
}

void CardGameCharacterUi::Reverse() {
    // Changes colours only; the reverse portrait comes from the SetReverse of the partner's and
    // side seats.
    if (characterStatus) characterStatus->setColor(engine::kWhite);
    if (characterStatusFixedSizeText) characterStatusFixedSizeText->setColor(engine::kWhite);
}

void CardGameCharacterUi::Normal() {
    if (characterStatus) characterStatus->setColor(statusColor);
    if (characterStatusFixedSizeText) characterStatusFixedSizeText->setColor(statusColor);
}

void CardGameCharacterUi::ShowPortrait(const Portraits& pictures, int id) {
    // With 22 characters, ids 0 to 21 are valid; 22 or -1 leaves the present picture in place.
    if (id >= 0 && id < kCharacters) SetCharacterImage(pictures[static_cast<std::size_t>(id)]);
}

void CardGameMainIkemenUi::SetMainIkemenImage(int id) {
    // The id is used but not stored: SetReverse reads ikemenId, which SetIkemenId sets. After a
    // reverse look this call brings the normal portrait back, while Normal restores only the
    // colours.
    ShowPortrait(mainIkemenImages, id);
}

void CardGameMainIkemenUi::SetReverse() {
    ShowPortrait(mainIkemenReverseImages, ikemenId);
    Reverse();
}

void CardGameMainIkemenUi::ShowTalkObject(const std::string& message, float showTime, bool priority) {
    // ShowTalk uses talkObject without testing it, so no routine starts without one.
    if (!talkObject) return;
    startRoutine(ShowTalk(message, showTime, priority));
}

// The message is taken by value because the routine lives on over many frames, after the caller's
// string may be gone. An ordinary line checks once a frame whether the bubble is free, and a
// priority line skips that wait.
engine::Routine CardGameMainIkemenUi::ShowTalk(std::string message, float showTime, bool priority) {
    while (talking && !priority) co_await engine::nextFrame;
    talking = true;
    talkObject->setActive(true);
    if (talkMessageText) talkMessageText->setText(message);
    co_await engine::WaitSeconds{showTime};
    talkObject->setActive(false);
    talking = false;
}

void CardGameMainIkemenUi::ShowPageOneIcon(bool isShow) {
    show(pageOneIcon, isShow);
}

void CardGameSubIkemenUi::SetSubIkemenImage(int id) {
    ShowPortrait(subIkemenImages, id);
}

void CardGameSubIkemenUi::SetReverse() {
    ShowPortrait(subIkemenReverseImages, ikemenId);
    Reverse();
}

void CardGameSubIkemenUi::SetHandNumText(int num) {
    if (handNumText) handNumText->setText("x" + std::to_string(num));
}

void CardGameSubIkemenUi::SetHandCardImage(const engine::Sprite& sprite) {
    if (handCardImage) handCardImage->sprite = sprite;
}

void CardGameUserButton::SetUp(const std::string& text, std::function<void()> action) {
    if (buttonText) buttonText->setText(text);
    if (button) {
        // Without clearing, a button set up a second time would run its old action along with the
        // new one.
        button->onClick.clear();
        button->onClick.add(std::move(action));
    }
    object().setActive(true);
}

void CardGameUserButton::ButtonSetInteractable(bool interactable) {
    if (button) button->interactable = interactable;
    // The lozenge's own dimming barely shows on the dark table: the words fade with it.
    if (buttonText) {
        // Only the opacity changes, to 0.4 or back to 1; the words keep their colour.
        auto color = buttonText->color();
        buttonText->setColor(color.withAlpha(interactable ? 1.f : kDisabledWordsAlpha));
    }
}

void CardGameUserUi::SetUpUi(int gameId) {
    CardGameCharacterUi::SetUpUi(gameId);
    if (!turnImage) return;
    // Kept from the first call only. After a game has moved the mark, its current position is no
    // longer the usual place, and reading it again would lose the way back.
    if (!_turnImageHome) _turnImageHome = turnImage->transform.position;
    auto moved = turnImageAt.find(static_cast<GameId>(gameId));
    turnImage->transform.position = moved != turnImageAt.end() ? moved->second : *_turnImageHome;
}

void CardGameUserUi::RegisterButton(UserButtonId id, UserButtonPosition position, const std::string& buttonText,
                                    std::function<void()> action) {
    // Only the id is tested, not the position: a second id at the same position shares that button
    // and replaces its text and action.
    if (userButtons.contains(id)) {
        engine::logInfo("すでに登録されているKeyだよ");
        return;
    }
    // Checked before the id is stored, so an id refused for an empty slot can still be registered
    // later.
    auto& slot = Slot(position);
    if (!slot) {
        engine::engineError("card table: the user's seat has no button at {}", static_cast<int>(position));
        return;
    }
    userButtons[id] = slot;
    slot->SetUp(buttonText, std::move(action));
}

void CardGameUserUi::SetButtonInteractable(UserButtonId id, bool interactable) {
    // An id that was never registered is ignored, so callers need not know which buttons a game
    // uses.
    if (auto* button = GetButton(id)) button->ButtonSetInteractable(interactable);
}

void CardGameUserUi::SetAllButtonInteractable(bool interactable) {
    for (auto& [id, button] : userButtons)
        if (button) button->ButtonSetInteractable(interactable);
}

void CardGameUserUi::ShowPageOneIcon(bool isShow) {
    show(pageOneIcon, isShow);
}

engine::Ref<CardGameUserButton>& CardGameUserUi::Slot(UserButtonPosition position) {
    switch (position) {
        case UserButtonPosition::LeftTop: return leftTopButton;
        case UserButtonPosition::LeftBottom: return leftBottonButton;
        case UserButtonPosition::RightTop: return rightTopButton;
        case UserButtonPosition::RightBottom: break;
    }
    // Also reached by a value outside the enum, so that each path returns a slot.
    return rightBottonButton;
}

CardGameUserButton* CardGameUserUi::GetButton(UserButtonId id) const {
    auto it = userButtons.find(id);
    return it == userButtons.end() ? nullptr : it->second.get();
}

std::vector<engine::Object*> CardGameUserUi::InteractableButtons() const {
    // Filled in the order of the ids, as the map sorts them: Change (0) comes before Draw (1),
    // wherever the buttons sit. The pointers own nothing.
    std::vector<engine::Object*> pressable;
    for (auto& [id, button] : userButtons)
        if (button && button->button && button->button->isInteractable()) pressable.push_back(&button->object());
    return pressable;
}

}  // namespace CardGame
