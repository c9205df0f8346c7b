/*
 * Checks the rules that can be tested without starting a scene: black jack's scoring and
 * comparing, the shared framework's decisions, and the characters' talk lines. Most tests run a
 * table of cases and print the inputs on a failure. Chance and phase changes are handed in by the
 * tests, as fixed draws and scripted phases, so the results don't vary between runs. The last test
 * compares the compiled lines with the baked content on disk, so it sets the resource folder
 * before it loads anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/CardGamePlayer.h"
#include "cardgame/dialogs/GameSuspendDialog.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgame/talk/GameTalkLines.h"
#include "cardgames/blackjack/BlackJackAI.h"
#include "cardgames/blackjack/BlackJackRules.h"
#include "core/media/Resources.h"

namespace {

using namespace CardGame;

// The score is the highest total that fits the target, counting an ace as 1 or 11. The text shows
// both totals, the low one first, while both fit.
TEST(BlackJackRules, ScoresAcesEitherWayWhileTheyFitTheTarget) {
    struct Case {
        std::vector<int> numbers;
        int target, score;
        std::string text;
    };
    // With {1, 1, 9} and target 30 the low total is 11 and one ace as 11 makes 21; both aces as 11
    // would make 31, so the text is "11/21". With {13, 12, 1} the pictures count 10 each, so the
    // low total is 21, the high one would be 31, and a single number is shown. A bust hand keeps
    // its real total of 22, and an empty hand scores 0.
    for (const auto& c : {Case{{1, 5}, 21, 16, "6/16"}, Case{{1, 1, 9}, 30, 21, "11/21"},
                          Case{{1, 10}, 21, 21, "11/21"}, Case{{13, 12, 1}, 21, 21, "21"}, Case{{10, 11}, 20, 20, "20"},
                          Case{{10, 11, 2}, 21, 22, "バースト！！"}, Case{{}, 40, 0, "0"}}) {
        auto scored = BlackJack::ScoreHand(c.numbers, c.target);
        EXPECT_EQ(scored.score, c.score) << c.text;
        EXPECT_EQ(scored.text, c.text);
    }
}

TEST(BlackJackRules, ComparesFromTheUsersSide) {
    struct Case {
        int user, partner, target;
        GameResult result;
    };
    // A hand over the target has bust, and two bust hands draw whatever their totals, as 25
    // against 30 does. One bust hand loses even to a low score: 22 against 5 is a loss for the
    // user.
    for (auto c :
         {Case{20, 18, 21, GameResult::Win}, Case{18, 20, 21, GameResult::Lose}, Case{21, 21, 21, GameResult::Draw},
          Case{25, 30, 21, GameResult::Draw}, Case{23, 23, 21, GameResult::Draw}, Case{22, 5, 21, GameResult::Lose},
          Case{5, 22, 21, GameResult::Win}, Case{21, 22, 21, GameResult::Win}}) {
        EXPECT_EQ(BlackJack::Compare(c.user, c.partner, c.target), c.result) << c.user << " " << c.partner;
    }
}

TEST(BlackJackRules, AcePercentByLevelAndMode) {
    // One AI serves all the cases, so SetInfo must replace whatever the case before it left
    // behind.
    BlackJackAI ai;
    struct Case {
        int level;
        bool reverse;
        int percent;
    };
    // The pairs 7 and 8, and 17 and 18, pin the levels where the normal percent steps up. In
    // reverse the percent doesn't simply grow with the level: 40 gives 70, 42 gives 60 and 49
    // gives 80.
    for (auto c : {Case{0, false, 0}, Case{1, false, 0}, Case{7, false, 0}, Case{8, false, 20}, Case{17, false, 20},
                   Case{18, false, 30}, Case{42, false, 50}, Case{50, false, 60}, Case{0, true, 30}, Case{8, true, 30},
                   Case{17, true, 40}, Case{33, true, 60}, Case{40, true, 70}, Case{42, true, 60}, Case{49, true, 80},
                   Case{50, true, 80}}) {
        ai.SetInfo(c.level, c.reverse);
        EXPECT_EQ(ai.GetAcePercent(), c.percent) << c.level << (c.reverse ? " reverse" : "");
    }
}

TEST(Framework, ReverseLevelsAndTheDrawAtFifty) {
    int draws = 0;
    // Makes a draw that returns a fixed value and counts its calls, so that the test can tell
    // whether chance was asked at all.
    auto draw = [&](int value) {
        return [&draws, value] {
            ++draws;
            return value;
        };
    };
    EXPECT_TRUE(DecideReverse(GameId::BlackJack, 8, draw(0)));
    EXPECT_TRUE(DecideReverse(GameId::BlackJack, 49, draw(0)));
    EXPECT_FALSE(DecideReverse(GameId::BlackJack, 9, draw(0)));
    EXPECT_TRUE(DecideReverse(GameId::MemoryGame, 0, draw(0)));
    EXPECT_TRUE(DecideReverse(GameId::MemoryGame, 45, draw(0)));
    EXPECT_FALSE(DecideReverse(GameId::President, 0, draw(0)));
    EXPECT_EQ(draws, 0);  // only level 50 draws
    // At level 50 the two games cut the draw at different places: black jack reverses on 29 but
    // not on 30, the memory game still on 30 but not on 31.
    EXPECT_TRUE(DecideReverse(GameId::BlackJack, 50, draw(29)));
    EXPECT_FALSE(DecideReverse(GameId::BlackJack, 50, draw(30)));
    EXPECT_TRUE(DecideReverse(GameId::MemoryGame, 50, draw(30)));
    EXPECT_FALSE(DecideReverse(GameId::MemoryGame, 50, draw(31)));
    EXPECT_EQ(draws, 4);
}

// A phase that counts what the table asks of it.
struct CountingPhase : IPhase {
    int inits = 0, updates = 0;
    bool end = false;
    // Unless a test names another successor, the phase leads to the end of the game.
    PresidentPhase next = PresidentPhase::GameEnd;
    void Init() override { ++inits; }
    void Update() override { ++updates; }
    bool IsEnd() override { return end; }
    PresidentPhase NextPhase() override { return next; }
};

TEST(Framework, PhaseTableAsksForTheEndBeforeEachUpdate) {
    CardGamePhaseManager phases;
    auto first = std::make_unique<CountingPhase>();
    auto second = std::make_unique<CountingPhase>();
    // The table takes ownership of the phases, so plain pointers are kept to read the counters.
    // They hold as long as the table does.
    auto* a = first.get();
    auto* b = second.get();
    a->next = PresidentPhase::Turne;
    phases.RegisterPhase(PresidentPhase::DistributeCards, std::move(first));
    phases.RegisterPhase(PresidentPhase::Turne, std::move(second));
    phases.Update();  // None idles
    EXPECT_EQ(a->inits, 0);
    // Entering a phase initialises it at once, but its first update waits for the next call of
    // Update.
    phases.ChangePhase(PresidentPhase::DistributeCards);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->updates, 0);
    phases.Update();
    EXPECT_EQ(a->updates, 1);
    a->end = true;
    phases.Update();  // ends: enters the next without stepping it
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(phases.GetCurrentPhase(), PresidentPhase::Turne);
    EXPECT_EQ(b->inits, 1);
    EXPECT_EQ(b->updates, 0);
    // The second phase kept its default successor, so its end leads to GameEnd, for which no phase
    // is registered, and the table counts as finished.
    b->end = true;
    phases.Update();
    EXPECT_TRUE(phases.IsFinish());
    phases.Update();  // GameEnd idles
    EXPECT_EQ(b->updates, 0);
}

TEST(Framework, StatusPassesTheTurnRound) {
    CardGameStatus status;
    // With three players the ids run from 0 to 2, so the turn after player 2 goes back to 0.
    status.SetGamePlayNum(3);
    status.turnePlayer = 2;
    status.NextTurne();
    EXPECT_EQ(status.GetCurentTurnePlayerId(), 0);
}

TEST(Framework, SideSeatsNeverHoldThePartnerOrTheSameCharacter) {
    // The first argument is the partner, the list holds three different candidates. At most one of
    // them can be the partner, so two are left for the seats. When none matches, as with partner
    // 1, the first two are taken and the third is spare.
    EXPECT_EQ(DrawSideSeats(3, {3, 5, 9}), std::pair(5, 9));
    EXPECT_EQ(DrawSideSeats(5, {3, 5, 9}), std::pair(3, 9));
    EXPECT_EQ(DrawSideSeats(9, {3, 5, 9}), std::pair(3, 5));
    EXPECT_EQ(DrawSideSeats(1, {3, 5, 9}), std::pair(3, 5));
}

TEST(Framework, TargetDigitsAndHandSpread) {
    EXPECT_EQ(TargetScore::TensDigit(21), 2);
    EXPECT_EQ(TargetScore::UnitsDigit(21), 1);
    EXPECT_EQ(TargetScore::TensDigit(78), 7);
    EXPECT_EQ(TargetScore::UnitsDigit(78), 8);
    // Three cards about the base, each nearer than the one before.
    engine::Vec3 base{0.1375f, -1, 0};
    auto first = HandCardPosition(base, 3, 0);
    auto last = HandCardPosition(base, 3, 2);
    // The first card lies at -0.275 and the last, 0.55 further right, at 0.275. So a hand of three
    // is centred on 0, which is 0.1375 to the left of the base and not on the base itself.
    EXPECT_FLOAT_EQ(first.x, 0.1375f - 0.4125f);
    EXPECT_FLOAT_EQ(last.x - first.x, 0.55f);
    EXPECT_FLOAT_EQ(last.z, -0.4f);
    EXPECT_FLOAT_EQ(first.y, -1);
}

TEST(Framework, HowToPagesByGame) {
    // Game ids count from 0 but the picture names from 1, so game 3 reads "image_4". The two-digit
    // page number is added when the game has more than one page.
    EXPECT_EQ(GameHowToDialog::PageName(0, 1, 1), "game_how_to_image_1");
    EXPECT_EQ(GameHowToDialog::PageName(3, 2, 2), "game_how_to_image_4_02");
    EXPECT_EQ(GameHowToDialog::PageName(6, 5, 5), "game_how_to_image_7_05");
}

TEST(TalkTable, EveryCharacterHasEveryLineAndTheVoicedOnesAVoice) {
    for (int character = 0; character < kCharacters; ++character)
        for (int kind = 1; kind <= kTalkKinds; ++kind) {
            auto id = static_cast<TalkId>(kind);
            EXPECT_FALSE(GameTalkLine(character, id).empty()) << character << " " << kind;
            // The voiced kinds are Win (11), Lose (12) and the three DeclarePageOne lines (17 to
            // 19). The check works both ways: another kind must give an empty voice name.
            bool voiced = kind == 11 || kind == 12 || (kind >= 17 && kind <= 19);
            EXPECT_EQ(TalkVoiceName(character, id).empty(), !voiced) << character << " " << kind;
            // The lines must come without markup for line breaks.
            EXPECT_EQ(GameTalkLine(character, id).find("<br>"), std::string_view::npos);
        }
    // The character number is padded to two digits in the voice name, so character 0 becomes
    // "chr00".
    EXPECT_EQ(TalkVoiceName(0, TalkId::Win), "voice_chr00_33");
    EXPECT_EQ(TalkVoiceName(21, TalkId::Lose), "voice_chr21_34");
    EXPECT_EQ(TalkVoiceName(12, TalkId::DeclarePageOne_M), "voice_chr12_36");
    EXPECT_EQ(GameTalkLine(0, TalkId::Turne), "オレちゃんのターン♪");
    EXPECT_EQ(GameTalkLine(0, TalkId::Win), "ラッキー♪ さっすがオレちゃんだぜ");
    EXPECT_EQ(GameTalkLine(0, TalkId::Lose), "負けたーっ！ 悔しい！ もっかい！ ねぇもう一回やろ？");
    EXPECT_EQ(GameTalkLine(0, TalkId::Reverse), "さあ、来なよ");
    EXPECT_EQ(GameTalkLine(7, TalkId::FreeTalk_1), "ハァッ、フッ…。気にするな、空気イスだ");
    EXPECT_EQ(GameTalkLine(7, TalkId::FreeTalk_2), "クッ…　自分に負けたくないんだ。空気イスでやらせてくれ");
    EXPECT_EQ(GameTalkLine(20, TalkId::Draw), "引き分け！？そんなのってないぜ！！");
    EXPECT_EQ(GameTalkLine(20, TalkId::Wind), "おお？ 突風かっ!?");
    for (int character : {0, 9, 21}) {
        EXPECT_EQ(GameTalkLine(character, TalkId::DeclarePageOne_S), "ページワン");
        EXPECT_EQ(GameTalkLine(character, TalkId::DeclarePageOne_M), "ページワン!");
        EXPECT_EQ(GameTalkLine(character, TalkId::DeclarePageOne_L), "ページワン!");
    }
}

// The compiled lines are the cast's own, as the content's bake gives them.
TEST(TalkTable, LinesAreTheCastsOwn) {
    // This must come before the first LoadText, which finds its files under this folder.
    Resources::SetFolder(std::filesystem::path(MIRANOWA_BAKED_DIR) / "resources");
    // The order must follow the values of TalkId, since kind - 1 picks the name: Win is 11 and
    // stands at index 10. A name too many doesn't compile, while one too few leaves an empty name
    // at the end.
    constexpr std::array<std::string_view, kTalkKinds> kKinds{"Happy_1",
                                                              "Happy_2",
                                                              "Short",
                                                              "Tactics",
                                                              "Worry",
                                                              "Action",
                                                              "Thinking",
                                                              "Agitate",
                                                              "FreeWord",
                                                              "Turne",
                                                              "Win",
                                                              "Lose",
                                                              "Draw",
                                                              "FreeTalk_1",
                                                              "FreeTalk_2",
                                                              "pageOne",
                                                              "DeclarePageOne_S",
                                                              "DeclarePageOne_M",
                                                              "DeclarePageOne_L",
                                                              "Wind",
                                                              "Reverse"};
    for (int kind = 1; kind <= kTalkKinds; ++kind) {
        auto text =
            Resources::LoadText("Json/CardGameTalkData." + std::string(kKinds[static_cast<std::size_t>(kind - 1)]));
        // Stops here because parsing an empty text would throw and hide which kind is missing.
        ASSERT_FALSE(text.empty()) << kKinds[static_cast<std::size_t>(kind - 1)];
        auto rows = nlohmann::json::parse(text).at("cardGameTalkData");
        // One row for each character, in the order of the character numbers; the rows are read by
        // index below.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCharacters));
        for (int character = 0; character < kCharacters; ++character) {
            const auto& row = rows.at(static_cast<std::size_t>(character));
            auto id = static_cast<TalkId>(kind);
            EXPECT_EQ(GameTalkLine(character, id), row.at("message").get<std::string>()) << character << " " << kind;
            EXPECT_EQ(TalkVoiceName(character, id), row.at("voicePath").get<std::string>());
        }
    }
}

}  // namespace
