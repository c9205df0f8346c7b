/*
 * Plays one set on the loaded card table by tapping at random, and reports how it went. PlaySet
 * finds the table, then loops until its unit is over: check the cards, look for a stall, copy the
 * results so far, then tap or wait. Whatever goes wrong ends the run with an error text in the
 * report. After the loop it compares the number of games and the points paid with what the results
 * are worth.
 */
#include "cardgame/play/RandomPlay.h"

#include <algorithm>
#include <map>

#include "cardgame/CardGameManager.h"
#include "cardgame/ICardGameManager.h"
#include "cardgame/table/CardGameResultController.h"
#include "cardgame/unit/GameContoller.h"
#include "cardgame/unit/GameRewardManager.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame {

namespace {

// Searches the loaded scenes in order and returns the first match, or null when no scene has one.
template <typename T>
T* findInScenes(engine::Engine& engine) {
    for (auto* scene : engine.scenes().loaded())
        if (auto* found = scene->root().getInChildren<T>()) return found;
    return nullptr;
}

// Each card in exactly one place, and all of them somewhere.
std::string checkPlaces(IRandomPlayable& game) {
    std::map<int, std::string> seen;
    int total = 0;
    for (auto& place : game.CardPlaces())
        for (int card : place.cards) {
            ++total;
            // On a duplicate, emplace keeps the earlier entry, so `it->second` names the place
            // where the card was first seen.
            if (auto [it, fresh] = seen.emplace(card, place.place); !fresh)
                return engine::format("card {} lies both in {} and in {}", card, it->second, place.place);
        }
    // Duplicates have been ruled out by now, so a different total means cards are missing or
    // surplus: 51 seen where the game plays with 52, say.
    if (total != game.CardsInPlay())
        return engine::format("{} cards on the table where the game plays with {}", total, game.CardsInPlay());
    return {};
}

int userPoints() {
    return AppSetting::appData ? AppSetting::appData->userPoint : 0;
}

}  // namespace

PlayReport PlaySet(engine::Engine& engine, const Finger& finger, std::mt19937& random, double timeLimit) {
    PlayReport report;
    auto* controller = findInScenes<GameContoller>(engine);
    if (!controller) return {.error = "no card table is loaded"};
    // The table starts its unit before its first frame.
    for (int i = 0; i < 5 && !controller->unitManager; ++i) finger.wait(1.0 / 30);
    if (!controller->unitManager) return {.error = "the card table holds no game"};
    // The manager reaches the harness through a second interface, so a game that does not
    // implement it yields null here and is refused.
    auto* playable = dynamic_cast<IRandomPlayable*>(controller->CurrentManager());
    if (!playable) return {.error = "this game cannot be played by the harness"};
    auto* rewards = controller->CurrentManager()->GetGameReward();
    engine::Ref<GameContoller> table(controller);
    const GameId game = static_cast<GameId>(controller->gameId);
    const int expectedGames = kGamesPerUnit[static_cast<std::size_t>(controller->gameId)];
    // Read before the first tap, since the payout is measured as the change in the user's balance.
    const int pointsBefore = userPoints();
    int pointsOwed = 0;
    std::vector<GameResult> results;
    // Counts just the waits asked for in the loop, not the time spent inside a tap; the time
    // limit, the stall check and the reported seconds all use this clock.
    double played = 0;
    // What the table looked like when it last changed, and when that was.
    std::vector<CardPlace> lastPlaces;
    int lastGame = -1;
    auto phase = [&] {
        auto* manager = dynamic_cast<CardGameManager*>(table->CurrentManager());
        // Without a phase manager this is always -1, and the stall check then rests on the cards
        // and the game counter alone.
        return manager && manager->phaseManager ? static_cast<int>(manager->phaseManager->GetCurrentPhase()) : -1;
    };
    int lastPhase = -1;
    double lastChange = 0;

    while (table && !table->unitManager->isOnece) {
        report.seconds = played;
        if (played > timeLimit) {
            report.error = engine::format("the set did not end within {} seconds", timeLimit);
            return report;
        }
        if (auto fault = checkPlaces(*playable); !fault.empty()) {
            report.error = fault;
            return report;
        }
        auto places = playable->CardPlaces();
        // Inside the loop this counter hides the outer `game`, the GameId that the reward lookup
        // uses at the end.
        const int game = table->unitManager->currentGameCounter;
        const int now = phase();
        // The sizes are compared before std::equal runs, because it reads as many entries from
        // lastPlaces as `places` holds.
        const bool moved = game != lastGame || now != lastPhase || places.size() != lastPlaces.size() ||
                           !std::equal(places.begin(), places.end(), lastPlaces.begin(),
                                       [](auto& a, auto& b) { return a.place == b.place && a.cards == b.cards; });
        if (moved) {
            lastPlaces = std::move(places);
            lastGame = game;
            lastPhase = now;
            lastChange = played;
        } else if (played - lastChange > kStallLimit) {
            report.error = engine::format("the table stood still for {} seconds", kStallLimit);
            return report;
        }
        // Copied at every step so that the last known state can still be judged if the table is
        // gone when the loop ends.
        results = rewards->results;
        pointsOwed = rewards->GetTotalPoint();
        report.games = table->unitManager->currentGameCounter;
        report.results.clear();
        for (auto result : results) report.results.push_back(static_cast<int>(result));

        std::string fault;
        auto* panel = findInScenes<CardGameResultController>(engine);
        // A closable result panel comes first, and one tap on the canvas point (0, 0) is used to
        // close it.
        if (panel && panel->IsClosable()) {
            fault = finger.tapPoint(0, 0);
        } else if (auto taps = playable->LegalTaps(); !taps.empty()) {
            // Both bounds are inclusive, hence size - 1; the branch guarantees at least one tap to
            // choose from.
            std::uniform_int_distribution<std::size_t> pick(0, taps.size() - 1);
            fault = finger.tap(*taps[pick(random)]);
            // Some thought between taps, as a user takes.
            std::uniform_real_distribution<double> pause(0.1, 1.5);
            double wait = pause(random);
            finger.wait(wait);
            played += wait;
        } else {
            finger.wait(0.25);
            played += 0.25;
        }
        if (!fault.empty()) {
            report.error = fault;
            return report;
        }
    }
    report.seconds = played;
    // The frame that ends the unit also pays it.
    if (table) {
        results = rewards->results;
        pointsOwed = rewards->GetTotalPoint();
        report.games = table->unitManager->currentGameCounter;
    }
    report.results.clear();
    for (auto result : results) report.results.push_back(static_cast<int>(result));
    report.points = userPoints() - pointsBefore;
    int fromResults = 0;
    for (auto result : results) {
        // The reward table of the game, as the unit's rewards pay it.
        static const std::map<GameId, std::array<int, 3>> kPoints{
            {GameId::MemoryGame, {20, 0, 10}}, {GameId::BlackJack, {4, 0, 2}}, {GameId::PageOne, {10, 0, 5}},
            {GameId::Pocker, {4, 0, 2}},       {GameId::Speed, {4, 0, 2}},     {GameId::PigTail, {10, 0, 5}},
            {GameId::President, {10, 0, 5}}};
        // The result's number is the index into the game's row: MemoryGame results 0, 2 and 1 are
        // worth 20 + 10 + 0 = 30. A game missing from the map would make `at` throw.
        fromResults += kPoints.at(game)[static_cast<std::size_t>(result)];
    }
    // The counts are checked first, so a payout error is reported only for a set of full length.
    // Both the unit's own total and the change in the user's balance must then equal the value of
    // the results.
    if (report.games != expectedGames || static_cast<int>(results.size()) != expectedGames)
        report.error = engine::format("the set ended after {} games with {} results; a set of this game has {}",
                                      report.games, results.size(), expectedGames);
    else if (pointsOwed != fromResults || report.points != fromResults)
        report.error = engine::format("the set paid {} points (its total {}) for results worth {}", report.points,
                                      pointsOwed, fromResults);
    return report;
}

}  // namespace CardGame
