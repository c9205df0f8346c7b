/*
 * Reads the cat's lines from a text asset and files them by place. CatData makes its own reader,
 * copies each entry into a map under the place of the same number, and answers lookups from that
 * map.
 */
#include "home/hub/CatData.h"

#include "core/media/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

GetCatTalkDataJson::GetCatTalkDataJson() {
    GetJsonData();
}

void GetCatTalkDataJson::GetJsonData() {
    // Cleared before reading, so a failed read leaves the list empty and the next GetCatTalkData
    // call tries again.
    talkData.clear();
    CatTalkDataFromJson asset;
    std::string error;
    if (!engine::fromJson(Resources::LoadText(kAsset), asset, &error)) {
        engine::engineError("The cat's lines cannot be read: {}", error);
        return;
    }
    for (auto& entry : asset.talkData) talkData.push_back(std::move(entry.talkList));
}

const std::vector<std::vector<std::string>>& GetCatTalkDataJson::GetCatTalkData() {
    if (talkData.empty()) GetJsonData();
    return talkData;
}

CatData::CatData() : getCatData(std::make_unique<GetCatTalkDataJson>()) {
    const auto& all = getCatData->GetCatTalkData();
    // The order of the entries in the asset decides the place: moving one there gives its lines to
    // another place.
    for (std::size_t i = 0; i < all.size(); ++i) RegisterData(static_cast<CatMessageLocation>(i), all[i]);
}

void CatData::RegisterData(CatMessageLocation location, std::vector<std::string> talkList) {
    talkData.emplace(location, std::move(talkList));
}

const std::vector<std::string>* CatData::GetTalkList(CatMessageLocation location) const {
    auto found = talkData.find(location);
    // The pointer leads into this object's map, so it must not outlive the CatData.
    return found == talkData.end() ? nullptr : &found->second;
}
