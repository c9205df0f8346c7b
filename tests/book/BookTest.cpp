#include "characters/LevelList.h"
#include "characters/ProfileBook.h"
#include "core/state/CharUtil.h"
#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mypage/MypageTest.h"

namespace book {
namespace {

constexpr const char* kLounge = "CharacterSelectLoungeProfileScene";
constexpr int kPartner = 4;

class BookTest : public mypage::MypageTest {
protected:
    // The hub, then a profile overlay over it on that character.
    void Open(const char* overlay, int viewed = kPartner) {
        AppSetting::selectCharId = viewed;
        host->engine().scenes().load(overlay, engine::LoadMode::Additive);
        Seconds(1);
    }
    void Close(const char* overlay) {
        host->engine().scenes().unload(overlay);
        Frames(2);
    }
    CharaProfileLoungeChangeText& Entry(int number) {
        return *Find("Entry" + std::to_string(number))->get<CharaProfileLoungeChangeText>();
    }
    int Hearts(int id) { return AppSetting::charList->GetCharData(id).heartPoint; }
};

// Entry 1 (年齢) opens at level 2 (3 heart points). Below it the entry is locked and tells how many hearts are
// missing; once reached it is new until a tap unfolds it; after the overlay closes it is read, also after the app
// has been closed and opened again.
TEST_F(BookTest, AnEntryGoesFromLockedToNewToReadAcrossARestart) {
    StoreUser({.hearts = 1, .partner = kPartner});
    Start("TopMenuScene");
    Open(kLounge);
    auto* entry = &Entry(1);
    EXPECT_EQ(entry->state(), CharaProfileLoungeChangeText::State::Locked);
    EXPECT_EQ(entry->object().transform.size, CharaProfileLoungeChangeText::kFolded);
    EXPECT_EQ(entry->lockImage->sprite.name(), closedKey().name());
    EXPECT_TRUE(entry->textValue->text().empty());
    Shot("book-01-locked.png");
    entry->OnClick();
    ASSERT_EQ(DialogMain::pendingDialogs(), 1u);
    auto asked = *DialogMain::peekDialogStatus();
    EXPECT_EQ(asked.dialogName, "DialogLoungeOpenLevel");
    EXPECT_EQ(*asked.content.Find("Text2"), "2");
    EXPECT_EQ(*asked.content.Find("Text4"), "×2");
    Seconds(1);
    Tap("OkButton");
    Close(kLounge);

    // Two hearts later, saved by the hub.
    AppSetting::charList->AddHeartPoint(kPartner, 2);
    AppSetting::SaveAppData(true);
    Open(kLounge);
    entry = &Entry(1);
    EXPECT_EQ(entry->state(), CharaProfileLoungeChangeText::State::New);
    EXPECT_EQ(entry->lockImage->sprite.name(), openKey().name());
    EXPECT_FALSE(entry->textValue->text().empty());
    EXPECT_FALSE(Shown("Entry1/Detail"));
    Shot("book-02-new.png");
    Tap("Entry1");
    Seconds(0.5);
    Shot("book-03-unfolded.png");
    EXPECT_TRUE(entry->object().find("Detail")->activeSelf());
    EXPECT_FALSE(entry->object().get<engine::Button>()->interactable);
    EXPECT_EQ(entry->object().transform.size, CharaProfileLoungeChangeText::kUnfolded);
    Close(kLounge);
    EXPECT_EQ(AppSetting::charList->GetLoungeLastAccessLevel(kPartner), 2);
    EXPECT_EQ(engine::fromJson(store().getString("charData"), *AppSetting::charList), true);
    EXPECT_EQ(AppSetting::charList->GetLoungeLastAccessLevel(kPartner), 2);
    EXPECT_TRUE(AppSetting::loungeAccessLvChange[kPartner]);

    // Closed and opened again: read and unfolded.
    Reopen();
    Start("TopMenuScene");
    Open(kLounge);
    Shot("book-04-read.png");
    auto& read = Entry(1);
    EXPECT_EQ(read.state(), CharaProfileLoungeChangeText::State::Read);
    EXPECT_EQ(read.object().transform.size, CharaProfileLoungeChangeText::kUnfolded);
    EXPECT_TRUE(read.object().find("Detail")->activeSelf());
    EXPECT_EQ(read.lockImage->color.a, 0);
    EXPECT_FALSE(read.object().get<engine::Button>()->interactable);
    EXPECT_EQ(Entry(2).state(), CharaProfileLoungeChangeText::State::Locked);
}

// Entry 0 only ever shows its title and text.
TEST_F(BookTest, TheFirstEntryIsAlwaysOpen) {
    StoreUser({.hearts = 0, .partner = kPartner});
    Start("TopMenuScene");
    Open(kLounge);
    auto& first = Entry(0);
    EXPECT_EQ(first.textTitle->text(), "名前");
    EXPECT_EQ(first.object().transform.size, CharaProfileLoungeChangeText::kUnfolded);
    EXPECT_EQ(first.object().get<engine::Button>(), nullptr);
    Close(kLounge);
    EXPECT_EQ(Stored().appDailyLoginCount, 1);
}

// The items of the daily reading and the heart points follow the carousel: 金 opens at level 3, 鍵 at 5. An album
// picture not yet opened is dark and cannot be pressed.
TEST_F(BookTest, TheHeaderFollowsTheCarousel) {
    StoreUser({.hearts = 6, .partner = kPartner});  // level 3
    Start("TopMenuScene");
    AppSetting::charList->GetCharData(7).heartPoint = 22;  // level 5
    AppSetting::charList->GetCharData(9).heartPoint = 3;   // level 2
    AppSetting::charList->GetCharData(7).loungeAlbumOpen[1] = true;
    Open("CharacterSelectProfileScene", kPartner);
    struct Case {
        int id;
        bool gold, key;
        const char* hearts;
    };
    for (Case c : {Case{kPartner, true, false, "×6"}, Case{7, true, true, "×22"}, Case{9, false, false, "×3"}}) {
        SCOPED_TRACE(c.id);
        AppSetting::selectCharId = c.id;
        Frames(2);
        EXPECT_TRUE(Shown("Item総合運"));
        EXPECT_EQ(Shown("Item恋愛運"), c.gold);
        EXPECT_EQ(Shown("Item鍵"), c.key);
        EXPECT_EQ(Find("Hearts")->find("Points")->get<engine::Text>()->text(), c.hearts);
    }
    AppSetting::selectCharId = 7;
    Frames(2);
    auto* normal = Find("Album0")->findDeep("Picture")->get<engine::Image>();
    auto* supreme = Find("Album1")->findDeep("Picture")->get<engine::Image>();
    auto* cloak = Find("Album3")->findDeep("Picture")->get<engine::Image>();
    EXPECT_EQ(normal->color, engine::kWhite);
    EXPECT_EQ(supreme->color, engine::kWhite);
    EXPECT_EQ(cloak->color, (engine::Color{0.2f, 0.2f, 0.2f, 1}));
}

// A comment panel shows what it is given, its key as asked, and goes when the carousel moves to another man.
TEST_F(BookTest, CommentPanels) {
    StoreUser({.partner = kPartner});
    Start("TopMenuScene");
    AppSetting::selectCharId = 2;
    auto& holder = host->engine().scenes().active()->root().addChild("Comment");
    auto& panel = holder.add<CharaProfileCommentPanel>();
    auto& key = holder.addChild("Lock").add<engine::Image>();
    auto& words = holder.addChild("Words").add<engine::Text>();
    panel.lockImage = &key;
    panel.commentText = &words;
    Frames();
    panel.SetComment(5, "東雲　礼", "静かな人です。<br>よく本を読んでいます。", {});
    EXPECT_EQ(words.text(), "静かな人です。\nよく本を読んでいます。");
    EXPECT_EQ(panel.charId(), 5);
    panel.LockImage(1);
    EXPECT_EQ(key.sprite.name(), closedKey().name());
    panel.LockImage(2);
    EXPECT_EQ(key.sprite.name(), openKey().name());
    panel.LockImage(7);
    EXPECT_TRUE(key.object().activeSelf());
    panel.LockImage(3);
    EXPECT_FALSE(key.object().activeSelf());
    panel.CommentDisable();
    EXPECT_FALSE(words.object().activeSelf());
    Frames(2);
    EXPECT_NE(Find("Comment"), nullptr);
    AppSetting::selectCharId = 3;
    Frames(2);
    EXPECT_EQ(host->engine().scenes().find("Comment"), nullptr);
}

// The list's heart values are where the level table begins each level, 27 at 134 included.
TEST(LevelList, RowsBeginWhereTheLevelsBegin) {
    CharaLvScrollView list;
    list.CreateProfLvData();
    ASSERT_EQ(list.dataList.size(), 50u);
    CharUtilAsset::CharUtil levels;
    for (int row = 0; row < 50; ++row) {
        SCOPED_TRACE(row);
        int heart = std::stoi(list.dataList[row]["heart"]);
        EXPECT_EQ(list.dataList[row]["level"], std::to_string(row + 1));
        EXPECT_EQ(levels.Point2Level(heart), row + 1);
        EXPECT_EQ(levels.Point2Level(heart - 1), row);
    }
    EXPECT_EQ(list.dataList[26]["heart"], "134");
    EXPECT_EQ(list.dataList[0]["description"], "名前");
    EXPECT_EQ(list.dataList[49]["description"], "どんなフォルトゥニストになりたい？");
}

// Rows are reached from their first heart point on, row 1 included; the list is drawn once, at the opening.
TEST_F(BookTest, RowsReachedByHeartPoints) {
    struct Case {
        int hearts;
        int reached;
    };
    for (Case c : {Case{0, 0}, Case{134, 27}, Case{139, 27}, Case{300, 50}}) {
        SCOPED_TRACE(c.hearts);
        Again();
        StoreUser({.hearts = c.hearts, .partner = kPartner});
        Start("TopMenuScene");
        Open("CharacterLvListScene");
        const auto& rows = Find("LevelScroll")->findDeep("Content")->children();
        ASSERT_EQ(rows.size(), 50u);
        for (int row = 0; row < 50; ++row) {
            auto* item = rows[row]->get<CharacterLvItem>();
            bool on = item->descriptionText->text().starts_with("<color=\"" + item->colorCodeOn + "\">");
            EXPECT_EQ(on, row < c.reached) << row;
        }
        AppSetting::charList->AddHeartPoint(kPartner, 300);
        Frames(2);
        EXPECT_EQ(rows[49]->get<CharacterLvItem>()->descriptionText->text().starts_with(
                      "<color=\"" + rows[49]->get<CharacterLvItem>()->colorCodeOn + "\">"),
                  c.reached == 50);
    }
}

}  // namespace
}  // namespace book
