/*
 * Asks the reading endpoints for birthdays, daily, premium and mini readings over HTTPS and
 * compares the JSON replies with the small texts the fixture wrote. Since those texts are built
 * from card, level and file numbers, a test can work out the expected words and positions from the
 * ids in the reply. The service reads its texts, clock and draw as given at its start, so a test
 * that changes the texts or the draw calls startServer again before asking. Refusals are checked
 * by HTTP status and by a false "status" in the body: 400 for a bad value, 404 for no such route,
 * 503 for missing texts.
 */
#include <fmt/format.h>

#include <memory>
#include <random>
#include <set>
#include <utility>

#include "ServiceTest.h"

namespace service::test {
namespace {

// Json is the ordered kind, so the keys come out as they stand in the reply. Comparing them with a
// vector therefore fixes their order as well as their names, and an extra key fails too.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Calendar arithmetic is left to sys_days, so adding days crosses months correctly: 1 January 2024
// plus 59 days gives "20240229". The padding keeps the text at the eight digits the daily path
// takes.
std::string dayText(std::chrono::sys_days day) {
    std::chrono::year_month_day date(day);
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// The reply without the moment it was made.
Json timeless(Json body) {
    // The body is taken by value, so the caller's reply keeps its moment.
    body.erase("created");
    return body;
}

using ReadingApiTest = ServiceTest;

// Walks through a whole leap year, so that 29 February is among the 366 birthdays, then looks
// closely at that one.
TEST_F(ReadingApiTest, EveryBirthdayHasItsTypeAndImpossibleOnesAreRefused) {
    // The end is exclusive: the last day asked is 31 December 2024.
    for (auto day = std::chrono::sys_days(std::chrono::year(2024) / 1 / 1);
         day < std::chrono::sys_days(std::chrono::year(2025) / 1 / 1); day += std::chrono::days(1)) {
        std::chrono::year_month_day date(day);
        // 29 February becomes 2 * 100 + 29 = 229, and the path pads it to "0229".
        int mmdd = static_cast<int>(static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day()));
        Reply reply = get(fmt::format("/api/type/{:04}", mmdd));
        ASSERT_EQ(reply.status, 200) << mmdd;
        Json body = reply.json();
        ASSERT_TRUE(body["status"].get<bool>());
        // The expected type comes from the fixture's own ranges, which also handle the one that
        // runs over the turn of the year.
        EXPECT_EQ(body["result"]["typeId"], expectedType(mmdd)) << mmdd;
    }
    // 229 lies in type 12 (219 to 320), and the fixture gives type n the card n + 2, hence card 14
    // and its name below.
    Json leap = get("/api/type/0229").json();
    EXPECT_EQ(keysOf(leap), (std::vector<std::string>{"status", "created", "type", "result", "input"}));
    EXPECT_EQ(keysOf(leap["result"]), (std::vector<std::string>{"typeId", "zodiac", "startAt", "endAt", "tarotId",
                                                                "tarotName", "itemName", "itemId", "description"}));
    EXPECT_EQ(leap["result"]["tarotId"], 14);
    EXPECT_EQ(leap["result"]["tarotName"], "カード14");
    // The input is echoed as a number, so the leading zero of the path is gone.
    EXPECT_EQ(leap["input"]["mmdd"], 229);

    // Days and months outside the calendar, letters, three and five digits, and nothing at all.
    // "-101" has the right length of four, so a check of the length alone would let it through.
    for (const char* bad : {"0230", "1301", "0000", "0100", "abcd", "123", "12345", "", "-101"}) {
        Reply reply = get(std::string("/api/type/") + bad);
        EXPECT_EQ(reply.status, 400) << bad;
        // The default is true, so a reply without "status" fails here instead of passing as a
        // refusal.
        EXPECT_FALSE(reply.json().value("status", true)) << bad;
    }
}

TEST_F(ReadingApiTest, DailyReplyCarriesTheRecordKeysAndIsTheSameForTheSameDay) {
    // Type 3, teller 1. The order of the numbers in the path matters, as both are small integers
    // and would be accepted the other way round.
    Reply first = get("/api/daily/3/1/20240514");
    ASSERT_EQ(first.status, 200) << first.body;
    Json body = first.json();
    EXPECT_EQ(keysOf(body),
              (std::vector<std::string>{"status", "created", "type_analysis", "result", "input", "index"}));
    EXPECT_EQ(keysOf(body["result"]),
              (std::vector<std::string>{"index", "isReverse", "tarotName", "tarotId", "levelName", "levelId",
                                        "positionName", "fortuneTellerId", "fortuneTellerName", "text1", "text2",
                                        "text3", "color", "itemName", "itemUrl", "description"}));
    EXPECT_EQ(keysOf(body["input"]), (std::vector<std::string>{"typeId", "date", "tellerId", "index"}));
    EXPECT_EQ(keysOf(body["index"]), (std::vector<std::string>{"typeId", "date", "index", "reverse"}));
    // The date stays text while the teller is a number.
    EXPECT_EQ(body["input"]["date"], "20240514");
    EXPECT_EQ(body["input"]["tellerId"], 1);

    // The texts are those of the card in its position.
    const Json& result = body["result"];
    // The fixture's texts name their card and position, so "9upright" in a text proves that it was
    // taken from card 9, upright.
    int card = result["tarotId"];
    std::string position = result["isReverse"].get<bool>() ? "reversed" : "upright";
    EXPECT_EQ(result["text1"], fmt::format("{}{}の一日", card, position));
    EXPECT_EQ(result["text3"], fmt::format("{}{}の鍵", card, position));
    // The same formula writeTexts uses. Card 9 has level 9 % 5 + 1 = 5 upright and (9 + 2) % 5 + 1
    // = 2 reversed.
    EXPECT_EQ(result["levelId"], position == "upright" ? card % 5 + 1 : (card + 2) % 5 + 1);

    // Thirty hours on from noon of 14 May is 18:00 on 15 May, so the service's own day has
    // changed. The reading of a named day must not follow it; only the moment of the reply may
    // differ.
    advanceClock(std::chrono::hours(30));
    EXPECT_EQ(timeless(get("/api/daily/3/1/20240514").json()), timeless(body));
}

// The reply for tomorrow must carry the next day in its input, not the day that was asked.
TEST_F(ReadingApiTest, TomorrowIsTheDailyReadingOfTheNextDay) {
    // An ordinary day, the end of a year, and both sides of a leap day, where adding one to the
    // digits would give a day that does not exist, such as 20231232.
    for (auto [asked, next] : {std::pair{"20240514", "20240515"}, std::pair{"20231231", "20240101"},
                               std::pair{"20240228", "20240229"}, std::pair{"20240229", "20240301"}}) {
        Json tomorrow = get(fmt::format("/api/tomorrow/5/12/{}", asked)).json();
        Json daily = get(fmt::format("/api/daily/5/12/{}", next)).json();
        ASSERT_TRUE(tomorrow["status"].get<bool>()) << asked;
        EXPECT_EQ(tomorrow["input"]["date"], next);
        EXPECT_EQ(tomorrow["result"], daily["result"]) << asked;
        EXPECT_EQ(tomorrow["input"], daily["input"]) << asked;
        EXPECT_EQ(tomorrow["index"], daily["index"]) << asked;
    }
}

// Checks the spread of the daily readings for one type and teller over 365 days, from 1 January to
// 30 December 2024.
TEST_F(ReadingApiTest, AYearOfDaysDealsEveryCardInBothPositionsAndEveryLevel) {
    std::set<int> cards, levels;
    std::set<bool> positions;
    std::vector<int> firstTeller, otherTeller;
    auto start = std::chrono::sys_days(std::chrono::year(2024) / 1 / 1);
    for (int i = 0; i < 365; ++i) {
        Json result = get(fmt::format("/api/daily/7/4/{}", dayText(start + std::chrono::days(i)))).json()["result"];
        cards.insert(result["tarotId"].get<int>());
        levels.insert(result["levelId"].get<int>());
        positions.insert(result["isReverse"].get<bool>());
        // Twenty days are enough to compare two tellers. Single days may agree by chance, so the
        // two rows are compared as a whole.
        if (i < 20) {
            firstTeller.push_back(result["index"]);
            otherTeller.push_back(
                get(fmt::format("/api/daily/7/5/{}", dayText(start + std::chrono::days(i)))).json()["result"]["index"]);
        }
    }
    // The fixture has 22 cards, and their levels in both positions cover 1 to 5, so anything
    // missing here was not dealt.
    EXPECT_EQ(cards.size(), 22u);
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_NE(firstTeller, otherTeller);
}

// Separates a route that is matched but holds a bad value (400) from a path that fits no route
// (404).
TEST_F(ReadingApiTest, BadDayRequestsAreRefused) {
    // Types end at 12 and tellers at 22, so 0, 13 and 23 lie just outside. An empty teller still
    // counts as a bad value, and 1899 is refused though it is a real year.
    for (const char* path : {"/api/daily/0/1/20240514", "/api/daily/13/1/20240514", "/api/daily/x/1/20240514",
                             "/api/daily/1/0/20240514", "/api/daily/1/23/20240514", "/api/daily/1/1/20240230",
                             "/api/daily/1/1/2024051", "/api/daily/1/1/abcdefgh", "/api/daily/1/1/18991231",
                             "/api/tomorrow/1/1/20241301", "/api/daily/1//20240514", "/api/daily/99999/1/20240514"}) {
        Reply reply = get(path);
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_FALSE(reply.json().value("status", true)) << path;
    }
    // One part too few, one too many, and an unknown name. Under /api/ even these answer in JSON
    // with a false status.
    for (const char* path : {"/api/daily/1/1", "/api/daily/1/1/20240514/x", "/api/nothing"}) {
        Reply reply = get(path);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_FALSE(reply.json().value("status", true)) << path;
    }
}

TEST_F(ReadingApiTest, ItemUrlIsThePictureOnThisServiceUnderTheNameItWasAskedBy) {
    // Items with a PNG are given as PNG, the others as the WebP they are baked to.
    std::string prefix = fmt::format("https://localhost:{}/fortune_items/", server->port());
    // Collects the content types met, so that the test cannot pass on days that all happened to
    // give the same kind of picture.
    std::set<std::string> types;
    // Starting at 10 keeps the day at two digits without padding.
    for (int day = 10; day < 30; ++day) {
        std::string url = get(fmt::format("/api/daily/1/1/202405{}", day)).json()["result"]["itemUrl"];
        ASSERT_EQ(url.substr(0, prefix.size()), prefix);
        std::string name = url.substr(prefix.size());
        Reply picture = get("/fortune_items/" + name);
        ASSERT_EQ(picture.status, 200) << url;
        bool png = name.ends_with(".png");
        // The fixture writes each picture as its format's first bytes and its name:
        // "moon_key.webp" holds "RIFF moon_key". The body thus shows that the link leads to the
        // picture it names.
        EXPECT_EQ(picture.body, (png ? "\x89PNG " : "RIFF ") + name.substr(0, name.find('.')));
        types.insert(picture.contentType);
    }
    EXPECT_EQ(types, (std::set<std::string>{"image/png", "image/webp"}));

    // The request still goes to localhost; only the Host header changes. The embedded host is
    // taken over into the link without a port, while a host the service does not know falls back
    // to localhost and its port.
    std::string embedded =
        get("/api/daily/1/1/20240514", {{"Host", std::string(kEmbeddedHost)}}).json()["result"]["itemUrl"];
    EXPECT_EQ(embedded.substr(0, embedded.find("/fortune_items/")), "https://" + std::string(kEmbeddedHost));
    std::string foreign = get("/api/daily/1/1/20240514", {{"Host", "elsewhere.example"}}).json()["result"]["itemUrl"];
    EXPECT_EQ(foreign.substr(0, prefix.size()), prefix);
}

// The fixture's premium file n has a spread of n cards, so the number of cards tells which file a
// topic was read from.
TEST_F(ReadingApiTest, EachPremiumTopicLaysItsOwnSpreadWithDifferentCards) {
    // Topics 9 and 10 do not exist, so topic and file part ways at the end: topic 11 reads file 9
    // and topic 12 reads file 10.
    const std::vector<int> topics{1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
    for (std::size_t file = 1; file <= topics.size(); ++file) {
        Reply reply = get(fmt::format("/api/supreme/{}/3", topics[file - 1]));
        ASSERT_EQ(reply.status, 200) << reply.body;
        Json body = reply.json();
        const Json& result = body["result"];
        EXPECT_EQ(keysOf(result), (std::vector<std::string>{"group", "categoryId", "categoryName", "resultId",
                                                            "levelId", "levelName", "image", "texts"}));
        // In the result this key is a boolean; the topic's number is found under the same key of
        // the input.
        EXPECT_TRUE(result["categoryId"].is_boolean());
        EXPECT_EQ(body["input"]["categoryId"], topics[file - 1]);
        EXPECT_EQ(body["input"]["tellerId"], 3);
        const Json& cards = result["image"]["cards"];
        ASSERT_EQ(cards.size(), file);
        // A set drops repeats, so its size equals the spread's only when no card was dealt twice.
        // Being sorted, it also gives the lowest and highest card at its ends.
        std::set<int> drawn;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(keysOf(cards[i]), (std::vector<std::string>{"cardId", "name", "normal", "x", "y"}));
            drawn.insert(cards[i]["cardId"].get<int>());
            // Third card of file 4: x = 100 * 2 = 200 and y = 50 * 4 = 200. The x values show that
            // the cards keep the order of the spread.
            EXPECT_EQ(cards[i]["x"], 100 * static_cast<int>(i));
            EXPECT_EQ(cards[i]["y"], 50 * static_cast<int>(file));
        }
        EXPECT_EQ(drawn.size(), file);
        EXPECT_GE(*drawn.begin(), 1);
        EXPECT_LE(*drawn.rbegin(), 22);
        // The level is dealt, not known beforehand, so it is read from the reply and bounded
        // first. File 9 at level 2 must then give "9-2-1" to "9-2-4".
        int level = result["levelId"];
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 5);
        EXPECT_EQ(result["texts"],
                  Json::array({fmt::format("{}-{}-1", file, level), fmt::format("{}-{}-2", file, level),
                               fmt::format("{}-{}-3", file, level), fmt::format("{}-{}-4", file, level)}));
    }
    // 9 and 10 lie inside the range of topic numbers, so a check of the bounds alone would not
    // refuse them.
    for (const char* path : {"/api/supreme/9/1", "/api/supreme/10/1", "/api/supreme/0/1", "/api/supreme/13/1",
                             "/api/supreme/x/1", "/api/supreme/1/0", "/api/supreme/1/23"}) {
        Reply reply = get(path);
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_FALSE(reply.json().value("status", true)) << path;
    }
}

TEST_F(ReadingApiTest, MiniReadingDrawsOneCardDatedTodayOfTheService) {
    Json body = get("/api/mini/22").json();
    ASSERT_TRUE(body["status"].get<bool>());
    // The key is "typeAnalysis" here but "type_analysis" in the daily reply; clients see both
    // spellings.
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"status", "created", "typeAnalysis", "result", "input"}));
    EXPECT_EQ(keysOf(body["input"]), (std::vector<std::string>{"tellerId", "index", "date"}));
    EXPECT_EQ(body["input"]["tellerId"], 22);
    // No date is asked for, so the service takes it from its clock, which the fixture sets to 14
    // May 2024.
    EXPECT_EQ(body["input"]["date"], dayText(std::chrono::floor<std::chrono::days>(now())));
    const Json& result = body["result"];
    int card = result["tarotId"];
    std::string position = result["isReverse"].get<bool>() ? "reversed" : "upright";
    EXPECT_EQ(result["text"], fmt::format("{}{}のひとこと", card, position));
    for (const char* path : {"/api/mini/0", "/api/mini/23", "/api/mini/", "/api/mini/ab"})
        EXPECT_EQ(get(path).status, 400) << path;
}

// The cards dealt afresh come from the service's draw: the same draws deal the same premium spread and mini card.
TEST_F(ReadingApiTest, TheReadingsDealtAfreshFollowTheServicesDraw) {
    // Starts the server with a seeded draw and returns what it deals. The premium reading is asked
    // before the mini one each time, because both use up numbers of the same sequence.
    auto dealt = [&](std::uint32_t seed) {
        // Shared, so that copies of the function go on with one sequence instead of each repeating
        // it from the seed.
        auto generator = std::make_shared<std::mt19937>(seed);
        draw = [generator](std::uint32_t bound) {
            // The distribution includes its upper end, so bound - 1 keeps the result below the
            // bound.
            return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(*generator);
        };
        // The draw is handed over at the start, so a new one takes effect only after this.
        startServer();
        Json premium = get("/api/supreme/8/3").json()["result"]["image"]["cards"];
        Json mini = get("/api/mini/3").json()["result"];
        return std::pair(premium, std::pair(mini["tarotId"], mini["isReverse"]));
    };
    auto first = dealt(7);
    EXPECT_EQ(first.first.size(), 8u);
    EXPECT_EQ(dealt(7), first);
    std::set<std::string> others;
    // Two seeds could deal the same spread, so more than one distinct spread among the five is all
    // that is asked.
    for (std::uint32_t seed = 100; seed < 105; ++seed) others.insert(dealt(seed).first.dump());
    EXPECT_GT(others.size(), 1u) << "the draw decides the spread";

    // Position 5 of the 44: the third card, reversed.
    draw = [](std::uint32_t) { return 5u; };
    // Counting from 0 with two positions to a card, 5 / 2 + 1 = 3 gives the card and the remainder
    // 1 the reversed position.
    startServer();
    Json mini = get("/api/mini/3").json()["result"];
    EXPECT_EQ(mini["tarotId"], 3);
    EXPECT_EQ(mini["isReverse"], true);
}

// A system or version that is not let in is an answer, not an error: the reply is 200 with a false
// status and repeats what was sent. Only a missing field gives 400.
TEST_F(ReadingApiTest, VersionCheckLetsKnownSystemsFromTheMinimumOn) {
    struct Case {
        const char* os;
        const char* version;
        bool allowed;
    };
    // 1.0.0 itself is let in, and a version of two parts such as 1.2 is understood. The system's
    // name must match in case, and a version that is not made of numbers is refused.
    for (const Case& c : {Case{"Android", "1.0.0", true}, Case{"Android", "1.2", true}, Case{"Android", "0.9.9", false},
                          Case{"iOS", "1.0.0", false}, Case{"android", "1.0.0", false}, Case{"Android", "1.x", false},
                          Case{"Android", "", false}}) {
        Reply reply = post("/api/app/version", {{"os", c.os}, {"version", c.version}});
        ASSERT_EQ(reply.status, 200);
        Json body = reply.json();
        EXPECT_EQ(body["status"], c.allowed) << c.os << " " << c.version;
        EXPECT_EQ(body["os"], c.os);
        EXPECT_EQ(body["version"], c.version);
    }
    EXPECT_EQ(post("/api/app/version", {{"os", "Android"}}).status, 400);
}

TEST_F(ReadingApiTest, WithoutTheirTextsTheReadingsSayTheyCannotRead) {
    // Topic 1 reads file 1, which is still there, yet it answers 503: one missing spread closes
    // the premium readings as a whole and leaves the daily ones open.
    std::filesystem::remove(contentDir / "premium" / "07.toml");
    startServer();
    EXPECT_EQ(get("/api/supreme/1/1").status, 503);
    EXPECT_EQ(get("/api/daily/1/1/20240514").status, 200);

    // Now the content folder is one that does not exist, so none of the readings has its texts.
    startServer(false);
    for (const char* path : {"/api/type/0101", "/api/daily/1/1/20240514", "/api/supreme/1/1", "/api/mini/1"}) {
        Reply reply = get(path);
        EXPECT_EQ(reply.status, 503) << path;
        EXPECT_FALSE(reply.json().value("status", true)) << path;
    }
}

}  // namespace
}  // namespace service::test
