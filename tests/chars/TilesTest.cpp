/*
 * Checks what a tile of the character list shows and what a tap on it does in the lounge. The
 * tests set points, stamps and flags in the shared character data, open the list and read the
 * tile's parts by name. Some then change the data while the list is open, and run frames so that
 * the tiles can catch up.
 */
#include "CharsTest.h"
#include "characters/CharacterIcon.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace chars {
namespace {

class Tiles : public CharsTest {
protected:
    // Only character 1 has an icon, which is the one the first test asks for by name.
    void SetUp() override { bundles({{"CharacterSelectIcon_1", {240, 240}}}); }

    engine::Text& levelOf(int id) { return *tile(id)->find("Level")->get<engine::Text>(); }
    // activeSelf() reads the part's own switch, so a part can count as shown here even if
    // something above it is hidden.
    bool shown(int id, std::string_view part) { return tile(id)->find(part)->activeSelf(); }
};

TEST_F(Tiles, ATileShowsLevelTopFrameAndNewLevelBadge) {
    struct Row {
        int points;
        int stamp;
        const char* level;
        bool top;
        bool badge;
    };
    // The badge shows when the stamp differs from the level. 35 points are level 8, so stamp 8
    // gives none; 0 points are level 0, so stamp 1 gives one. At 300 points the top level matches
    // stamp 50, not 1.
    const std::vector<Row> rows{
        {300, 1, "Lv.MAX", true, true}, {300, 50, "Lv.MAX", true, false}, {0, 1, "Lv.0", false, true},
        {1, 1, "Lv.1", false, false},   {35, 8, "Lv.8", false, false},
    };
    // The row number doubles as the character id, so row 4 with 35 points is read from tile 4.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        character(static_cast<int>(i)).heartPoint = rows[i].points;
        character(static_cast<int>(i)).loungeLastAccessLevel = rows[i].stamp;
    }
    open("CharacterSelectScene");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        int id = static_cast<int>(i);
        EXPECT_EQ(levelOf(id).text(), rows[i].level);
        EXPECT_EQ(shown(id, "Face/MaxFrame"), rows[i].top);
        EXPECT_EQ(shown(id, "NewBadge"), rows[i].badge);
        // Comparing the result with the row's flag also checks that tiles below the top level do
        // not have this outline.
        EXPECT_EQ(levelOf(id).style().outline.color == (engine::Color{0.8f, 0.3f, 0.3f, 1}), rows[i].top);
        EXPECT_EQ(tile(id)->get<CharacterIcon>()->levelMax(), rows[i].top);
    }
    EXPECT_EQ(tile(0)->findDeep("Name")->get<engine::Text>()->text(), character(0).name);
    EXPECT_EQ(tile(1)->find("Face/Icon")->get<engine::Image>()->sprite.name(), "CharacterSelectIcon_1");
}

// The marks follow what changes while the list is open: the partner, and the lounge's level stamp.
TEST_F(Tiles, MarksFollowChangesMadeElsewhere) {
    character(2).heartPoint = 35;
    open("CharacterSelectScene");
    frames();
    EXPECT_TRUE(shown(0, "Favorite"));
    EXPECT_TRUE(shown(2, "NewBadge"));

    AppSetting::mainCharId = 5;
    // The badge goes only when the flag is set and the stamp has reached the level as well.
    // Character 2 has 35 points, which is level 8, so nothing happens until the stamp becomes 8
    // below; then the badge goes and the tile takes the flag back.
    AppSetting::loungeAccessLvChange[2] = true;
    frames();
    EXPECT_TRUE(shown(0, "NewBadge")) << "a flag alone does not clear it";
    EXPECT_TRUE(shown(2, "NewBadge")) << "nor one whose stamp is behind";
    EXPECT_TRUE(shown(5, "Favorite"));
    EXPECT_FALSE(shown(0, "Favorite"));

    character(2).loungeLastAccessLevel = 8;
    frames();
    EXPECT_FALSE(shown(2, "NewBadge"));
    EXPECT_FALSE(AppSetting::loungeAccessLvChange[2]);
}

// A character at the top level whose lounge event is still to come asks for it on every tap.
TEST_F(Tiles, TheLoungeTileAsksForTheTopLevelEventFirst) {
    // Both get the same points and stamp, so the album flag set for 4 alone decides who gets the
    // dialog and who gets the profile.
    for (int id : {3, 4}) {
        character(id).heartPoint = 300;
        character(id).loungeLastAccessLevel = 50;
    }
    character(4).loungeAlbumOpen[2] = true;
    open("CharacterSelectScene");
    auto* waiting = tile(3)->get<CharacterIcon>();
    waiting->OnClickLoungeScene();
    waiting->OnClickLoungeScene();
    // Each tap queues a dialog of its own; this tile does not ignore a second press as the buttons
    // between overlays do.
    EXPECT_EQ(DialogMain::pendingDialogs(), 2u);
    EXPECT_EQ(DialogMain::peekDialogStatus()->dialogName, "DialogLounge");
    EXPECT_EQ(*DialogMain::peekDialogStatus()->content.Find("Text1"), character(3).name);
    // The tapped character is remembered even though his profile does not open.
    EXPECT_EQ(AppSetting::selectCharId, 3);
    frames();
    EXPECT_FALSE(loaded("CharacterSelectLoungeProfileScene"));

    tile(4)->get<CharacterIcon>()->OnClickLoungeScene();
    frames(2);
    EXPECT_TRUE(loaded("CharacterSelectLoungeProfileScene"));
    EXPECT_TRUE(loaded("CharacterSelectScene")) << "the lounge's list stays";
    EXPECT_EQ(AppSetting::selectCharId, 4);
}

}  // namespace
}  // namespace chars
