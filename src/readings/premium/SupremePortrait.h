#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// How the premium reading puts the partner's picture in one of his costumes: the costume's sprite, then the picture
// moved by the costume's face or foot offset on the axes asked, each scaled by the picture's own scale and cut to
// a whole number toward zero. The move starts from `from`, or from where the picture is.
namespace SupremePortrait {

enum class Offsets { None, Face, Foot };
struct Axes {
    bool x = false;
    bool y = false;
};

// An offset pair on the axes asked, each times the scale and cut toward zero.
engine::Vec2 Scaled(std::array<int, 2> offset, Axes axes, engine::Vec2 scale);
// The offset that the placement adds, for an image of that local scale.
engine::Vec2 Shift(int charId, int costume, Offsets table, Axes axes, engine::Vec2 scale);
void Place(engine::Image& image, int costume, Offsets table, Axes axes);
void Place(engine::Image& image, int costume, Offsets table, Axes axes, engine::Vec2 from);

}  // namespace SupremePortrait

// The partner's picture in the reading's own costume, placed once before its first frame.
class SupremeCharaChange : public engine::Component {
public:
    engine::Ref<engine::Image> charImage;
    bool faceOffsetX = false;
    bool faceOffsetY = false;

protected:
    void Start() override;
};
