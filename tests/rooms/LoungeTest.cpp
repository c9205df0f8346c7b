#include "rooms/RoomsTest.h"

#include <map>
#include <optional>
#include <string>

#include "characters/rooms/Lounge.h"
#include "characters/rooms/LoungeLove.h"
#include "core/state/CharUtil.h"

namespace {

using roomstest::RoomsTest;

// The first heart point of a level.
int pointsOf(int level) {
    CharUtilAsset::CharUtil util;
    for (int p = 0; p <= util.GetMaxPoint(); ++p)
        if (util.Point2Level(p) == level) return p;
    return -1;
}

class LoungeTest : public RoomsTest {
protected:
    void SetUp() override { start(); }

    // The lounge of a partner at a level with his lounge stamp, his comments on the others shown.
    void openBook(int partner, int level, int stamp) {
        storeUser({.hearts = pointsOf(level), .partner = partner});
        auto charText = store->getString("charData");
        CharListAsset::CharList list;
        ASSERT_TRUE(engine::fromJson(charText, list));
        list.charData[partner].loungeLastAccessLevel = stamp;
        ASSERT_TRUE(LocalSave(*store).Write(engine::toJson(list), store->getString("appData")));
        enter("LoungeScene");
        AppSetting::selectCharId = partner;
        seconds(1);
        tap("BookTabButton");
        frames(2);
    }
    // The look of each other character's row, by id.
    std::map<int, std::string> rows() const {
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
    for (int id : {0, 1, 3, 4}) EXPECT_EQ(looks[id], "new") << id;
    for (int id = 5; id < 22; ++id) EXPECT_EQ(looks[id], "locked") << id;

    // Once the stamp has caught up, the same comments are simply open.
    AppSetting::charList->charData[2].loungeLastAccessLevel = 18;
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
    EXPECT_FALSE(list.charData[3].favorite);
    CharListAsset::CharList saved;
    ASSERT_TRUE(engine::fromJson(store->getString("charData"), saved));
    EXPECT_TRUE(saved.charData[7].loungeAlbumOpen[2]);
    EXPECT_EQ(saved.charData[7].loungeLastAccessLevel, 50);
}

}  // namespace

namespace {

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
