#pragma once

#include <functional>
#include <random>
#include <string>

#include "TableTest.h"
#include "cardgame/CardGameManager.h"

namespace gamesb {

// One of the games on the table, with a finger that also taps where the harness would not: stray taps over the
// table between the legal ones, at times when nothing may be tapped too.
class GameTest : public table::TableTest {
public:
    bool Until(const std::function<bool()>& done, double limit = 120);
    PresidentPhase Phase(CardGame::CardGameManager* game);
    // The harness's finger, with a stray tap on the table before some of its waits.
    CardGame::Finger StrayFinger(std::mt19937& random);
    // A whole set by the harness; the error text, empty when it went well.
    std::string PlaySetWithStrays(int gameId, int level, std::uint32_t seed, int games, double timeLimit = 1800);
    // Writes a 540 x 960 picture of the table where MIRANOWA_SHOTS says, when it says.
    void Shot(const std::string& file);
    // While a set is played: the table dealt, in reverse, with its largest hand and at the result, once each.
    void ShootStages(const std::string& prefix);

    double lastSetSeconds = 0;  // how long the last set of PlaySetWithStrays took on the table
    std::string shotPrefix;     // set to take the stages' pictures during PlaySetWithStrays

private:
    std::size_t _largest = 0;
    bool _dealtShot = false, _reverseShot = false, _resultShot = false;
};

}  // namespace gamesb
