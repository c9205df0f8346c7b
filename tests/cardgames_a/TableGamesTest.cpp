#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "cardgame/TableTest.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgames/poker/PockerGame.h"
#include "cardgames/poker/SlotController.h"
#include "cardgames/president/PresidentGameManager.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "cardgames/president/PresidentPlayer.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace {

using namespace CardGame;

// Seeded sets: a few by default, as many as MIRANOWA_RANDOM_SETS asks for a long run.
// Out of ten legal taps, how many a stray tap follows.
constexpr int kStrayOdds = 3;

int SetsPerLevel() {
    const char* asked = std::getenv("MIRANOWA_RANDOM_SETS");
    return asked ? std::max(1, std::atoi(asked)) : 1;
}

class TableGames : public table::TableTest {
public:
    // The harness's finger, which also taps now and then what the user may not tap now: a button that is turned
    // off, any card of the table, a point anywhere.
    CardGame::Finger Clumsy(std::mt19937& random) {
        auto finger = Finger();
        auto legal = finger.tap;
        finger.tap = [this, legal, &random](engine::Object& target) -> std::string {
            std::string fault;
            // A card lies in the table's world, below the screen's own hit test.
            if (target.get<CardSelecter>()) {
                const auto at = CardCanvasPoint(target);
                if (!CardTappableAt(target, at)) return target.name() + " cannot be tapped";
                TapAt(at);
            } else {
                fault = legal(target);
            }
            std::uniform_int_distribution<int> odds(0, 9);
            if (fault.empty() && odds(random) < kStrayOdds) StrayTap(random);
            return fault;
        };
        return finger;
    }

    void StrayTap(std::mt19937& random) {
        std::vector<engine::Object*> anything;
        if (auto* panel = Get<CardGameUserUi>()) {
            for (auto& button : panel->buttons) {
                if (button) anything.push_back(&button->object());
            }
        }
        for (auto* scene : host->engine().scenes().loaded()) {
            for (auto* selecter : scene->root().getAllInChildren<CardSelecter>()) {
                anything.push_back(&selecter->object());
            }
        }
        std::uniform_int_distribution<std::size_t> pick(0, anything.size());
        const std::size_t at = pick(random);
        if (at == anything.size()) {
            // Anywhere below the header, whose buttons leave the table or open its rules.
            std::uniform_real_distribution<float> x(-540, 540), y(-960, 780);
            TapAt({x(random), y(random)});
        } else {
            TapAt(CardCanvasPoint(*anything[at]));
        }
    }

    void PlaySets(int gameId, std::initializer_list<int> levels, int games) {
        for (int level : levels) {
            for (int k = 0; k < SetsPerLevel(); ++k) {
                const auto seed = static_cast<std::uint32_t>(level * 1000 + k + 1);
                SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
                Start(gameId, level, seed);
                std::mt19937 random(seed);
                auto report = PlaySet(host->engine(), Clumsy(random), random);
                if (!report.error.empty()) Describe();
                ASSERT_EQ(report.error, "");
                EXPECT_EQ(report.games, games);
                EXPECT_EQ(static_cast<int>(report.results.size()), games);
                Frames(3);
                EXPECT_EQ(ActiveScene(), "GameCharacterSelectScene");
                EXPECT_EQ(AppSetting::appData->userPoint, kUserPoints + report.points);
            }
        }
    }

    void Describe() {
        if (auto* game = Get<PresidentGame::PresidentGameManager>(); game && game->phaseManager) {
            std::string seats;
            for (auto& seat : game->gamePlayers)
                seats += fmt::format(" [{} cards{}{}{}]", seat->GetHand().size(), seat->IsPass() ? " pass" : "",
                                     seat->IsTurne() ? " turn" : "", seat->selectedTradeCards ? " trading" : "");
            auto* phase = game->phaseManager->GetPhase(game->phaseManager->GetCurrentPhase());
            ADD_FAILURE() << fmt::format("phase {} ended {} message {} seat {}{}",
                                         static_cast<int>(game->phaseManager->GetCurrentPhase()),
                                         phase && phase->IsEnd(),
                                         Get<SystemMessage>()->messageText->text() +
                                             (Get<SystemMessage>()->bgPanel->activeSelf() ? " shown" : " hidden"),
                                         game->gameStatus->turnePlayer, seats);
        }
    }

    // Lets time pass until the condition holds, at most `limit` seconds.
    bool Until(const std::function<bool()>& done, double limit = 120) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frames();
        }
        return done();
    }

    void Press(UserButtonId id) {
        auto* button = Get<CardGameUserUi>()->GetButton(id);
        ASSERT_NE(button, nullptr);
        TapAt(button->object().canvasPosition());
    }
};

// Normal levels and the reverse ones (President's rigged deals, Poker's faster slot), with taps out of turn.
TEST_F(TableGames, PresidentSetsEndWithEveryCardInOnePlace) {
    PlaySets(index(GameId::President), {0, 7, 18, 36, 46, 50}, 2);
}

TEST_F(TableGames, PokerSetsEndWithEveryCardInOnePlace) {
    PlaySets(index(GameId::Pocker), {0, 4, 20, 33, 43, 50}, 5);
}

}  // namespace
