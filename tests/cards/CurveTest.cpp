/*
 * Checks the curve that card drawings follow and the numerals they show. Path data goes through
 * Curve::parse, which gives a curve or a reason for refusing it; at() then finds points by their
 * share of the length.
 */
#include <gtest/gtest.h>

#include "cards/Curve.h"
#include "cards/TarotFrame.h"

namespace {

TEST(CardCurve, SamplesByLengthAndOffsetsToTheLeft) {
    struct Case {
        const char* data;
        double length;
        cards::Point middle;
    };
    // For "M0 0H60V80" half of the length of 140 is 70: 60 to the right, then 10 down, which gives
    // (60, 10).
    const Case cases[] = {
        {"M0 0L100 0", 100, {50, 0}},
        {"M0 0H60V80", 140, {60, 10}},
        {"m10 10l30 0l0 40", 70, {40, 15}},  // relative
        {"M0 0L30 0 30 40", 70, {30, 5}},    // more pairs after a move are lines
        {"M0 0Q50 0 100 0", 100, {50, 0}},   // a straight quadratic
        {"M0 0C0 0 100 0 100 0S100 0 100 100", 200, {100, 0}},
        {"M0 0L100 0M500 500L600 600", 100, {50, 0}},  // the first subpath only
    };
    for (const Case& c : cases) {
        auto curve = cards::Curve::parse(c.data);
        ASSERT_TRUE(curve) << c.data;
        EXPECT_NEAR(curve->length(), c.length, 0.5) << c.data;
        cards::Point m = curve->at(0.5);
        EXPECT_NEAR(m.x, c.middle.x, 1) << c.data;
        EXPECT_NEAR(m.y, c.middle.y, 1) << c.data;
    }
    // Going right with y down, the left is up the page.
    auto line = cards::Curve::parse("M0 0L100 0");
    EXPECT_NEAR(line->at(0.5, 10).y, -10, 0.01);
    EXPECT_NEAR(line->at(2).x, 100, 0.01);  // clamped
}

TEST(CardCurve, RefusesWhatItCannotFollow) {
    for (const char* data : {"", "L10 10", "M0 0", "M0 0A5 5 0 0 1 10 0", "M0 0L10", "M5 5L5 5"}) {
        // Made anew for each path, so a reason left by an earlier refusal cannot pass for this
        // one.
        std::string why;
        EXPECT_FALSE(cards::Curve::parse(data, &why)) << data;
        EXPECT_FALSE(why.empty()) << data;
    }
}

TEST(CardFrame, RomanNumerals) {
    // Zero has no Roman numeral and stays a plain 0.
    const std::pair<int, const char*> cases[] = {{0, "0"},    {1, "I"},    {4, "IV"},     {9, "IX"},
                                                 {14, "XIV"}, {19, "XIX"}, {18, "XVIII"}, {21, "XXI"}};
    for (auto& [n, text] : cases) EXPECT_EQ(cards::romanNumeral(n), text) << n;
}

}  // namespace
