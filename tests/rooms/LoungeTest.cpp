/*
 * Drives the lounge through its comments book, the top-level talk with its album, and the love
 * mode with its touches, mask and zoom. The tests prepare a partner's heart points and lounge
 * stamp in the save, enter the scene, and then act through taps and the shared state in
 * AppSetting. Many results depend on the level compared with the stamp, which is the level at
 * which the lounge was last visited. The save must be complete before the scene loads, while later
 * changes to AppSetting::charList reach the running room directly.
 */
#include "rooms/RoomsTest.h"

#include <map>
#include <optional>
#include <string>

#include "characters/rooms/Lounge.h"
#include "characters/rooms/LoungeLove.h"
#include "core/state/CharUtil.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

using roomstest::RoomsTest;

// The first heart point of a level.
int pointsOf(int level) {
    // Points are tried upwards from 0, so the first match is the lowest one for the level. A level
    // that no point total reaches gives -1.
    CharUtilAsset::CharUtil util;
    for (int p = 0; p <= util.GetMaxPoint(); ++p)
        if (util.Point2Level(p) == level) return p;
    return -1;
}

class LoungeTest : public RoomsTest {
protected:
    void SetUp() override { start(); }

    // The lounge of a partner at a level with his lounge stamp.
    void visitPartner(int partner, int level, int stamp) {
        // The stamp is not among the values given to storeUser(), so the stored character list is
        // read back, changed and written again. Write() takes both records, hence the app data
        // goes back in unchanged. All this has to come before enter(), or the room would start
        // with the old stamp.
        storeUser({.hearts = pointsOf(level), .partner = partner});
        auto charText = store->getString("charData");
        CharListAsset::CharList list;
        ASSERT_TRUE(engine::fromJson(charText, list));
        list.charData[partner].loungeLastAccessLevel = stamp;
        ASSERT_TRUE(LocalSave(*store).Write(engine::toJson(list), store->getString("appData")));
        enter("LoungeScene");
    }
    // The same with his comments on the others shown.
    void openBook(int partner, int level, int stamp) {
        visitPartner(partner, level, stamp);
        AppSetting::selectCharId = partner;
        seconds(1);
        tap("BookTabButton");
        frames(2);
    }
    // The look of each other character's row, by id.
    std::map<int, std::string> rows() const {
        // Rows carry no id, so each is matched to a character by the name it shows. A name that
        // matches nobody is filed under -1, and the callers' checks on the count and on single ids
        // then fail. Hidden rows and destroyed ones still in the list are passed over. The lock is
        // asked first, so a row with both marks counts as locked, and locked rows must also have
        // the short size of 520 by 100.
        std::map<int, std::string> looks;
        auto* parent = engine->scenes().find("Rows");
        for (auto& row : parent->children()) {
            if (!row->activeSelf() || row->destroyed()) continue;
            auto* nameObject = row->findDeep("Name");
            EXPECT_NE(nameObject, nullptr) << row->name();
            if (!nameObject) continue;
            const auto* name = nameObject->get<engine::Text>();
            int id = -1;
            for (const auto& c : AppSetting::charList->charData)
                if (c.name == name->text()) id = c.id;
            std::string look = row->find("Lock")->activeSelf()  ? "locked"
                               : row->find("New")->activeSelf() ? "new"
                                                                : "open";
            if (look == "locked") {
                EXPECT_EQ(row->transform.size.x, 520) << id;
                EXPECT_EQ(row->transform.size.y, 100) << id;
            }
            looks[id] = look;
        }
        return looks;
    }
};

// The 21 rows are the ids 0 to 21 without the partner's own. Level 17 is the last one at which
// nothing is open.
TEST_F(LoungeTest, BelowLevelEighteenEveryCommentIsLocked) {
    openBook(5, 17, 1);
    auto looks = rows();
    ASSERT_EQ(looks.size(), 21u);
    EXPECT_EQ(looks.count(5), 0u) << "no row for himself";
    for (auto& [id, look] : looks) EXPECT_EQ(look, "locked") << id;
}

TEST_F(LoungeTest, CommentsOpenedSinceTheStampAreMarked) {
    openBook(2, 18, 17);
    auto looks = rows();
    ASSERT_EQ(looks.size(), 21u);
    // Level 18 opens these four comments. The stamp of 17 lies below that, so they count as opened
    // since the last visit, while ids from 5 on need a higher level.
    for (int id : {0, 1, 3, 4}) EXPECT_EQ(looks[id], "new") << id;
    for (int id = 5; id < 22; ++id) EXPECT_EQ(looks[id], "locked") << id;

    // Once the stamp has caught up, the same comments are simply open.
    AppSetting::charList->charData[2].loungeLastAccessLevel = 18;
    // Choosing another character and then 2 again brings his list up anew with the changed stamp.
    // The frames after each choice let the room notice it.
    AppSetting::selectCharId = 0;
    frames(2);
    AppSetting::selectCharId = 2;
    frames(2);
    looks = rows();
    for (int id : {0, 1, 3, 4}) EXPECT_EQ(looks[id], "open") << id;
}

TEST_F(LoungeTest, TheTopLevelTalkOpensTheAlbumOfEachEventAndTakesTheStamp) {
    storeUser({.hearts = 300, .partner = 3});
    enter("LoungeScene");
    seconds(1);
    auto& list = *AppSetting::charList;
    // Character 7 is raised in memory only. Finding his album picture and stamp in the stored list
    // at the end therefore shows that the talk itself led to a save.
    list.charData[7].heartPoint = 300;
    for (int id : {3, 7}) {
        AppSetting::selectCharId = id;
        find("Step1")->get<LoungeStep1>()->OnClickDialog();
        seconds(0.6);
        tap("SkipButton");
        seconds(5);
        ASSERT_TRUE(shown("Step3")) << id;
        EXPECT_TRUE(list.charData[id].favorite);
        EXPECT_TRUE(list.charData[id].loungeAlbumOpen[2]) << "each event opens its own picture";
        tap("LoungeButton");
        seconds(1.5);
        ASSERT_TRUE(shown("Step1"));
        EXPECT_EQ(list.charData[id].loungeLastAccessLevel, 50);
    }
    // The favourite moves on: 3 held it after his own event and lost it when 7 had his.
    EXPECT_FALSE(list.charData[3].favorite);
    CharListAsset::CharList saved;
    ASSERT_TRUE(engine::fromJson(store->getString("charData"), saved));
    EXPECT_TRUE(saved.charData[7].loungeAlbumOpen[2]);
    EXPECT_EQ(saved.charData[7].loungeLastAccessLevel, 50);
}

}  // namespace

namespace {

// Each character's portrait has its face in a different spot, and the zoom has to make up for
// that. The face of id 0 sets the mark, and the others may lie at most 3 units from it on either
// axis. Love2 is switched on directly, without the touches that normally lead there.
TEST_F(LoungeTest, TheLoveZoomBringsEveryFaceToTheSamePlace) {
    std::optional<engine::Vec2> first;
    for (int id = 0; id < Constants::CharacterCount; ++id) {
        storeUser({.partner = id});
        enter("LoungeScene");
        find("Step1")->setActive(false);
        find("Canvas")->find("Love2")->setActive(true);
        frames(2);
        auto* picture = find("LoveZoom");
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->transform.scale.x, LoungeLove2::LIMIT_SCALE);
        // With an offset of (10, 20), for example, the face lies at (-10, 680) from the picture's
        // centre, and localToCanvas() then applies the picture's scale and position.
        auto o = CharUtilAsset::CharUtil().GetCharFaceOffset(id);
        // The face lies its offset away from the anchor, 700 above the picture's centre.
        engine::Vec2 face = picture->localToCanvas().apply({-static_cast<float>(o[0]), 700 - static_cast<float>(o[1])});
        if (!first) first = face;
        EXPECT_NEAR(face.x, first->x, 3) << id;
        EXPECT_NEAR(face.y, first->y, 3) << id;
        EXPECT_NEAR(face.y, 300, 40) << id << ": the face sits in the upper half, clear of the balloon";
    }
}

}  // namespace

namespace {

// What counts is the band of the level, not the level itself. From 5 to 6 the band goes from 1 to
// 2 and from 46 to 47 it goes from 3 to 4, so the mark shows. From 30 to 46 the level rises by 16
// but stays in band 3, so it does not.
TEST_F(LoungeTest, TheNewLineMarkTellsOfABandOpenedSinceTheStamp) {
    struct Entry {
        int stamp, level;
        bool mark;
    };
    for (auto [stamp, level, mark] :
         {Entry{5, 6, true}, Entry{30, 46, false}, Entry{1, 1, false}, Entry{46, 47, true}}) {
        visitPartner(4, level, stamp);
        tap("CharButton");
        seconds(1.5);
        ASSERT_TRUE(shown("Love1"));
        EXPECT_EQ(shown("NewVoice"), mark) << stamp << " → " << level;
    }
}

TEST_F(LoungeTest, TheBlackMaskFadesInOnEachEntryButNotOnTheWayBackFromTheLine) {
    visitPartner(8, 12, 12);
    auto& mask = *find("MaskPanel")->get<engine::Animator>();
    tap("CharButton");
    seconds(1.2);
    ASSERT_TRUE(shown("Love1"));
    EXPECT_TRUE(mask.currentState().isName("mask_fade_in"));
    // A normalized time below 1 means that the fade is still running. At 1 or more it has played
    // through and was not started again, which is how the return from the line is told from a
    // fresh entry.
    EXPECT_LT(mask.currentState().normalizedTime, 1);

    for (int i = 0; i < 10; ++i) tap("TouchArea");
    frames(2);
    ASSERT_TRUE(shown("Love2"));
    // The line ends and the first step takes over again, without the mask.
    for (int frame = 0; frame < 30 * 30 && shown("Love2"); ++frame) frames();
    ASSERT_TRUE(shown("Love1"));
    EXPECT_GE(mask.currentState().normalizedTime, 1);

    // A second press straight after the first must change nothing: the room still ends at Step1
    // with the love mode closed.
    tap("LoveBackButton");
    tap("LoveBackButton");
    seconds(1.5);
    ASSERT_TRUE(shown("Step1"));
    EXPECT_FALSE(shown("Love1"));
    tap("CharButton");
    seconds(1.2);
    ASSERT_TRUE(shown("Love1"));
    EXPECT_LT(mask.currentState().normalizedTime, 1) << "the mask plays again after the back button";
}

}  // namespace

namespace {

TEST_F(LoungeTest, NineTouchesOnlyBringTheHintAndTheTenthMovesOn) {
    visitPartner(6, 10, 10);
    tap("CharButton");
    seconds(1.5);
    ASSERT_TRUE(shown("Love1"));
    for (int i = 0; i < 9; ++i) tap("TouchArea");
    EXPECT_FALSE(shown("TouchMe"));
    // The wait runs just past the fifteen seconds. It does not reset the count, so a single
    // further touch makes ten.
    seconds(15.2);
    EXPECT_TRUE(shown("TouchMe")) << "fifteen seconds after the last touch";
    ASSERT_TRUE(shown("Love1"));
    EXPECT_FALSE(shown("Love2"));
    tap("TouchArea");
    EXPECT_TRUE(shown("Love2")) << "the tenth touch moves on at the next frame";
    EXPECT_FALSE(shown("Love1"));
}

// The figure's animator is off while it rests, and a touch turns it on and blocks the button. A
// restart would throw the normalized time back towards 0, so a value above the earlier one proves
// that the first hop went on.
TEST_F(LoungeTest, TheSmallFigureHopsOnceATouchUntilItShowsAgain) {
    visitPartner(6, 10, 10);
    engine::Object* figure = find("SdChar");
    ASSERT_NE(figure, nullptr);
    auto& hop = *figure->get<engine::Animator>();
    auto& press = *figure->get<engine::Button>();
    EXPECT_FALSE(hop.enabled());
    tap("SdChar");
    ASSERT_TRUE(hop.enabled());
    seconds(0.3);
    float played = hop.currentState().normalizedTime;
    EXPECT_GT(played, 0.3f);
    tap("SdChar");
    EXPECT_GT(hop.currentState().normalizedTime, played) << "a second touch does not start the hop again";
    EXPECT_FALSE(press.interactable);

    // Through the love mode and back, the figure takes a touch again.
    tap("CharButton");
    seconds(1.5);
    tap("LoveBackButton");
    seconds(1.5);
    ASSERT_TRUE(shown("Step1"));
    EXPECT_TRUE(press.interactable);
    EXPECT_FALSE(hop.enabled());
}

}  // namespace

namespace {

TEST_F(LoungeTest, AnotherMansWordsShowFromTheTopWhereverTheLastListWasScrolled) {
    openBook(2, 40, 1);
    auto* view = find("BookTab/ScrollView");
    ASSERT_NE(view, nullptr);
    // Moves the first man's list away from its top, so that a scroll position carried over to the
    // next list would show.
    view->get<engine::ScrollView>()->setVerticalNormalizedPosition(0);
    frames(3);
    // A man at level 0, all of whose rows are locked and short.
    AppSetting::selectCharId = 9;
    frames(3);
    auto looks = rows();
    ASSERT_EQ(looks.size(), 21u);
    // The view's position is its centre and y grows upwards. For a view at y 0 with a height of
    // 600, rows with their centre between -300 and 300 count as inside. Destroyed rows of the
    // former list are left out, as they would otherwise be counted for the new one.
    float top = view->canvasPosition().y + view->transform.size.y / 2;
    float bottom = top - view->transform.size.y;
    int inside = 0;
    for (auto& row : find("Rows")->children()) {
        if (row->destroyed()) continue;
        float y = row->canvasPosition().y;
        if (y < top && y > bottom) ++inside;
    }
    EXPECT_GE(inside, 3) << "the new list shows in the view";
}

}  // namespace
