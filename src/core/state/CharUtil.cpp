#include "core/state/CharUtil.h"

#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "engine/base/Log.h"

namespace CharUtilAsset {
namespace {

constexpr int kCharacters = Constants::CharacterCount;
constexpr int kCostumes = Constants::ClothesCount;
using OffsetTable = std::array<CharUtil::Offset, kCharacters>;

// The first heart point of each level 0 to 50. The steps are uneven at the start; level 13 begins at 65 and level
// 27 at 134, off the five-point rhythm around them.
constexpr std::array<int, CharUtil::kMaxLevel + 1> kLevelStarts{
    0,   1,   3,   6,   15,  22,  25,  30,  35,  40,  45,  50,  55,  65,  70,  75,  80,
    85,  90,  95,  100, 105, 110, 115, 120, 125, 130, 134, 140, 145, 150, 155, 160, 165,
    170, 175, 180, 185, 190, 195, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300};

// Row i: (heart point i, its level).
constexpr auto lvTable = [] {
    std::array<std::array<int, 2>, CharUtil::kMaxPoint + 1> table{};
    int level = 0;
    for (int point = 0; point <= CharUtil::kMaxPoint; ++point) {
        while (level < CharUtil::kMaxLevel && kLevelStarts[level + 1] <= point) ++level;
        table[point] = {point, level};
    }
    return table;
}();

constexpr OffsetTable kNormalFace{{{-105, 0},   {-12, -21}, {141, 100},  {11, -138},  {-15, -57}, {-60, -17},
                                   {-16, -118}, {20, -82},  {-10, -134}, {-109, -29}, {-29, -74}, {-93, -123},
                                   {34, -19},   {104, 7},   {21, -142},  {162, -10},  {-85, 130}, {-35, -27},
                                   {-57, -24},  {69, -49},  {137, 282},  {7, 30}}};

struct Row {
    int id;
    CharUtil::Offset offset;
};

template <std::size_t N>
constexpr OffsetTable withRows(const std::array<Row, N>& rows) {
    OffsetTable table = kNormalFace;
    for (const Row& row : rows) table[row.id] = row.offset;
    return table;
}

// The birthday and Christmas costumes share one table.
constexpr OffsetTable kCelebrationFace =
    withRows(std::array<Row, 4>{{{0, {-68, 0}}, {1, {-12, -57}}, {2, {104, 100}}, {5, {-60, -123}}}});

constexpr std::array<OffsetTable, kCostumes> faceOffset{
    kNormalFace,
    withRows(std::array<Row, 5>{{{0, {-68, 0}}, {1, {-12, -26}}, {2, {104, 88}}, {5, {-56, -21}}, {20, {141, 285}}}}),
    withRows(std::array<Row, 4>{{{0, {-68, 0}}, {1, {-12, -57}}, {2, {128, 100}}, {5, {-60, -123}}}}),
    withRows(std::array<Row, 21>{
        {{0, {10, -57}},   {1, {-20, -12}},   {2, {30, -61}},  {4, {67, -86}},   {5, {-39, -57}},  {6, {-86, -73}},
         {7, {-13, -107}}, {8, {-10, -122}},  {9, {-23, -82}}, {10, {-21, -99}}, {11, {42, -123}}, {12, {5, -126}},
         {13, {-12, -42}}, {14, {-29, -146}}, {15, {-31, 39}}, {16, {2, 130}},   {17, {23, -11}},  {18, {-20, -81}},
         {19, {3, -57}},   {20, {1, -79}},    {21, {-116, 18}}}}),
    withRows(
        std::array<Row, 5>{{{0, {-117, -19}}, {1, {-12, -23}}, {2, {23, 100}}, {5, {-60, -22}}, {16, {-149, 137}}}}),
    kCelebrationFace,
    kCelebrationFace,
};

// The feet lie alike in every costume.
constexpr OffsetTable kFoot{{{0, 0},  {0, 54}, {0, 20},  {0, 55}, {0, 65},  {0, 55},  {0, 47}, {0, 47},
                             {0, 47}, {0, 3},  {0, -13}, {0, 32}, {0, 11},  {0, -18}, {0, 40}, {0, -48},
                             {0, -9}, {0, 19}, {0, -26}, {0, 14}, {0, -90}, {0, 45}}};
constexpr std::array<OffsetTable, kCostumes> footOffset{kFoot, kFoot, kFoot, kFoot, kFoot, kFoot, kFoot};

constexpr int costumeIndex(int type) {
    return type >= 0 && type < kCostumes ? type : static_cast<int>(Constants::CLOTHES::NORMAL);
}

bool validId(int id) {
    if (id >= 0 && id < kCharacters) return true;
    engine::engineError("No picture offset for character {}", id);
    return false;
}

int currentCostume(int id, bool top) {
    auto* list = AppSetting::charList.get();
    if (!list || id < 0 || id >= static_cast<int>(list->charData.size())) return 0;
    const auto& data = list->charData[id];
    return top ? data.topClothesId : data.clothesId;
}

}  // namespace

int CharUtil::Point2Level(int point) const {
    if (point < 0 || point > kMaxPoint) return 0;
    return lvTable[point][1];
}

CharUtil::Offset CharUtil::GetCharFaceOffset(int id, int type) const {
    if (!validId(id)) return {0, 0};
    return faceOffset[costumeIndex(type)][id];
}

CharUtil::Offset CharUtil::GetCharFaceOffset(int id) const {
    return GetCharFaceOffset(id, currentCostume(id, false));
}

CharUtil::Offset CharUtil::GetCharFaceOffsetTop(int id) const {
    return GetCharFaceOffset(id, currentCostume(id, true));
}

CharUtil::Offset CharUtil::GetCharFootOffset(int id, int type) const {
    if (!validId(id)) return {0, 0};
    return footOffset[costumeIndex(type)][id];
}

CharUtil::Offset CharUtil::GetCharFootOffset(int id) const {
    return GetCharFootOffset(id, currentCostume(id, false));
}

int CharUtil::GetOpenComment(int level) const {
    if (level >= 48) return 22;
    if (level >= 38) return 20;
    if (level >= 31) return 15;
    if (level >= 24) return 10;
    if (level >= 18) return 5;
    return 0;
}

}  // namespace CharUtilAsset
