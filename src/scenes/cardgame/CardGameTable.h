#pragma once

#include "cardgame/CardGameManager.h"
#include "engine/scene/Object.h"

namespace CardGame {
class CardGameDifficulty;
class CardGameUserUi;
class CardGameMainIkemenUi;
class CardGameSubIkemenUi;
}  // namespace CardGame

// What a game's builder gets of the table: the shared parts for its manager, the seats' UIs, and the world of the
// table's camera for its own objects (fields, piles). It makes its game object under `games`, puts its opponent's
// settings into the difficulty, and returns the object.
struct TableParts {
    CardGame::CardTable table;
    engine::Object* games = nullptr;
    engine::Object* world = nullptr;
    CardGame::CardGameDifficulty* difficulty = nullptr;
    CardGame::CardGameUserUi* userUi = nullptr;
    CardGame::CardGameMainIkemenUi* mainUi = nullptr;
    CardGame::CardGameSubIkemenUi* leftUi = nullptr;
    CardGame::CardGameSubIkemenUi* rightUi = nullptr;
};

using GameBuilder = engine::Object& (*)(TableParts& parts);

// The games on the table, by game id; null where a game is still to come.
engine::Object& buildBlackJackGame(TableParts& parts);
engine::Object& buildPockerGame(TableParts& parts);
engine::Object& buildPresidentGame(TableParts& parts);

// World units of the table: the hands' anchors of the two-seat games.
namespace table {
inline constexpr engine::Vec3 kUserHand{0.1375f, -1.75f, 0};
inline constexpr engine::Vec3 kPartnerHand{0.1375f, -0.25f, 0};
}  // namespace table
