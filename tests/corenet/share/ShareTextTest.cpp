/*
 * Checks the share texts line by line, then the filling of their placeholders and the percent
 * encoding of addresses. The templates separate lines with <br>, so linesOf() splits them first,
 * and positions are then counted from both ends because the middle part varies in length. Each
 * text for today is compared with the one for tomorrow at the same level and index.
 */
#include "core/ui/share/ShareText.h"

#include <gtest/gtest.h>

#include "core/net/PercentEncoding.h"

namespace {

// Empty lines are kept: "a<br><br>b" gives "a", "" and "b". A text without a separator gives one
// line, so the result is never empty.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("<br>", start)) != std::string::npos; start = at + 4)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

TEST(ShareTextTest, EveryLevelHasItsTextsInTheStatedShape) {
    ShareText texts("site.example");
    const std::array<const char*, 5> words{"とてもわるい", "わるい", "ふつう", "よい", "とてもよい"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const auto& today = texts.todayComment[level - 1];
        const auto& tomorrow = texts.tomorrowComment[level - 1];
        ASSERT_EQ(today.size(), level == 1 ? 4u : 5u);
        // Equal counts allow one index to be used for both lists in the loop below.
        ASSERT_EQ(tomorrow.size(), today.size());
        std::string hearts;
        for (int i = 0; i < level; ++i) hearts += "💛";
        for (std::size_t t = 0; t < today.size(); ++t) {
            auto lines = linesOf(today[t]);
            EXPECT_EQ(lines[0], "ミラノワが");
            EXPECT_EQ(lines[1], "今日の~~name~~を占ったよ");
            EXPECT_EQ(lines[2], std::string("【結果】") + words[level - 1]);
            EXPECT_EQ(lines[3], hearts);
            // The first two texts of level 4 end with the closing line and have no site line,
            // which moves every position counted from the end by one.
            bool siteLine = !(level == 4 && t < 2);
            std::string closing =
                level == 1 ? "~~char~~がおまじないをかけてくれました。" : "今日は~~char~~が占いました。";
            if (siteLine) {
                EXPECT_EQ(lines.back(), "site.example  #ミラワ");
                EXPECT_EQ(lines[lines.size() - 2], closing);
                EXPECT_EQ(lines[lines.size() - 3], "");
            } else {
                EXPECT_EQ(lines.back(), closing);
                EXPECT_EQ(lines[lines.size() - 2], "");
            }
            // Two or three body lines between the hearts and the empty line.
            std::size_t body = lines.size() - 4 - (siteLine ? 3 : 2);
            // Four lines open each text, and three follow the body, or two without the site line.
            // A text of 10 lines with a site line thus has 10 - 4 - 3 = 3 body lines.
            EXPECT_TRUE(body == 2 || body == 3) << today[t];

            // Tomorrow's text speaks of tomorrow everywhere but in the closing line.
            auto later = linesOf(tomorrow[t]);
            ASSERT_EQ(later.size(), lines.size());
            EXPECT_EQ(later[1], "明日の~~name~~を占ったよ");
            // The range stops before the empty line and the closing line, because from level 2 on
            // the closing line says "今日" in tomorrow's texts too.
            for (std::size_t i = 1; i < 4 + body; ++i) EXPECT_EQ(later[i].find("今日"), std::string::npos) << later[i];
            EXPECT_EQ(later[lines.size() - (siteLine ? 2 : 1)], closing);
        }
    }
    EXPECT_EQ(linesOf(texts.todayComment[1][2]).at(6), "ラッキーアイテムも重要ですよ");
    EXPECT_EQ(linesOf(texts.tomorrowComment[4][4]).at(4), "明日は何をやっても運が味方してくれそう！");
    EXPECT_EQ(linesOf(texts.todayComment[0][3]).at(4), "ベリーバッド……!?\u3000なんてことでしょう！");
}

TEST(ShareTextTest, FillingShowsTheNamesLiterally) {
    EXPECT_EQ(ShareText::Fill("a<br>~~name~~ and ~~char~~<br>~~name~~", "Ken", "Rui"), "a\nKen and Rui\nKen");
    // Tags and placeholders typed into a nickname are not the template's.
    EXPECT_EQ(ShareText::Fill("~~name~~/~~char~~", "~~char~~<br><b>", "Rui"), "~~char~~<br><b>/Rui");
    // A name that was filled in is not searched again. A second pass over the result would turn
    // this into "x!".
    EXPECT_EQ(ShareText::Fill("~~char~~!", "x", "~~name~~"), "~~name~~!");
}

TEST(PercentEncodingTest, OnlyUnreservedBytesStayAsTheyAre) {
    EXPECT_EQ(percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(percentEncode("a b&c=d?e#f/g+%"), "a%20b%26c%3Dd%3Fe%23f%2Fg%2B%25");
    // Encoding works on bytes, so this one character, three bytes long in UTF-8, becomes three
    // escapes.
    EXPECT_EQ(percentEncode("名"), "%E5%90%8D");
    EXPECT_EQ(percentEncode(""), "");
}

}  // namespace
