#pragma once

#include "engine/scene/Component.h"

// Puts the partner's picture so that his face lies on its parent's origin, whoever the partner is: the picture's
// centre goes 700 below the face, moved by the face offset of the costume shown. The parent's scale sizes him.
class PartnerFaceOffset : public engine::Component {
public:
    static constexpr float kFaceAboveCentre = 700;

    int clothesId = 0;

protected:
    void Update() override;
};
