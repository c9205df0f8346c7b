#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/CardGamePlayer.h"
#include "cardgames/president/PresidentField.h"
#include "cardgames/president/PresidentRules.h"
#include "engine/base/Ref.h"

namespace CardGame {
class CardGameTalkManager;
}

namespace CardGame::PresidentGame {

class PresidentGameStatus;

// A seat of President: its hand in hand order, its title and its place, and its answers when the phases ask for a
// play or for the cards of the trade. An answer of nothing means the seat has not chosen yet.
class PresidentPlayer : public CardGamePlayer {
public:
    std::optional<CardList> selectedTradeCards;
    engine::Ref<PresidentField> field;
    bool passFlag = false;
    PresidentRank presidentRank = PresidentRank::Normal;
    int rank = 0;
    bool isTurne = false;
    std::shared_ptr<PresidentGameStatus> gameStatus;
    bool isFoul = false;
    // How large this seat's cards are drawn in hand: the partner's sit small across the table.
    float cardScale = 1;

    virtual void Initialize();
    virtual void InitStatus();
    virtual void PrepareTurne() { isTurne = true; }
    virtual void SetRank(int place) { rank = place; }
    virtual void PlayerUpdate() = 0;
    virtual std::optional<CardList> ChoiceCards() = 0;
    virtual std::optional<CardList> ChoiceTradeCards() = 0;

    void SetGameStatusInstance(std::shared_ptr<PresidentGameStatus> status);
    void TurneEnd() { isTurne = false; }
    void Foul() { isFoul = true; }
    bool IsDone() const { return hand.empty(); }
    void DesidedPresidentRank() { presidentRank = rankOfPlace(rank); }

    void AddCard(engine::Object* card) override;
    void RemoveHand(const CardList& cards);
    void HandSetPosition();
    // Hand order by the given strength table, cards of one number by suit.
    void SortHand(const CardRank& rankTable);
    // Gives the chosen cards away and takes the other seat's; refused when the counts differ.
    bool TradeHand(const CardList& tradeCards);
    // What the lower titles must give: the last cards of the sorted hand.
    CardList GetBestCards() const;
    bool CheckHaveCard(int num, std::string_view suit) const;

    bool IsPass() const { return passFlag; }
    bool IsTurne() const { return isTurne; }
    PresidentRank GetPresidentRank() const { return presidentRank; }

protected:
    void Awake() override;
    void Update() override;
    // The title at the seat panel.
    void ShowTitle();
    // The hand's cards of these numbers.
    CardList CardsOf(const std::vector<int>& numbers) const;
};

// The user's seat: taps pick cards, and three buttons play, pass and confirm the trade.
class PresidentUser : public PresidentPlayer {
public:
    bool isSelected = false;  // the picked cards were accepted by "出す"
    bool isSelectedTradeCard = false;
    CardList selectedCards;  // in tap order

    void Initialize() override;
    void PrepareTurne() override;
    void PlayerUpdate() override;
    std::optional<CardList> ChoiceCards() override;
    std::optional<CardList> ChoiceTradeCards() override;

    void CardTradeButtonAction();
    void PassAction();
    void PlayCardAction();
    bool CheckPlayEnable() const;
    // Whether the user has answered this turn, with a play or a pass: both buttons then wait for the next turn.
    bool HasAnswered() const { return isSelected || passFlag; }

protected:
    void Start() override;

private:
    // Raises a card of the hand tapped in this frame into the list, or lowers it out of it.
    void ToggleTapped(CardList& picked);
};

// A computer seat: it plays by fixed rules, whatever the partner's level.
class PresidentEnemy : public PresidentPlayer {
public:
    engine::Ref<CardGameTalkManager> talkManager;

    void PrepareTurne() override;
    void PlayerUpdate() override {}
    std::optional<CardList> ChoiceCards() override;
    std::optional<CardList> ChoiceTradeCards() override;
};

}  // namespace CardGame::PresidentGame
