#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/state/CatMessageLocation.h"

// The cat guide's lines: the text asset "Json/CatTalkData", entry i for the place of number i, one balloon a line.

struct CatTalklistFromJson {
    std::vector<std::string> talkList;
};
template <class V>
void fields(V& v, CatTalklistFromJson& r) {
    v("talkList", r.talkList);
}

struct CatTalkDataFromJson {
    std::vector<CatTalklistFromJson> talkData;
};
template <class V>
void fields(V& v, CatTalkDataFromJson& r) {
    v("talkData", r.talkData);
}

// Where the lines come from.
class IGetCatTalkData {
public:
    virtual ~IGetCatTalkData() = default;
    // Entry i holds the lines of place i.
    virtual const std::vector<std::vector<std::string>>& GetCatTalkData() = 0;
};

// The lines of the text asset, read when made and again whenever they are asked for while none are held.
class GetCatTalkDataJson : public IGetCatTalkData {
public:
    static constexpr const char* kAsset = "Json/CatTalkData";

    GetCatTalkDataJson();
    void GetJsonData();
    const std::vector<std::vector<std::string>>& GetCatTalkData() override;

    std::vector<std::vector<std::string>> talkData;
};

// The lines by place, for one appearance of the cat.
class CatData {
public:
    CatData();
    // Null when the asset has no entry for the place.
    const std::vector<std::string>* GetTalkList(CatMessageLocation location) const;

private:
    void RegisterData(CatMessageLocation location, std::vector<std::string> talkList);

    std::map<CatMessageLocation, std::vector<std::string>> talkData;
    std::unique_ptr<IGetCatTalkData> getCatData;
};
