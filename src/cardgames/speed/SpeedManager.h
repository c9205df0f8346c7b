#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgames/speed/SpeedPhases.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace CardGame::Speed {

// Speed against the partner: both play at once onto two piles, one above or below the top; whoever is first out
// of cards wins. Two games a set.
class SpeedManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<SpeedPlayer>> gamePlayers;  // seat 0 the user, seat 1 the partner
    engine::Ref<SpeedField> field;
    std::unique_ptr<SpeedStatus> gameStatus;

    GameId GetGameId() const override { return GameId::Speed; }
    SpeedPhaseManager* Phases() const { return static_cast<SpeedPhaseManager*>(phaseManager.get()); }
    Seats SeatList() const;
    // Play is on: the start banner and the stall pauses are over.
    bool IsPlaying() const;

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    int CardsInPlay() override;

protected:
    void InitializeGame() override;
    void ResetForGame(int gameCount) override;
};

// The play area under the piles: its reverse look while the game is played in reverse.
class SpeedArea : public engine::Component {
public:
    engine::Ref<ReverseMode> reverseMode;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Sprite normalImage;
    engine::Sprite reverseImage;

protected:
    void Update() override;
};

}  // namespace CardGame::Speed
