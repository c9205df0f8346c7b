#pragma once

#include <array>

namespace CharUtilAsset {

// The fixed tables of the characters: heart points to levels, and where each costume picture must be shifted so
// that the face or the feet land where a layout expects them. Any instance answers the same.
class CharUtil {
public:
    using Offset = std::array<int, 2>;  // (x, y) in the picture's local units

    static constexpr int kMaxPoint = 300;
    static constexpr int kMaxLevel = 50;

    // The level of 0 to 300 heart points; 0 above 300 and below 0.
    int Point2Level(int point) const;
    int GetMaxPoint() const { return kMaxPoint; }
    int GetMaxLevel() const { return kMaxLevel; }

    // In the character's current costume, in the given costume, or in the home hub's costume. A costume outside the
    // table is taken as the normal one; an id outside 0 to 21 gives (0, 0) and an engine error.
    Offset GetCharFaceOffset(int id) const;
    Offset GetCharFaceOffset(int id, int type) const;
    Offset GetCharFaceOffsetTop(int id) const;
    Offset GetCharFootOffset(int id) const;
    Offset GetCharFootOffset(int id, int type) const;

    // How many profile-book comments the lounge shows at a level.
    int GetOpenComment(int level) const;
};

}  // namespace CharUtilAsset
