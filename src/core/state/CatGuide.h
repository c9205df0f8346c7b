#pragma once

#include "core/state/CatMessageLocation.h"

namespace engine {
struct Template;
}

// Shows the cat guide: a copy of the screen's cat template in the active scene, saying the lines of a place. A
// service of the engine, provided by the home screens; AppSetting::CatAnimation calls it once per place and save.
class CatGuide {
public:
    virtual ~CatGuide() = default;
    virtual void Show(CatMessageLocation location, const engine::Template& catPref) = 0;
};
