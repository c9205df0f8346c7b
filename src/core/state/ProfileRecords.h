#pragma once

#include <string>
#include <vector>

// The character profile book's tables, JSON text assets supplied with the scenes. "<br>" in a text marks a line
// break (ReplaceLineBreaks).

namespace ProfileDataValueAsset {
struct ProfileDataValue {
    std::string value;
};
template <class V>
void fields(V& v, ProfileDataValue& r) {
    v("value", r.value);
}
}  // namespace ProfileDataValueAsset

namespace ProfileDataAsset {
// One character's entries, by entry number.
struct ProfileData {
    std::vector<ProfileDataValueAsset::ProfileDataValue> profile;
};
template <class V>
void fields(V& v, ProfileData& r) {
    v("profile", r.profile);
}
}  // namespace ProfileDataAsset

namespace ProfileListAsset {
// The profile texts, by character id.
struct ProfileList {
    std::vector<ProfileDataAsset::ProfileData> profileData;
};
template <class V>
void fields(V& v, ProfileList& r) {
    v("profileData", r.profileData);
}
}  // namespace ProfileListAsset

namespace ProfileNameDataAsset {
struct ProfileNameData {
    int level = 0;  // the level that opens the entry
    int point = 0;  // the first heart point of that level
    std::string name;
};
template <class V>
void fields(V& v, ProfileNameData& r) {
    v("level", r.level);
    v("point", r.point);
    v("name", r.name);
}
}  // namespace ProfileNameDataAsset

namespace ProfileNameListAsset {
// The entries' titles and unlock levels, by entry number, the same for every character.
struct ProfileNameList {
    std::vector<ProfileNameDataAsset::ProfileNameData> profileNameData;
};
template <class V>
void fields(V& v, ProfileNameList& r) {
    v("profileNameData", r.profileNameData);
}
}  // namespace ProfileNameListAsset

namespace ProfileCommentDataValueAsset {
struct ProfileCommentDataValue {
    std::string value;
};
template <class V>
void fields(V& v, ProfileCommentDataValue& r) {
    v("value", r.value);
}
}  // namespace ProfileCommentDataValueAsset

namespace ProfileCommentDataAsset {
// What every character says of the viewed one, by the speaker's id.
struct ProfileCommentData {
    std::vector<ProfileCommentDataValueAsset::ProfileCommentDataValue> comment;
};
template <class V>
void fields(V& v, ProfileCommentData& r) {
    v("comment", r.comment);
}
}  // namespace ProfileCommentDataAsset

namespace ProfileCommentListAsset {
// The comments, by the viewed character's id.
struct ProfileCommentList {
    std::vector<ProfileCommentDataAsset::ProfileCommentData> profileCommentData;
};
template <class V>
void fields(V& v, ProfileCommentList& r) {
    v("profileCommentData", r.profileCommentData);
}
}  // namespace ProfileCommentListAsset
