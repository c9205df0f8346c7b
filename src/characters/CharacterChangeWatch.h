#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"

class CharaChange;
class CharaIconChange;

// For a screen that shows the partner and opens the select overlay: once the overlay reports a new partner, it
// draws the screen's partner pictures again, tells whoever listens, and clears the report.
class CharacterChangeWatch : public engine::Component {
public:
    std::vector<engine::Ref<CharaChange>> pictures;
    std::vector<engine::Ref<CharaIconChange>> icons;
    engine::Listeners<> onPartnerChanged;

    int redraws() const { return _redraws; }

protected:
    void Update() override;

private:
    int _redraws = 0;
};
