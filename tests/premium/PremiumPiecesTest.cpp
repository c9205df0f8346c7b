/*
 * Checks the pieces of the premium reading: the topic names, the portrait offsets, the partners'
 * lines, and the panels that show a reading. The scene tests follow one path: store a user, start
 * the premium scene, put a reading into AppSetting's data in memory, activate a panel, and run
 * frames before looking at its objects. Panels are switched on directly, without playing through
 * the steps before them. Since the data is static and shared, the reading has to be in place
 * before the panel or page that shows it opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "PremiumTest.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Image.h"
#include "engine/ui/WheelPicker.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremeMenu.h"
#include "readings/premium/SupremePortrait.h"
#include "readings/premium/SupremeResultSteps.h"
#include "readings/premium/SupremeResultWidgets.h"
#include "scenes/readings/PremiumScene.h"

namespace premium {
namespace {

using Card = FortuneSupremeDataCardAsset::FortuneSupremeDataCard;

TEST(SupremeMenuTest, TheTenTopicsAndTheLoveOnes) {
    SupremeMenu menu;
    EXPECT_EQ(menu.MenuNumber2Name(12), "この1年の総合運");
    // The topic numbers have a gap after 8; a number without a topic gives an empty name, and an
    // unknown name gives 0.
    EXPECT_EQ(menu.MenuNumber2Name(9), "");
    EXPECT_EQ(menu.MenuName2Number("好きな人との相性 (片おもい)"), 2);
    // The names use ASCII spaces and parentheses: the full-width forms are not a topic.
    EXPECT_EQ(menu.MenuName2Number("好きな人との相性（片おもい）"), 0);
    // Topics 1 and 4 count as love topics, while 0 and 5, just outside them, do not.
    for (auto [number, love] : {std::pair{0, false}, {1, true}, {4, true}, {5, false}, {12, false}})
        EXPECT_EQ(SupremeMenu::CheckLoveMenu(number), love) << number;
}

TEST(SupremePortraitTest, OffsetsAreScaledAndCutTowardZero) {
    using SupremePortrait::Scaled;
    // 7 * 0.5 = 3.5 becomes 3 and -3.5 becomes -3; rounding down would give -4 for the second.
    EXPECT_EQ(Scaled({7, -7}, {.x = true, .y = true}, {0.5f, 0.5f}), (engine::Vec2{3, -3}));
    // An axis that is not switched on gives 0, not its unscaled offset.
    EXPECT_EQ(Scaled({7, -7}, {.y = true}, {0.5f, 0.5f}), (engine::Vec2{0, -3}));
    EXPECT_EQ(Scaled({7, -7}, {}, {2, 2}), (engine::Vec2{0, 0}));
}

class PremiumPiecesTest : public PremiumTest {
protected:
    // A stored reading of that topic, its cards as given.
    void Reading(int topic, std::vector<Card> cards) {
        // Changes the record in memory, not the store, so the tests call it once the scene has
        // started.
        auto& stored = AppSetting::appData->FortuneSupremeResult;
        stored.status = true;
        stored.input.categoryId = topic;
        stored.result.levelId = 4;
        stored.result.image.cards = std::move(cards);
        // The second text is empty on purpose of the data: a page or line without words must still
        // take its place.
        stored.result.texts = {"一行目<br>二行目", "", "三つ目", "四つ目"};
        // The topic is kept in two places, the stored input and this static selection, and both
        // have to agree.
        FortuneSupremeMain::selectMenuNumber = topic;
    }
    // Also finds panels that are not active, which lets a test switch them on. The name must
    // exist, as the result is dereferenced.
    engine::Object& Panel(const char* name) { return *host->engine().scenes().find("Steps")->find(name); }
    static std::string Sprite(engine::Object& o) { return o.get<engine::Image>()->sprite.name(); }
    static std::string Words(engine::Object& o) { return o.get<engine::Text>()->text(); }
};

// Every man says something in every slot of the three tables, and a "<br>" breaks the line.
TEST_F(PremiumPiecesTest, EveryPartnerHasEveryLine) {
    FortuneSupremeMenuTalkList menu;
    FortuneSupremeMovieTalkList movie;
    FortuneSupremeResultTalkList result;
    std::string error;
    ASSERT_TRUE(engine::fromJson(Resources::LoadText("Json/FortuneSupremeMenuTalkText"), menu, &error)) << error;
    ASSERT_TRUE(engine::fromJson(Resources::LoadText("Json/FortuneSupremeMovieTalkText"), movie, &error)) << error;
    ASSERT_TRUE(engine::fromJson(Resources::LoadText("Json/FortuneSupremeResultTalkText"), result, &error)) << error;
    // Slots count from 1. The tables have 4, 3 and 6 of them, so 22 partners need 13 lines each,
    // 286 in all.
    for (int id = 0; id < 22; ++id) {
        for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(menu.GetTalkText(id, slot).empty()) << id << ":" << slot;
        for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(movie.GetTalkText(id, slot).empty()) << id << ":" << slot;
        for (int slot = 1; slot <= 6; ++slot) EXPECT_FALSE(result.GetTalkText(id, slot).empty()) << id << ":" << slot;
    }
    // One past the last slot and one before the first both give an empty line, not a neighbour's.
    EXPECT_EQ(menu.GetTalkText(0, 5), "");
    EXPECT_EQ(result.GetTalkText(0, 0), "");
    EXPECT_EQ(menu.GetTalkText(17, 1).find("<br>"), std::string::npos);
    EXPECT_NE(menu.GetTalkText(17, 1).find('\n'), std::string::npos);
}

TEST_F(PremiumPiecesTest, ThePickerOffersTheTenTopicsInOrder) {
    Store(Rich(), Characters());
    StartPremium();
    Panel("SupremeStep3").setActive(true);
    // The picker is read only after a frame has run with its panel active.
    Frames(1);
    auto& picker = *Panel("SupremeStep3").findDeep("Picker")->get<engine::WheelPicker>();
    std::vector<int> numbers;
    for (int i = 0; i < picker.itemCount(); ++i) {
        numbers.push_back(picker.item(i)->value);
        EXPECT_EQ(picker.item(i)->text, SupremeMenu().MenuNumber2Name(picker.item(i)->value));
    }
    // 9 and 10 are not offered, so a row's index is not its topic number: the ninth row is topic
    // 11.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 12}));
}

// The spread of the topic holds the reading's cards, a reversed one upside down; the close view names the card and
// its position.
TEST_F(PremiumPiecesTest, TheSpreadAndTheCloseViewShowTheStoredCards) {
    Store(Rich(), Characters());
    StartPremium();
    // Card ids count from 1 while the picture names count from 00: id 1 shows Card_00 and id 22
    // shows Card_21. The second card is reversed, so it has to be turned by 180.
    Reading(12, {{.cardId = 1, .normal = true},
                 {.cardId = 22, .normal = false},
                 {.cardId = 7, .normal = true},
                 {.cardId = 8, .normal = true},
                 {.cardId = 9, .normal = false},
                 {.cardId = 10, .normal = true}});
    auto& panel = Panel("SupremeStep5_2");
    panel.setActive(true);
    Frames(2);
    auto& spread = *panel.findDeep("Spread");
    // Each topic has its own layout, named by its number; only the chosen one may be active, or
    // spreads would lie over each other.
    auto* chosen = spread.find("Tpl (12)");
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->activeSelf());
    EXPECT_FALSE(spread.find("Tpl (1)")->activeSelf());
    EXPECT_EQ(Sprite(*chosen->find("CardImage (0)")), "Card_00");
    EXPECT_EQ(chosen->find("CardImage (0)")->transform.rotation, 0);
    EXPECT_EQ(Sprite(*chosen->find("CardImage (1)")), "Card_21");
    EXPECT_EQ(chosen->find("CardImage (1)")->transform.rotation, 180);
    EXPECT_EQ(Words(*panel.findDeep("Text")), "この1年の総合運");

    auto& detail = *host->engine().scenes().find("Overlay")->get<SupremeResultCardDetail>();
    for (auto [no, name, english, position, turn] :
         {std::tuple{0, "愚者", "THE FOOL", "【正位置】", 0.f}, {1, "世界", "THE WORLD", "【逆位置】", 180.f}}) {
        SCOPED_TRACE(no);
        // The argument is the card's place in the spread, not its id: 1 opens the second card, id
        // 22.
        detail.OnClick(no);
        EXPECT_TRUE(detail.detailPanel->activeSelf());
        EXPECT_EQ(detail.text1->text(), name);
        EXPECT_EQ(detail.text2->text(), english);
        EXPECT_EQ(detail.text3->text(), position);
        EXPECT_EQ(detail.cardImage->object().transform.rotation, turn);
    }
}

// The book's pages show the four texts with their line breaks, each typed out once, and the topic's pictures.
TEST_F(PremiumPiecesTest, TheBookRevealsEachPageOnce) {
    Store(Rich(), Characters());
    StartPremium();
    Reading(7, {{.cardId = 3, .normal = true}, {.cardId = 4, .normal = true}, {.cardId = 5, .normal = true}});
    auto& book = Panel("SupremeStep6");
    book.setActive(true);
    Frames(2);
    auto& step = *book.get<SupremeStep6>();
    EXPECT_EQ(Words(*book.find("Book/Page1/Text")), "一行目\n二行目");
    EXPECT_EQ(Sprite(*book.find("Book/Page1/Illust")), "Illust7_1");
    // The page waits 1.2 s before it starts typing. After 1 s nothing has been typed, and 0.3 s
    // more takes it past the wait.
    Seconds(1);
    EXPECT_FALSE(step._pageFirst[0]);
    EXPECT_EQ(step.pageTexts[0]->progress(), 0);
    Seconds(0.3);
    EXPECT_TRUE(step._pageFirst[0]);

    // The click takes the page to go to, counted from 1, while _pageFirst and pageTexts count from
    // 0. The second page's text is empty, yet it is marked as seen like the others.
    step.OnClickLeftNext(2);
    Seconds(1.3);
    EXPECT_TRUE(step._pageFirst[1]);
    EXPECT_TRUE(book.find("Book/Page2")->activeSelf());
    EXPECT_FALSE(book.find("Book/Page1")->activeSelf());
    // Back on the first page, nothing is typed again.
    Seconds(2);
    EXPECT_EQ(step.pageTexts[0]->progress(), 1);
    step.OnClickRightNext(1);
    Seconds(1.3);
    // Typing that started again at 1.2 s would have barely begun by now, so a full progress proves
    // it did not.
    EXPECT_EQ(step.pageTexts[0]->progress(), 1);
    EXPECT_TRUE(book.find("Book/Page1")->activeSelf());
    step.OnClickLeftNext(3);
    Seconds(1.3);
    // The topic's second picture is on the third page, so picture number and page number differ.
    EXPECT_EQ(Sprite(*book.find("Book/Page3/Illust")), "Illust7_2");

    // Closing counts on from where the page's wait stopped, 1.2 s, to 2 s.
    step.OnClick();
    // The count goes from 1.2 to 1.8 s, still short of 2, so the book stays open; 0.3 s more makes
    // 2.1 and closes it.
    Seconds(0.6);
    EXPECT_TRUE(book.activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(book.activeSelf());
    EXPECT_TRUE(Panel("SupremeStep7").activeSelf());
    // The panel of the man who read it names him.
    Frames(1);
    ASSERT_NE(Panel("SupremeStep7").findDeep("TellerName"), nullptr);
    EXPECT_EQ(Words(*Panel("SupremeStep7").findDeep("TellerName")),
              AppSetting::charList->GetCharData(AppSetting::mainCharId).name);
    // Without this, two empty names would satisfy the comparison above.
    EXPECT_FALSE(AppSetting::charList->GetCharData(AppSetting::mainCharId).name.empty());
    // The timed panels pass by themselves: 4 s, then 6 s.
    Seconds(4.1);
    EXPECT_TRUE(Panel("SupremeStep8").activeSelf());
    // Step 8 has already been open for a fraction of a second, so 5.5 s more stays under its 6 s
    // and the next 0.6 s goes over.
    Seconds(5.5);
    EXPECT_TRUE(Panel("SupremeStep8").activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(Panel("SupremeStep9").activeSelf());
}

// The profile page's record of the last reading: its topic, its first picture, and every text on its own lines.
TEST_F(PremiumPiecesTest, TheHistoryShowsTheStoredReading) {
    // A scene holding just the history widget, so it is tested without the profile page. It has to
    // be defined before it is loaded by name.
    host->engine().scenes().define("HistoryPage", [](engine::Scene& scene) {
        kit::Node canvas = kit::screen(scene, Backdrop::Night);
        premiumHistory(canvas, {.at = engine::Vec2{}, .size = {960, 1200}});
    });
    Store(Rich(), Characters());
    StartPremium();
    Reading(5, {});
    // Replaces the texts that Reading() stored, before the page is loaded and builds its words
    // from them.
    AppSetting::appData->FortuneSupremeResult.result.texts = {"あ<br>い", "", "う"};
    host->engine().scenes().load("HistoryPage");
    Frames(3);
    Shot("premium-history.png");
    auto& log = *host->engine().scenes().find("SupremeLog");
    // Each text ends with a line break, the empty one too: "あ\nい\n", then "\n", then "う\n".
    EXPECT_EQ(Words(*log.find("Text")), "あ\nい\n\nう\n");
    EXPECT_EQ(Sprite(*log.find("Illust")), "Illust5_1");
    // The title is looked for by its words among the direct children, and one match is enough.
    bool titled = false;
    for (auto& child : log.children())
        if (auto* words = child->get<engine::Text>()) titled = titled || words->text() == "あの人との相性";
    EXPECT_TRUE(titled);
}

}  // namespace
}  // namespace premium
