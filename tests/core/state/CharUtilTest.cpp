/*
 * Checks the lookup tables of CharUtil at the values where their result changes: points to level,
 * level to open comments, and character and costume to picture offsets.
 */
#include "core/state/CharUtil.h"

#include <gtest/gtest.h>

#include "core/state/Constants.h"

using CharUtilAsset::CharUtil;

TEST(CharUtilTest, LevelTableEdges) {
    struct Case {
        int point;
        int level;
    };
    // The uneven start, the two places off the five-point rhythm, the top and beyond it.
    for (auto [point, level] : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{14, 3}, Case{15, 4}, Case{64, 12},
                                Case{65, 13}, Case{133, 26}, Case{134, 27}, Case{199, 39}, Case{200, 40}, Case{209, 40},
                                Case{299, 49}, Case{300, 50}, Case{301, 0}, Case{-1, 0}}) {
        // From 65 points on the level is mostly the points divided by five: 65 gives 13 and 299
        // gives 49. But 134 already gives 27, and 209 still gives 40. Outside 0 to 300 the result
        // is 0, so 301 points do not count as level 50 and points must be limited before the
        // lookup.
        EXPECT_EQ(CharUtil().Point2Level(point), level) << "point " << point;
    }
    EXPECT_EQ(CharUtil().GetMaxPoint(), 300);
    EXPECT_EQ(CharUtil().GetMaxLevel(), 50);
}

TEST(CharUtilTest, OpenCommentsByLevel) {
    struct Case {
        int level;
        int comments;
    };
    for (auto [level, comments] : {Case{17, 0}, Case{18, 5}, Case{23, 5}, Case{24, 10}, Case{31, 15}, Case{37, 15},
                                   Case{38, 20}, Case{47, 20}, Case{48, 22}, Case{50, 22}}) {
        // The cases stand on both sides of a step, such as 17 and 18 or 37 and 38. The step at
        // level 48 adds two comments, not five.
        EXPECT_EQ(CharUtil().GetOpenComment(level), comments) << "level " << level;
    }
}

TEST(CharUtilTest, FaceAndFootOffsetsPerCostume) {
    CharUtil util;
    using Offset = CharUtil::Offset;
    EXPECT_EQ(util.GetCharFaceOffset(20, 3), (Offset{1, -79}));
    EXPECT_EQ(util.GetCharFaceOffset(20, 6), (Offset{137, 282}));
    EXPECT_EQ(util.GetCharFaceOffset(20, 0), (Offset{137, 282}));
    EXPECT_EQ(util.GetCharFaceOffset(20, 1), (Offset{141, 285}));
    // The completed costume changes every row but that of character 3.
    EXPECT_EQ(util.GetCharFaceOffset(3, 3), util.GetCharFaceOffset(3, 0));
    EXPECT_EQ(util.GetCharFaceOffset(16, 4), (Offset{-149, 137}));
    EXPECT_EQ(util.GetCharFaceOffset(2, 5), util.GetCharFaceOffset(2, 6));
    for (int costume = 0; costume < Constants::ClothesCount; ++costume) {
        EXPECT_EQ(util.GetCharFootOffset(20, costume), (Offset{0, -90})) << "costume " << costume;
    }
    // Each call hands out its own pair.
    Offset face = util.GetCharFaceOffset(0, 0);
    // Writing to the returned pair must not reach the table, which the next call shows.
    face[1] = 999;
    EXPECT_EQ(util.GetCharFaceOffset(0, 0), (Offset{-105, 0}));
}
