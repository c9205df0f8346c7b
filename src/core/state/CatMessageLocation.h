#pragma once

#include <cstddef>

// The places where the cat guide speaks once per save; the number indexes AppData::isCatAnimation and the entries of
// the cat's lines.
enum class CatMessageLocation : int {
    Login = 0,
    TarotHall = 1,
    FortuneReslut = 2,
    AfterFortuneResult = 3,
    AfterDailyFortune = 4,
    MiniFortune = 5,
    GuestFortune = 6,
    MonthFortune = 7,
    PremiumTicket = 8,
    Supreme = 9,
    Living = 10,
    Game = 11,
    Lounge = 12,
    Lounge_Love = 13,
    Museum = 14,
};

inline constexpr std::size_t kCatMessageLocations = 15;
