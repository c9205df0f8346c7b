#include "GameTest.h"

#include <fmt/format.h>

#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/play/RandomPlay.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"

namespace gamesb {

bool GameTest::Until(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += kFrame) {
        if (done()) return true;
        Frames();
    }
    return done();
}

PresidentPhase GameTest::Phase(CardGame::CardGameManager* game) {
    return game && game->phaseManager ? game->phaseManager->GetCurrentPhase() : PresidentPhase::None;
}

CardGame::Finger GameTest::StrayFinger(std::mt19937& random) {
    auto finger = Finger();
    auto tap = finger.tap;
    // A card lies in the table's world: the finger reaches it where a ray from the camera does.
    finger.tap = [this, tap](engine::Object& target) -> std::string {
        auto* card = target.get<CardModel>() ? &target : nullptr;
        if (!card && target.parent() && target.parent()->get<CardModel>()) card = target.parent();
        if (!card) return tap(target);
        auto at = CardGame::CardCanvasPoint(target);
        if (!CardGame::CardTappableAt(*card, at)) return "a card that cannot be tapped there";
        TapAt(at);
        return {};
    };
    auto wait = finger.wait;
    finger.wait = [this, wait, &random](double seconds) {
        // Below the header, so that a stray tap never leaves the table.
        std::uniform_real_distribution<float> x(-520, 520), y(-940, 700);
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) TapAt({x(random), y(random)});
        wait(seconds);
    };
    return finger;
}

std::string GameTest::PlaySetWithStrays(int gameId, int level, std::uint32_t seed, int games, double timeLimit) {
    Start(gameId, level, seed);
    std::mt19937 random(seed);
    auto report = CardGame::PlaySet(host->engine(), StrayFinger(random), random, timeLimit);
    if (!report.error.empty()) return report.error;
    if (report.games != games || static_cast<int>(report.results.size()) != games)
        return fmt::format("{} games and {} results", report.games, report.results.size());
    Frames(3);
    if (ActiveScene() != "GameCharacterSelectScene") return "the set did not return to the partner screen";
    if (AppSetting::appData->userPoint != kUserPoints + report.points) return "the points did not reach the user";
    return {};
}

}  // namespace gamesb
