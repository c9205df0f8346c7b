#pragma once

#include <array>
#include <string_view>

namespace CardGame {

// The seven games of the card table. The value is what the local integer "CardGameId" stores and the index of every
// per-game table.
enum class GameId { MemoryGame = 0, BlackJack = 1, PageOne = 2, Pocker = 3, Speed = 4, PigTail = 5, President = 6 };

inline constexpr int kGameKinds = 7;

// Always told from the user's side.
enum class GameResult { Win = 0, Lose = 1, Draw = 2 };

inline constexpr int index(GameId id) {
    return static_cast<int>(id);
}
inline constexpr bool validGameId(int id) {
    return id >= 0 && id < kGameKinds;
}

// Games per unit and seats, by game id.
inline constexpr std::array<int, kGameKinds> kGamesPerUnit{1, 5, 2, 5, 2, 1, 2};
inline constexpr std::array<int, kGameKinds> kSeatCount{2, 2, 2, 2, 2, 3, 4};

}  // namespace CardGame

// The phase ids of every game's phase table; each game registers the ones it uses.
enum class PresidentPhase {
    None = 0,  // no phase: the table idles
    PresidentGamePrepare = 1,
    PresidentGameStart = 2,
    DistributeCards = 3,
    TradeCards = 4,
    GameStart = 5,
    PrepareStream = 6,
    PrepareTurne = 7,
    Turne = 8,
    TruneEnd = 9,
    StreamEnd = 10,
    GameEnd = 11,  // the game is over: the table idles
    PresidentGameEnd = 12,
    ShowMessage = 13,
    Result = 14,
};

namespace CardGame {

// What the shared manager needs to know of a game's rules to start and end it.
struct GameRules {
    std::string_view startBanner;
    std::array<int, 12> reverseLevels;  // unused places hold -1
    int levelFiftyReverseBelow;         // at level 50 a draw from 0 to 99 below this plays in reverse
    PresidentPhase resultPhase;
};

inline constexpr std::array<GameRules, kGameKinds> kGameRules{{
    {"神経衰弱開始！！", {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 49, -1}, 31, PresidentPhase::TruneEnd},
    {"ブラックジャック開始！！", {8, 17, 33, 42, 49, -1, -1, -1, -1, -1, -1, -1}, 30, PresidentPhase::StreamEnd},
    {"ページワン開始！！", {7, 15, 23, 33, 43, 49, -1, -1, -1, -1, -1, -1}, 30, PresidentPhase::TruneEnd},
    {"ポーカー開始！！", {4, 11, 20, 29, 37, 43, 49, -1, -1, -1, -1, -1}, 30, PresidentPhase::TruneEnd},
    {"スピード開始！！", {6, 10, 22, 32, 41, 49, -1, -1, -1, -1, -1, -1}, 30, PresidentPhase::TruneEnd},
    {"ブタのしっぽ開始！！", {4, 11, 20, 29, 37, 43, 49, -1, -1, -1, -1, -1}, 30, PresidentPhase::TruneEnd},
    {"大富豪", {7, 18, 27, 36, 46, 49, -1, -1, -1, -1, -1, -1}, 30, PresidentPhase::Result},
}};

// Whether a level is one of the game's reverse levels.
bool IsReverseLevel(GameId id, int level);

}  // namespace CardGame

namespace CardGame {

// The local integer "CardGameId" that the game room leaves for the table; `fallback` when nothing is stored.
// A whole number stored as text reads as that number.
inline constexpr std::string_view kCardGameIdKey = "CardGameId";
int StoredGameId(int fallback = 0);

}  // namespace CardGame
