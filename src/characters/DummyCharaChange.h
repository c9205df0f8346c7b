#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// A copy of the partner's picture as the screen beneath the overlay draws it, so that the overlay's canvas can lie
// over that screen and fade away into it. The screen is the one named in `characterChangeSceneName`; one of the
// three pictures is shown and the other two hidden.
class DummyCharaChange : public engine::Component {
public:
    engine::Ref<engine::Image> dummyImage1;  // standing picture
    engine::Ref<engine::Image> dummyImage2;  // the home hub's picture
    engine::Ref<engine::Image> dummyImage3;  // the small figure

protected:
    void Start() override;
};
