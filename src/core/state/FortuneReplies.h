/*
 * Plain records with default values, each paired with a free function template `fields` that hands
 * a visitor every key together with a reference to the member stored under it. The visitor decides
 * what happens to the member, so one list can serve for filling a record and for writing it out.
 * Records nest: a whole reply hands over `result` and `input` as records of their own, whose
 * `fields` sit beside them in their namespaces, where argument-dependent lookup finds them. A
 * member missing from its `fields` never reaches a visitor and would stay at its default.
 */
#pragma once

#include <string>
#include <vector>

// The web API's replies to the readings, as they arrive and as the save record keeps them. Field names are the JSON
// keys, odd spellings included; keys a record does not declare are passed over. A reply is good only when `status`
// is true.

namespace FortuneDataIndexAsset {
// A daily reply holds this record twice, at its top level and again inside `input`; nothing here
// makes the two agree.
struct FortuneDataIndex {
    int typeId = 0;
    std::string date;
    int index = 0;
    bool reverse = false;
};
// The record is taken by non-const reference, so a visitor may assign to the members; a const
// record does not bind, even for a visitor that only reads.
template <class V>
void fields(V& v, FortuneDataIndex& r) {
    v("typeId", r.typeId);
    v("date", r.date);
    v("index", r.index);
    // The key is `reverse` here but `isReverse` in the daily and mini results. A key spelled the
    // other way would leave the member at false.
    v("reverse", r.reverse);
}
}  // namespace FortuneDataIndexAsset

namespace FortuneDataInputAsset {
struct FortuneDataInput {
    int typeId = 0;
    // With a fixed width and the year first, two such texts compare in date order: "20240131"
    // sorts before "20240201".
    std::string date;  // "yyyyMMdd": the day the reading is for
    // Character id 0 travels as 1 and id 21 as 22, so the default 0 stands for no character.
    // Subtract 1 before using it as a row of the talk tables.
    int tellerId = 0;  // character id + 1
    FortuneDataIndexAsset::FortuneDataIndex index;
};
template <class V>
void fields(V& v, FortuneDataInput& r) {
    v("typeId", r.typeId);
    v("date", r.date);
    v("tellerId", r.tellerId);
    v("index", r.index);
}
}  // namespace FortuneDataInputAsset

namespace FortuneDataResultAsset {
struct FortuneDataResult {
    int index = 0;
    bool isReverse = false;
    std::string tarotName;
    // The default 0 lies outside the range, which tells a result without a card from one with the
    // first card.
    int tarotId = 0;  // 1 to 22
    std::string levelName;
    // The result talk picks its slot as 6 - level: level 5 reads slot 1 and level 1 reads slot 5.
    // An unset level of 0 would give slot 6, the consolation line, and not an empty text, so the
    // slot check does not catch it.
    int levelId = 0;  // 1 (worst) to 5 (best)
    std::string positionName;
    int fortuneTellerId = 0;
    std::string fortuneTellerName;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string color;
    std::string itemName;
    std::string itemUrl;
    std::string description;
};
template <class V>
void fields(V& v, FortuneDataResult& r) {
    v("index", r.index);
    v("isReverse", r.isReverse);
    v("tarotName", r.tarotName);
    v("tarotId", r.tarotId);
    v("levelName", r.levelName);
    v("levelId", r.levelId);
    v("positionName", r.positionName);
    v("fortuneTellerId", r.fortuneTellerId);
    v("fortuneTellerName", r.fortuneTellerName);
    v("text1", r.text1);
    v("text2", r.text2);
    v("text3", r.text3);
    v("color", r.color);
    v("itemName", r.itemName);
    v("itemUrl", r.itemUrl);
    v("description", r.description);
}
}  // namespace FortuneDataResultAsset

// The daily reading.
namespace FortuneWebRequestDataAsset {
struct FortuneWebRequestData {
    // False until a reply says otherwise, so a default record or a reply without the key does not
    // count as good.
    bool status = false;
    std::string created;
    // Spelled with an underscore here and as `typeAnalysis` in the mini reply; the two keys are
    // not interchangeable.
    std::string type_analysis;
    FortuneDataResultAsset::FortuneDataResult result;
    FortuneDataInputAsset::FortuneDataInput input;
    FortuneDataIndexAsset::FortuneDataIndex index;
};
template <class V>
void fields(V& v, FortuneWebRequestData& r) {
    v("status", r.status);
    v("created", r.created);
    v("type_analysis", r.type_analysis);
    v("result", r.result);
    v("input", r.input);
    v("index", r.index);
}
}  // namespace FortuneWebRequestDataAsset

// The reading for tomorrow has the daily reading's form; its `input.date` is the day after the request.
namespace FortuneTomorrowDataIndexAsset {
using FortuneTomorrowDataIndex = FortuneDataIndexAsset::FortuneDataIndex;
}
namespace FortuneTomorrowDataInputAsset {
using FortuneTomorrowDataInput = FortuneDataInputAsset::FortuneDataInput;
}
namespace FortuneTomorrowDataResultAsset {
using FortuneTomorrowDataResult = FortuneDataResultAsset::FortuneDataResult;
}
namespace FortuneTomorrowWebRequestDataAsset {
using FortuneTomorrowWebRequestData = FortuneWebRequestDataAsset::FortuneWebRequestData;
}

// The fortune type of a birthday.
namespace FortuneTypeDataResultAsset {
// Has an `itemId` where the daily result has an `itemUrl`, so code that shows the item cannot
// treat the two results alike.
struct FortuneTypeDataResult {
    int typeId = 0;
    std::string zodiac;
    int startAt = 0;
    int endAt = 0;
    int tarotId = 0;
    std::string tarotName;
    std::string itemName;
    int itemId = 0;
    std::string description;
};
template <class V>
void fields(V& v, FortuneTypeDataResult& r) {
    v("typeId", r.typeId);
    v("zodiac", r.zodiac);
    v("startAt", r.startAt);
    v("endAt", r.endAt);
    v("tarotId", r.tarotId);
    v("tarotName", r.tarotName);
    v("itemName", r.itemName);
    v("itemId", r.itemId);
    v("description", r.description);
}
}  // namespace FortuneTypeDataResultAsset

namespace FortuneTypeDataInputAsset {
struct FortuneTypeDataInput {
    // An int keeps no leading zero: a month and day written "0105" is 105 here, and "1225" is
    // 1225. Pad to four digits before cutting it into month and day.
    int mmdd = 0;
};
template <class V>
void fields(V& v, FortuneTypeDataInput& r) {
    v("mmdd", r.mmdd);
}
}  // namespace FortuneTypeDataInputAsset

namespace FortuneTypeWebRequestDataAsset {
// Unlike the daily reply, it has no `index` record, and its text beside `created` goes by the key
// `type`.
struct FortuneTypeWebRequestData {
    bool status = false;
    std::string created;
    std::string type;
    FortuneTypeDataResultAsset::FortuneTypeDataResult result;
    FortuneTypeDataInputAsset::FortuneTypeDataInput input;
};
template <class V>
void fields(V& v, FortuneTypeWebRequestData& r) {
    v("status", r.status);
    v("created", r.created);
    v("type", r.type);
    v("result", r.result);
    v("input", r.input);
}
}  // namespace FortuneTypeWebRequestDataAsset

// The one-card mini reading.
namespace FortuneMiniDataResultAsset {
struct FortuneMiniDataResult {
    int tarotId = 0;
    std::string tarotName;
    bool isReverse = false;
    int levelId = 0;
    std::string levelName;
    std::string positionName;
    int fortuneTellerId = 0;
    std::string fortuneTellerName;
    // One text under the key `text`, where the daily result has `text1` to `text3`.
    std::string text;
    std::string description;
};
template <class V>
void fields(V& v, FortuneMiniDataResult& r) {
    v("tarotId", r.tarotId);
    v("tarotName", r.tarotName);
    v("isReverse", r.isReverse);
    v("levelId", r.levelId);
    v("levelName", r.levelName);
    v("positionName", r.positionName);
    v("fortuneTellerId", r.fortuneTellerId);
    v("fortuneTellerName", r.fortuneTellerName);
    v("text", r.text);
    v("description", r.description);
}
}  // namespace FortuneMiniDataResultAsset

namespace FortuneMiniDataInputAsset {
// `index` is a plain number here, while the daily input holds a whole record under the same key,
// so neither input can be read with the other's `fields`.
struct FortuneMiniDataInput {
    int tellerId = 0;
    int index = 0;
    // The empty default equals no day's text, so a record never filled cannot pass for today's
    // reading.
    std::string date;  // the phone's own "yyyyMMdd" once the reply has been taken
};
template <class V>
void fields(V& v, FortuneMiniDataInput& r) {
    v("tellerId", r.tellerId);
    v("index", r.index);
    v("date", r.date);
}
}  // namespace FortuneMiniDataInputAsset

namespace FortuneMiniWebRequestDataAsset {
struct FortuneMiniWebRequestData {
    bool status = false;
    std::string created;
    std::string typeAnalysis;
    FortuneMiniDataResultAsset::FortuneMiniDataResult result;
    FortuneMiniDataInputAsset::FortuneMiniDataInput input;
};
template <class V>
void fields(V& v, FortuneMiniWebRequestData& r) {
    v("status", r.status);
    v("created", r.created);
    v("typeAnalysis", r.typeAnalysis);
    v("result", r.result);
    v("input", r.input);
}
}  // namespace FortuneMiniWebRequestDataAsset

// The premium reading.
namespace FortuneSupremeDataCardAsset {
struct FortuneSupremeDataCard {
    int cardId = 0;  // 1 to 22
    std::string name;
    // The sense is opposite to `isReverse` of the other readings: an upright card is true here and
    // false there. Negate it when passing a card between them; a reply without the key shows the
    // card turned.
    bool normal = false;  // upright; false shows the card turned
    int x = 0;
    int y = 0;
};
template <class V>
void fields(V& v, FortuneSupremeDataCard& r) {
    v("cardId", r.cardId);
    v("name", r.name);
    v("normal", r.normal);
    v("x", r.x);
    v("y", r.y);
}
}  // namespace FortuneSupremeDataCardAsset

namespace FortuneSupremeDataImageAsset {
struct FortuneSupremeDataImage {
    int layoutId = 0;
    // Position in the list carries the laying order, so the list must not be sorted or regrouped.
    // It is empty until filled, and its length is not fixed here.
    std::vector<FortuneSupremeDataCardAsset::FortuneSupremeDataCard> cards;  // in the order they are laid
};
template <class V>
void fields(V& v, FortuneSupremeDataImage& r) {
    v("layoutId", r.layoutId);
    // A visitor has to handle a list of records here, and a list of plain texts at `texts` of the
    // result.
    v("cards", r.cards);
}
}  // namespace FortuneSupremeDataImageAsset

namespace FortuneSupremeDataResultAsset {
struct FortuneSupremeDataResult {
    int group = 0;
    // Shares its key with the int in `input`; the different types keep each `fields` call matched
    // to the form in which that part of the reply carries it.
    bool categoryId = false;  // a truth value in the reply; the topic travels in `input.categoryId`
    std::string categoryName;
    int resultId = 0;
    int levelId = 0;
    std::string levelName;
    FortuneSupremeDataImageAsset::FortuneSupremeDataImage image;
    // Starts as four empty texts, so `texts[0]` to `texts[3]` exist in a default record. Nothing
    // here holds the length at four once the list is assigned, so check the size before indexing a
    // filled one.
    std::vector<std::string> texts = std::vector<std::string>(4);
};
template <class V>
void fields(V& v, FortuneSupremeDataResult& r) {
    v("group", r.group);
    v("categoryId", r.categoryId);
    v("categoryName", r.categoryName);
    v("resultId", r.resultId);
    v("levelId", r.levelId);
    v("levelName", r.levelName);
    v("image", r.image);
    v("texts", r.texts);
}
}  // namespace FortuneSupremeDataResultAsset

namespace FortuneSupremeDataInputAsset {
// Carries no date, unlike the daily and mini inputs, so the day of a premium reading cannot be
// taken from here.
struct FortuneSupremeDataInput {
    int categoryId = 0;  // the topic asked for
    int index = 0;
    int tellerId = 0;
};
template <class V>
void fields(V& v, FortuneSupremeDataInput& r) {
    v("categoryId", r.categoryId);
    v("index", r.index);
    v("tellerId", r.tellerId);
}
}  // namespace FortuneSupremeDataInputAsset

namespace FortuneSupremeWebRequestDataAsset {
// The topic to rely on is `input.categoryId`; the member of that name in `result` can only tell
// true from false.
struct FortuneSupremeWebRequestData {
    bool status = false;
    std::string created;
    std::string type;
    FortuneSupremeDataResultAsset::FortuneSupremeDataResult result;
    FortuneSupremeDataInputAsset::FortuneSupremeDataInput input;
};
template <class V>
void fields(V& v, FortuneSupremeWebRequestData& r) {
    v("status", r.status);
    v("created", r.created);
    v("type", r.type);
    v("result", r.result);
    v("input", r.input);
}
}  // namespace FortuneSupremeWebRequestDataAsset
