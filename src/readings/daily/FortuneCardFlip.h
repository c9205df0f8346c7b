#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// The drawn card as it turns: its back while it is turned away (more than 90 and less than 270 degrees about the
// vertical axis), else the face of the stored reading's card. The scene's animation turns it through `turn`; the
// card's width follows the turn, as a card seen edge-on is a line.
class FortuneCardFlip : public engine::Component {
public:
    // Degrees about the vertical axis.
    float turn = 0;
    engine::Ref<engine::Image> _image;

protected:
    void Start() override;
    void Update() override;

private:
    float _width = 1;  // the card's scale across when it faces the viewer
};
