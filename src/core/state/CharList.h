#pragma once

#include <array>
#include <string>
#include <vector>

namespace CharDataAsset {

// One character's master data and the user's progress with it.
class CharData {
public:
    int id = 0;  // 0 to 21, the index in the list
    std::string name;
    std::string job;
    std::string cv;      // voice actor
    int heartPoint = 0;  // 0 to 300; the level follows from it
    std::string imagePath;
    bool favorite = false;  // the partner
    int loungeLastAccessLevel = 1;
    std::array<bool, 6> loungeAlbumOpen{true, false, false, false, false, false};  // by Constants::ALBUM
    int clothesId = 0;                                                             // a Constants::CLOTHES value
    int topClothesId = 0;  // the home hub's costume: 0, or 3 once the level is at its top

    // At most 300 heart points, whatever the amount.
    void AddHeartPoint(int point);
    // At least 1 heart point.
    void SubHeartPoint(int point);
};

template <class V>
void fields(V& v, CharData& r) {
    v("id", r.id);
    v("name", r.name);
    v("job", r.job);
    v("cv", r.cv);
    v("heartPoint", r.heartPoint);
    v("imagePath", r.imagePath);
    v("favorite", r.favorite);
    v("loungeLastAccessLevel", r.loungeLastAccessLevel);
    v("loungeAlbumOpen", r.loungeAlbumOpen);
    v("clothesId", r.clothesId);
    v("topClothesId", r.topClothesId);
}

}  // namespace CharDataAsset

namespace CharListAsset {

// The 22 characters, JSON under the local key "charData"; the list index is the character id. An id outside the
// list is reported as an engine error and answered by a spare record that belongs to nobody.
class CharList {
public:
    std::vector<CharDataAsset::CharData> charData;

    CharDataAsset::CharData& GetCharData(int id);
    const CharDataAsset::CharData& GetCharData(int id) const;
    // That character, and no other, is the partner.
    void SetFavorite(int id);
    int GetNowLevel(int id) const;
    bool IsLevelMax(int id) const;
    void AddHeartPoint(int id, int point);
    void SubHeartPoint(int id, int point);
    int GetLoungeLastAccessLevel(int id) const;
    // Stamps the character's current level.
    void SetLoungeLastAccessLevel(int id);
    int GetClothesId(int id) const;
    int GetClothesIdTop(int id) const;

    // Brings a list read from a store back to 22 characters within their ranges: ids follow the index, missing
    // characters are taken from `fallback` (the character list of the app's content). Each repair is logged.
    void ClampStored(const CharList& fallback);
};

template <class V>
void fields(V& v, CharList& r) {
    v("charData", r.charData);
}

}  // namespace CharListAsset
