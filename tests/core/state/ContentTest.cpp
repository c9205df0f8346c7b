/*
 * Parses the character list, the profile names and the profile texts that the app ships and checks
 * that they fit each other and the level table. A content edit that would break lookups by
 * position fails here.
 */
#include "core/state/CharUtil.h"
#include "core/state/StateFixture.h"
#include "engine/json/Json.h"

namespace {

// The app's own text assets: every character has its entry, and the book's unlock points match the level table.
TEST(ContentTest, CharacterListAndProfileTablesAreComplete) {
    CharListAsset::CharList list;
    std::string error;
    ASSERT_TRUE(engine::fromJson(contentText("CharacterList.json"), list, &error)) << error;
    ASSERT_EQ(list.charData.size(), 22u);
    for (int id = 0; id < 22; ++id) {
        const auto& c = list.charData[id];
        // Ids must equal positions, since callers index charData by character id.
        EXPECT_EQ(c.id, id);
        EXPECT_FALSE(c.name.empty()) << id;
        EXPECT_FALSE(c.job.empty()) << id;
        EXPECT_FALSE(c.favorite) << "a new user has no partner yet: " << id;
    }

    ProfileNameListAsset::ProfileNameList names;
    ASSERT_TRUE(engine::fromJson(contentText("ProfileNameList.json"), names, &error)) << error;
    ASSERT_FALSE(names.profileNameData.empty());
    CharUtilAsset::CharUtil util;
    for (const auto& entry : names.profileNameData) {
        EXPECT_FALSE(entry.name.empty());
        EXPECT_EQ(util.Point2Level(entry.point), entry.level) << entry.name;
        // The point must be the first one of its level: 134 fits level 27 because 133 still gives
        // 26. Zero is exempt, as no lower level exists.
        EXPECT_TRUE(entry.point == 0 || util.Point2Level(entry.point - 1) < entry.level) << entry.name;
    }

    ProfileListAsset::ProfileList profiles;
    ASSERT_TRUE(engine::fromJson(contentText("ProfileList.json"), profiles, &error)) << error;
    ASSERT_EQ(profiles.profileData.size(), 22u);
    for (const auto& character : profiles.profileData) {
        // Texts and names are matched by position, so both lists need the same length.
        ASSERT_EQ(character.profile.size(), names.profileNameData.size());
        for (const auto& text : character.profile) EXPECT_FALSE(text.value.empty());
    }
}

}  // namespace
