#pragma once

#include <array>
#include <functional>
#include <string_view>

// The seven card games of the game room, by the id that the card-game screens pass on in the local store.
namespace GameRoom {

inline constexpr int kGameCount = 7;
inline constexpr std::string_view kGameIdKey = "CardGameId";

// The titles by game id: Memory, BlackJack, PageOne, Poker, Speed, Pigtail, President.
inline constexpr std::array<std::string_view, kGameCount> kTitles{
    "神経衰弱", "ブラックジャック", "ページワン", "ポーカー", "スピード", "ブタのしっぽ", "大貧民大富豪"};

// The game last chosen in the room; 0 when none is stored.
int StoredGameId();
// Keeps the choice on disk at once; false when the store could not write it.
bool StoreGameId(int gameId);

// Whether the card table plays that game yet, as the scenes that build the table tell; unset, every game that the
// app has a table scene for.
inline std::function<bool(int gameId)> tablePlays;
bool TablePlays(int gameId);

}  // namespace GameRoom
