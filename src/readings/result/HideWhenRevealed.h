#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class TextReveal;
}

// Hides its object, a stand-in for words to come, once the text it stands for begins to show.
class HideWhenRevealed : public engine::Component {
public:
    engine::Ref<engine::TextReveal> reveal;

protected:
    void Update() override;
};
