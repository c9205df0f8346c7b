#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// The hub's account of the user: the points, the partner's name on the balloon's tag, and the partner's hearts
// towards the next level.
class HubStatus : public engine::Component {
public:
    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Text> nameText;
    // The name on the talk balloon's tag, which is sized to it.
    engine::Ref<engine::Text> tagText;
    engine::Ref<engine::Object> nameTag;
    engine::Ref<engine::Text> heartText;
    // The partner's level, kept up with the hearts that the visit's bonus brings.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> heartBar;  // filled by the share of the level reached

protected:
    void Update() override;

private:
    int _points = -1;
    int _partner = -1;
    int _hearts = -1;
};

// "1,280" for 1280.
std::string groupedDigits(int value);
