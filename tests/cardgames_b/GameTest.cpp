/*
 * Plays whole sets of a card game through the engine with a simulated finger that also taps at
 * random, and returns a text for the first fault, or an empty one. PlaySetWithStrays starts the
 * table, gives PlaySet the finger built by StrayFinger and then checks the outcome. One seeded
 * generator drives both the play and the stray taps. Pictures are taken from inside the finger's
 * waits.
 */
#include "GameTest.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "cardgame/ReverseMode.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgame/table/CardGameResultController.h"
#include "cardgame/unit/GameContoller.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "support/Shots.h"

namespace gamesb {

bool GameTest::Until(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += kFrame) {
        if (done()) return true;
        Frames();
    }
    // Asked once more, so that a condition met by the last frame still counts.
    return done();
}

PresidentPhase GameTest::Phase(CardGame::CardGameManager* game) {
    // None stands for a game not built yet, so a caller can poll this while the scene loads.
    return game && game->phaseManager ? game->phaseManager->GetCurrentPhase() : PresidentPhase::None;
}

CardGame::Finger GameTest::StrayFinger(std::mt19937& random) {
    auto finger = Finger();
    // The harness's own tap is copied first, as the new one falls back on it for anything but
    // cards.
    auto tap = finger.tap;
    // A card lies in the table's world: the finger reaches it where a ray from the camera does.
    finger.tap = [this, tap](engine::Object& target) -> std::string {
        auto* card = target.get<CardModel>() ? &target : nullptr;
        // The target may be a direct child of the card; the tap point is then the child's, but the
        // card must accept it.
        if (!card && target.parent() && target.parent()->get<CardModel>()) card = target.parent();
        if (!card) return tap(target);
        auto at = CardGame::CardCanvasPoint(target);
        if (!CardGame::CardTappableAt(*card, at)) return "a card that cannot be tapped there";
        TapAt(at);
        return {};
    };
    auto wait = finger.wait;
    // The generator is held by reference and must outlive the finger.
    finger.wait = [this, wait, &random](double seconds) {
        // Below the header, so that a stray tap never leaves the table.
        std::uniform_real_distribution<float> x(-520, 520), y(-940, 700);
        // One wait in four begins with a stray tap.
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) TapAt({x(random), y(random)});
        wait(seconds);
        if (!shotPrefix.empty()) ShootStages(shotPrefix);
    };
    return finger;
}

void GameTest::Shot(const std::string& file) {
    shots::take(host->engine(), file);
}

void GameTest::ShootStages(const std::string& prefix) {
    auto* controller = Get<CardGame::GameContoller>();
    auto* playable = controller ? dynamic_cast<CardGame::IRandomPlayable*>(controller->CurrentManager()) : nullptr;
    if (!playable) return;
    if (!_dealtShot && !playable->LegalTaps().empty()) {
        _dealtShot = true;
        Shot(prefix + "-dealt.png");
    }
    if (auto* reverse = Get<CardGame::ReverseMode>(); !_reverseShot && reverse && reverse->IsReverse()) {
        _reverseShot = true;
        Shot(prefix + "-reverse.png");
    }
    for (auto& place : playable->CardPlaces())
        if (place.place.starts_with("seat") && place.cards.size() > _largest) {
            // The mark only rises during a set, so the last picture under this name shows the
            // largest hand.
            _largest = place.cards.size();
            Shot(prefix + "-largest.png");
        }
    if (auto* panel = Get<CardGame::CardGameResultController>(); !_resultShot && panel && panel->IsClosable()) {
        _resultShot = true;
        Shot(prefix + "-result.png");
    }
}

std::string GameTest::PlaySetWithStrays(int gameId, int level, std::uint32_t seed, int games, double timeLimit) {
    Start(gameId, level, seed);
    if (std::getenv("MIRANOWA_SHOTS")) shotPrefix = fmt::format("game{}-level{}", gameId, level);
    _largest = 0;
    // Without this reset a second set would skip its pictures.
    _dealtShot = _reverseShot = _resultShot = false;
    std::mt19937 random(seed);
    auto report = CardGame::PlaySet(host->engine(), StrayFinger(random), random, timeLimit);
    // Stored before the error return, so a failed set has its time too.
    lastSetSeconds = report.seconds;
    if (!report.error.empty()) return report.error;
    if (report.games != games || static_cast<int>(report.results.size()) != games)
        return fmt::format("{} games and {} results", report.games, report.results.size());
    Frames(3);
    if (ActiveScene() != "GameCharacterSelectScene") return "the set did not return to the partner screen";
    if (AppSetting::appData->userPoint != kUserPoints + report.points) return "the points did not reach the user";
    return {};
}

}  // namespace gamesb
