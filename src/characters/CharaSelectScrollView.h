#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Fills an overlay's tile list before its first frame: one tile made from `listItem` under `parent` for each
// character, in list order.
class CharaSelectScrollView : public engine::Component {
public:
    engine::Template listItem;  // holds a CharacterIcon
    engine::Ref<engine::Object> parent;

protected:
    void Start() override;
};
