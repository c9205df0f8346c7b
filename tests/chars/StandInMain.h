#pragma once

#include "core/media/SceneMain.h"
#include "engine/base/Ref.h"

namespace engine {
class Text;
}

namespace chars {

// The controller of a plain screen of the partner, as the screens that open the select overlay have one: it shows
// him, his name and his level.
class StandInMain : public SceneMain {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;

    // Shows the partner's name and level again.
    void ShowPartner();

protected:
    void Start() override;
};

}  // namespace chars
