/*
 * Works out the tarot readings and answers them as JSON. Each reading checks the request's text
 * first (400), then whether the parts it needs are usable (503), and only then looks up or draws
 * cards; the lookups rely on that order. The day reading follows from type, teller and date alone,
 * so the same request gets the same cards, while the premium and mini readings draw at random.
 * Nothing is kept between calls.
 */
#include "service/Readings.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <random>

#include "service/Dates.h"

namespace service {
namespace {

using Json = nlohmann::ordered_json;

using Part = ReadingTexts::Part;

constexpr int kTellerCount = 22;
// Positions run from 0 to 43: position / 2 + 1 is the card, and an odd position is reversed.
// Position 7 is card 4 reversed.
constexpr int kPositions = kCardCount * 2;  // every card upright and reversed
constexpr std::array<const char*, kLevelCount> kLevelNames{"とてもわるい", "わるい", "ふつう", "よい", "とてもよい"};

// Levels count from 1, so level 5 reads entry 4. A level outside 1 to 5 makes at throw.
const char* levelName(int level) {
    return kLevelNames.at(static_cast<std::size_t>(level - 1));
}
const char* positionName(bool isReversed) {
    return isReversed ? "逆位置" : "正位置";
}

// A number of at most three plain decimal digits within the range.
std::optional<int> number(std::string_view text, int low, int high) {
    // Three digits cannot overflow an int. Leading zeros pass, so 007 is 7, but 0007 is too long.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < low || value > high) return std::nullopt;
    return value;
}

// The same text always gives the same number, on every machine.
std::uint64_t stableHash(const std::string& text) {
    std::array<unsigned char, 8> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    std::uint64_t value = 0;
    // The first byte ends up highest whatever the machine's byte order, which copying the bytes
    // into the integer would not ensure.
    for (unsigned char byte : digest) value = value << 8 | byte;
    return value;
}

// Gives a number from 0 to bound - 1. A draw function in the request takes precedence and has to
// keep to that range, since the results serve as indexes. Otherwise libsodium draws, without the
// bias of a plain remainder.
std::uint32_t drawBelow(const ReadingRequest& request, std::uint32_t bound) {
    return request.draw ? request.draw(bound) : randombytes_uniform(bound);
}

// Rounds down for a positive b, where C++ rounds toward zero. Day -1 divided by 44 gives -1
// instead of 0; otherwise the days just before and after 1970 would share one stretch.
long floorDivide(long a, long b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

ApiReply refuse(const ReadingRequest& request, int status, std::string_view message) {
    return {status, refusal(request.now, message)};
}

// A 503 because the request itself is in order and the content is what cannot be read.
ApiReply unusable(const ReadingRequest& request) {
    return refuse(request, 503, "占いの文章が用意できていません");
}

// ordered_json keeps the keys in the order they are written, where nlohmann's default type would
// sort them.
ApiReply reply(const Json& body) {
    return {200, body.dump()};
}

}  // namespace

std::string refusal(std::chrono::system_clock::time_point now, std::string_view message) {
    return Json{{"status", false}, {"created", localTimestamp(now)}, {"message", message}}.dump();
}

ApiReply typeReading(const ReadingRequest& request, std::string_view mmdd) {
    auto birthday = parseBirthday(mmdd);
    if (!birthday) return refuse(request, 400, "誕生日は MMDD で指定してください");
    // The cards are needed too, for the name of the type's tarot card.
    if (!request.texts.usable({Part::Cards, Part::Types})) return unusable(request);
    const FortuneType* type = request.texts.typeOfBirthday(*birthday);
    if (!type) return unusable(request);
    return reply(Json{{"status", true},
                      {"created", localTimestamp(request.now)},
                      {"type", type->zodiac + "タイプ"},
                      {"result",
                       {{"typeId", type->id},
                        {"zodiac", type->zodiac},
                        {"startAt", type->start},
                        {"endAt", type->end},
                        {"tarotId", type->tarot},
                        {"tarotName", request.texts.card(type->tarot).name},
                        {"itemName", type->item},
                        {"itemId", type->itemId},
                        {"description", type->description}}},
                      {"input", {{"mmdd", *birthday}}}});
}

// Every choice comes from hashes of type, teller and day, never from drawBelow. Asking on 1 May
// with tomorrow set therefore gives the card and item that asking for 2 May itself gives.
ApiReply dayReading(const ReadingRequest& request, std::string_view typeText, std::string_view tellerText,
                    std::string_view dateText, bool tomorrow) {
    // The range only limits the text; whether such a type exists is settled by type() below.
    auto typeId = number(typeText, 1, 999);
    auto teller = number(tellerText, 1, kTellerCount);
    auto requested = Day::parse(dateText);
    if (!typeId || !teller || !requested)
        return refuse(request, 400, "タイプ、占い師、日付のいずれかが正しくありません");
    if (!request.texts.usable({Part::Cards, Part::Types, Part::Items})) return unusable(request);
    const FortuneType* type = request.texts.type(*typeId);
    if (!type) return refuse(request, 400, "そのタイプはありません");
    // The reply names this day, not the one sent: 20241231 with tomorrow set is answered as
    // 20250101.
    Day day = tomorrow ? requested->next() : *requested;

    // Each stretch of 44 days deals every position once, in an order of its own.
    long dayNumber = day.number();
    std::array<int, kPositions> order{};
    std::iota(order.begin(), order.end(), 0);
    // The seed holds the number of the stretch, not of the day, so all its 44 days shuffle the
    // same order and each reads another place in it. With the day in the seed, positions could
    // repeat within a stretch.
    std::mt19937_64 shuffle(
        stableHash(fmt::format("day:{}:{}:{}", *typeId, *teller, floorDivide(dayNumber, kPositions))));
    // A Fisher-Yates shuffle written out, because the standard fixes the sequence of mt19937_64
    // but not how std::shuffle uses it. With std::shuffle another library could deal other cards
    // for the same day.
    for (int i = kPositions - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[shuffle() % static_cast<std::uint64_t>(i + 1)]);
    // Day 19858 lies in stretch 451, which begins at 451 * 44 = 19844, so it reads place 14.
    // Rounding down keeps the place between 0 and 43 for days before 1970 as well.
    int position = order[static_cast<std::size_t>(dayNumber - floorDivide(dayNumber, kPositions) * kPositions)];
    int cardId = position / 2 + 1;
    bool isReversed = position % 2 == 1;
    const TarotCard& card = request.texts.card(cardId);
    const CardSide& side = card.side(isReversed);
    const auto& items = request.texts.luckyItems();
    // The remainder depends on the length of the list, so adding or removing an item changes the
    // lucky items of days that were already read.
    const LuckyItem& item = items[stableHash(fmt::format("item:{}:{}:{}", *typeId, *teller, dayNumber)) % items.size()];

    int index = position + 1;
    // Built once because the reply carries it twice, inside input and at the top level.
    Json dayIndex{{"typeId", *typeId}, {"date", day.text()}, {"index", index}, {"reverse", isReversed}};
    return reply(
        Json{{"status", true},
             {"created", localTimestamp(request.now)},
             {"type_analysis", fmt::format("{}の{}の運勢", type->zodiac, tomorrow ? "明日" : "今日")},
             {"result",
              {{"index", index},
               {"isReverse", isReversed},
               {"tarotName", card.name},
               {"tarotId", cardId},
               {"levelName", levelName(side.level)},
               {"levelId", side.level},
               {"positionName", positionName(isReversed)},
               {"fortuneTellerId", *teller},
               {"fortuneTellerName", ""},
               {"text1", side.overall},
               {"text2", side.love},
               {"text3", side.key},
               {"color", side.color},
               {"itemName", item.name},
               {"itemUrl", request.itemUrl(item)},
               {"description", type->description}}},
             {"input", {{"typeId", *typeId}, {"date", day.text()}, {"tellerId", *teller}, {"index", dayIndex}}},
             {"index", dayIndex}});
}

ApiReply premiumReading(const ReadingRequest& request, std::string_view topicText, std::string_view tellerText) {
    // The topic numbers have a gap, so topic() decides which exist; the range here only limits the
    // text.
    auto topicNumber = number(topicText, 1, 999);
    auto teller = number(tellerText, 1, kTellerCount);
    if (!topicNumber || !teller) return refuse(request, 400, "テーマまたは占い師が正しくありません");
    if (!request.texts.usable({Part::Cards, Part::Topics})) return unusable(request);
    const PremiumTopic* topic = request.texts.topic(*topicNumber);
    if (!topic) return refuse(request, 400, "そのテーマはありません");

    std::array<int, kCardCount> deck{};
    // Shuffling the card numbers 1 to 22 and dealing from the front means that no card comes up
    // twice in a spread.
    std::iota(deck.begin(), deck.end(), 1);
    for (int i = kCardCount - 1; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[drawBelow(request, static_cast<std::uint32_t>(i + 1))]);
    Json cards = Json::array();
    // The first pass of the loop below sets it to 1 to 5. A usable Topics part has no empty
    // spread, so level - 1 is a valid index afterwards.
    int level = 0;
    for (std::size_t i = 0; i < topic->spread.size(); ++i) {
        // These draws come after the 21 of the shuffle, one for each place. A draw function that
        // replays fixed numbers has to supply them in that order.
        bool upright = drawBelow(request, 2) == 0;
        const TarotCard& card = request.texts.card(deck[i]);
        // The first card laid sets the tone of the whole reading.
        if (i == 0) level = card.side(!upright).level;
        cards.push_back({{"cardId", deck[i]},
                         {"name", card.name},
                         {"normal", upright},
                         {"x", topic->spread[i].x},
                         {"y", topic->spread[i].y}});
    }
    // Numbers each pairing of file and level from 1 to 50: layout 9 at level 3 gives 8 * 5 + 3 =
    // 43.
    int resultId = (topic->layout - 1) * kLevelCount + level;
    const auto& texts = topic->texts[static_cast<std::size_t>(level - 1)];
    return reply(Json{{"status", true},
                      {"created", localTimestamp(request.now)},
                      {"type", topic->name},
                      {"result",
                       {{"group", *teller},
                        {"categoryId", true},
                        {"categoryName", topic->name},
                        {"resultId", resultId},
                        {"levelId", level},
                        {"levelName", levelName(level)},
                        {"image", {{"layoutId", topic->layout}, {"cards", cards}}},
                        {"texts", Json(texts)}}},
                      {"input", {{"categoryId", topic->number}, {"index", resultId}, {"tellerId", *teller}}}});
}

// Each call draws anew, so two calls on one day can give different cards.
ApiReply miniReading(const ReadingRequest& request, std::string_view tellerText) {
    auto teller = number(tellerText, 1, kTellerCount);
    if (!teller) return refuse(request, 400, "占い師が正しくありません");
    // Only the cards matter here, so faults in types, topics or items do not stop this reading.
    if (!request.texts.usable({Part::Cards})) return unusable(request);
    // One draw settles card and direction together, all 44 equally likely: 43 is card 22 reversed
    // and goes out as index 44.
    int position = static_cast<int>(drawBelow(request, kPositions));
    int cardId = position / 2 + 1;
    bool isReversed = position % 2 == 1;
    const TarotCard& card = request.texts.card(cardId);
    const CardSide& side = card.side(isReversed);
    return reply(
        Json{{"status", true},
             {"created", localTimestamp(request.now)},
             {"typeAnalysis", "ミニタロット"},
             {"result",
              {{"tarotId", cardId},
               {"tarotName", card.name},
               {"isReverse", isReversed},
               {"levelId", side.level},
               {"levelName", levelName(side.level)},
               {"positionName", positionName(isReversed)},
               {"fortuneTellerId", *teller},
               {"fortuneTellerName", ""},
               {"text", side.mini},
               {"description", card.english}}},
             {"input", {{"tellerId", *teller}, {"index", position + 1}, {"date", Day::local(request.now).text()}}}});
}

}  // namespace service
