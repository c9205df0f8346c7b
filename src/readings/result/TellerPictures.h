#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// Pictures of the man who gave the reading, who may no longer be the partner. The tomorrow reading's teller in
// "FortuneTomorrowScene", the daily reading's anywhere else.

// His small figure, "SD_Char_" and his id, from the bundle "CharacterDataSd", on its own image.
class SetFortuneItemCharChange : public engine::Component {
protected:
    void Start() override;
};

// His picture in his current costume on `animImage`, moved by his face offset along the axes asked for, so that his
// face lands where the scene put the picture's anchor.
class FortuneCharaChange : public engine::Component {
public:
    engine::Ref<engine::Image> animImage;
    bool faceOffsetX = false;
    bool faceOffsetY = false;

protected:
    void Start() override;
};
