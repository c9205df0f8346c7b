#pragma once

#include "core/media/SceneMain.h"
#include "engine/base/Ref.h"

namespace engine {
class Text;
}

// A plain screen of the partner, for the way into the character overlays where no other screen leads: it shows
// him, his name and his level, and opens the select overlay.
class CharacterStandInMain : public SceneMain {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;

    // Shows the partner's name and level again.
    void ShowPartner();

protected:
    void Start() override;
};
