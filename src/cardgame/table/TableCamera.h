#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace CardGame {

// Keeps every card of the table in view: the camera shows `baseSize` world units above and below its centre, and
// zooms out as far as a wide hand needs so that no card leaves the canvas's sides.
class TableCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    float baseSize = 4;
    float sideMargin = 0.15f;  // world units kept free beside the outermost card

    // The orthographic size that shows cards reaching `halfWidth` world units either side of the centre.
    float SizeFor(float halfWidth) const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace CardGame
