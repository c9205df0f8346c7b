/*
 * Parses sample replies of the daily, premium and mini kinds into their records and checks which
 * fields are filled and which keep defaults.
 */
#include "core/state/FortuneReplies.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

TEST(FortuneRepliesTest, RepliesReadWhatTheyDeclare) {
    // Without the index records, with keys of the service's own, and with a null text.
    FortuneWebRequestDataAsset::FortuneWebRequestData daily;
    std::string error;
    // The unknown key "score" must be skipped without an error, the null text2 becomes an empty
    // string, and the absent "index" record keeps its defaults.
    ASSERT_TRUE(engine::fromJson(
        R"({"status":true,"created":"2024-06-10T12:00:00","score":12,"result":{"tarotId":7,"levelId":4,)"
        R"("text1":"一歩ずつ","text2":null,"itemUrl":"https://miranowa.localhost/fortune_items/a.png"},)"
        R"("input":{"typeId":3,"date":"20240610","tellerId":5}})",
        daily, &error))
        << error;
    EXPECT_TRUE(daily.status);
    EXPECT_EQ(daily.result.tarotId, 7);
    EXPECT_EQ(daily.result.text2, "");
    EXPECT_EQ(daily.input.tellerId, 5);
    EXPECT_EQ(daily.index.index, 0);

    // A premium record holds four empty texts until a reply brings its own.
    FortuneSupremeWebRequestDataAsset::FortuneSupremeWebRequestData premium;
    EXPECT_EQ(premium.result.texts, std::vector<std::string>(4));
    ASSERT_TRUE(engine::fromJson(
        R"({"status":true,"result":{"categoryId":false,"levelId":3,"image":{"cards":[{"cardId":22,"normal":false},)"
        R"({"cardId":1,"normal":true}]},"texts":["a","b","c"]},"input":{"categoryId":7}})",
        premium, &error))
        << error;
    ASSERT_EQ(premium.result.image.cards.size(), 2u);
    EXPECT_FALSE(premium.result.image.cards[0].normal);
    // The reply's array replaces the four defaults whole: three texts leave three, so code reading
    // them must not count on four.
    EXPECT_EQ(premium.result.texts, (std::vector<std::string>{"a", "b", "c"}));
    // The same key has two types: under "result" categoryId is a boolean, under "input" a number.
    EXPECT_EQ(premium.input.categoryId, 7);

    FortuneMiniWebRequestDataAsset::FortuneMiniWebRequestData mini;
    // This kind spells the key "typeAnalysis", unlike the daily record's "type_analysis".
    ASSERT_TRUE(engine::fromJson(R"({"status":true,"typeAnalysis":"x","input":{"index":12,"date":"20240610"}})", mini));
    EXPECT_EQ(mini.input.index, 12);
}

}  // namespace
