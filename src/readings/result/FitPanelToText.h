#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

// Makes a panel as tall as the reading's text in it needs, which is known only once the text is there: the text's
// object takes the height of its words, the panel that and `extra` (its title and margins), at least `minHeight`;
// the panel's own parts keep their places from its upper edge.
class FitPanelToText : public engine::Component {
public:
    engine::Ref<engine::Object> text;
    float extra = 0;
    float minHeight = 0;
    // From the panel's upper edge down to the text's upper edge.
    float textTop = 0;

protected:
    void Update() override;

private:
    float _height = -1;
};
