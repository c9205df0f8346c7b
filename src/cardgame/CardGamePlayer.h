#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class CardModel;

namespace CardGame {

class CardGameCharacterUi;

inline constexpr std::string_view kUserName = "あなた";

// Where card i of a hand of n lies: spread 0.275 apart, centred on the seat's base, each nearer than the last.
engine::Vec3 HandCardPosition(engine::Vec3 base, int n, int i);
// The same, closed up about the same middle where the spread would be wider than `span` (0: never).
engine::Vec3 HandCardPosition(engine::Vec3 base, int n, int i, float span);

// A button's action: the seat's handler, doing nothing once the seat is gone.
template <typename Seat>
std::function<void()> SeatAction(Seat& seat, void (Seat::*action)()) {
    engine::Ref<Seat> self(&seat);
    return [self, action] {
        if (self) (self.get()->*action)();
    };
}

// What every game's seat base (`<Game>Player`) shares: the seat's name and UI, and its hand of card objects.
class CardGamePlayer : public engine::Component {
public:
    std::string playerName;
    engine::Ref<CardGameCharacterUi> playerUI;
    std::vector<engine::Ref<engine::Object>> hand;
    // Where this game lays the seat's hand out, when not at the seat UI's base position: the seat UIs serve every
    // game of the table.
    std::optional<engine::Vec3> handPosition;

    void SetPlayerName(std::string name) { playerName = std::move(name); }
    const std::string& GetPlayerName() const { return playerName; }
    bool IsUser() const { return playerName == kUserName; }
    // A character's seat takes that character's name; the user's seat keeps its own.
    void TakeCharacterName();

    // Appends a card object to the hand; the deck view's deals call it.
    virtual void AddCard(engine::Object* card);
    const std::vector<engine::Ref<engine::Object>>& GetHand() const { return hand; }
    // Destroys every card of the hand and starts an empty one.
    void ClearHand();
    // Lays the hand out from the seat's hand position.
    void LayOutHand();
    engine::Vec3 HandBase() const;
    static CardModel* Model(const engine::Ref<engine::Object>& card);
    // The card numbers of the hand, in order.
    std::vector<int> HandNumbers() const;
};

}  // namespace CardGame
