#include "core/state/CharList.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/state/CharUtil.h"
#include "core/state/Constants.h"
#include "core/state/StoredRange.h"

namespace CharDataAsset {

void CharData::AddHeartPoint(int point) {
    std::int64_t sum = std::int64_t{heartPoint} + point;
    heartPoint = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, CharUtilAsset::CharUtil::kMaxPoint));
}

void CharData::SubHeartPoint(int point) {
    std::int64_t rest = std::int64_t{heartPoint} - point;
    heartPoint = static_cast<int>(std::clamp<std::int64_t>(rest, 1, INT_MAX));
}

}  // namespace CharDataAsset

namespace CharListAsset {
namespace {

CharDataAsset::CharData& spare() {
    static CharDataAsset::CharData record;
    record = {};
    return record;
}

// A costume outside the table is shown as the normal one.
void costume(std::string_view field, int& value) {
    if (value >= 0 && value < Constants::ClothesCount) return;
    engine::logWarning("Stored {} {} is no costume, set to the normal one", field, value);
    value = static_cast<int>(Constants::CLOTHES::NORMAL);
}

}  // namespace

CharDataAsset::CharData& CharList::GetCharData(int id) {
    if (id >= 0 && id < static_cast<int>(charData.size())) return charData[id];
    engine::engineError("No character {} among {}", id, charData.size());
    return spare();
}

const CharDataAsset::CharData& CharList::GetCharData(int id) const {
    return const_cast<CharList*>(this)->GetCharData(id);
}

void CharList::SetFavorite(int id) {
    for (std::size_t i = 0; i < charData.size(); ++i) charData[i].favorite = static_cast<int>(i) == id;
}

int CharList::GetNowLevel(int id) const {
    return CharUtilAsset::CharUtil().Point2Level(GetCharData(id).heartPoint);
}

bool CharList::IsLevelMax(int id) const {
    return GetNowLevel(id) == CharUtilAsset::CharUtil().GetMaxLevel();
}

void CharList::AddHeartPoint(int id, int point) {
    GetCharData(id).AddHeartPoint(point);
}

void CharList::SubHeartPoint(int id, int point) {
    GetCharData(id).SubHeartPoint(point);
}

int CharList::GetLoungeLastAccessLevel(int id) const {
    return GetCharData(id).loungeLastAccessLevel;
}

void CharList::SetLoungeLastAccessLevel(int id) {
    GetCharData(id).loungeLastAccessLevel = GetNowLevel(id);
}

int CharList::GetClothesId(int id) const {
    return GetCharData(id).clothesId;
}

int CharList::GetClothesIdTop(int id) const {
    return GetCharData(id).topClothesId;
}

void CharList::ClampStored(const CharList& fallback) {
    using stored_range::clamp;
    constexpr int kCount = Constants::CharacterCount;
    if (charData.size() < kCount) {
        engine::logWarning("Stored characters: {} of {}, the rest from the character list", charData.size(), kCount);
        for (int id = static_cast<int>(charData.size()); id < kCount; ++id) {
            charData.push_back(id < static_cast<int>(fallback.charData.size()) ? fallback.charData[id]
                                                                               : CharDataAsset::CharData{});
        }
    }
    for (int id = 0; id < static_cast<int>(charData.size()); ++id) {
        auto& c = charData[id];
        clamp("character id", c.id, id, id);
        clamp("heartPoint", c.heartPoint, 0, CharUtilAsset::CharUtil::kMaxPoint);
        clamp("loungeLastAccessLevel", c.loungeLastAccessLevel, 0, CharUtilAsset::CharUtil::kMaxLevel);
        costume("clothesId", c.clothesId);
        costume("topClothesId", c.topClothesId);
    }
}

}  // namespace CharListAsset
