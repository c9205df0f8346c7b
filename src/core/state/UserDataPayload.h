#pragma once

#include <optional>

#include "core/state/AppData.h"
#include "core/state/CharList.h"

// The whole save as the cloud keeps it under "users" / user id: {"appData": {...}, "charList": {"charData": [...]}},
// the same objects that the local keys "appData" and "charData" hold, except that this copy carries the backup
// password.
struct UserDataPayload {
    std::optional<AppDataAsset::AppData> appData;
    std::optional<CharListAsset::CharList> charList;

    UserDataPayload() = default;
    UserDataPayload(const AppDataAsset::AppData& data, const CharListAsset::CharList& list)
        : appData(data), charList(list) {}
};

template <class V>
void fields(V& v, UserDataPayload& r) {
    v("appData", r.appData);
    v("charList", r.charList);
}
