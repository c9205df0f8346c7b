#pragma once

#include "core/state/CatGuide.h"

namespace engine {
class Engine;
}

// The cat guide as the home screens show it: a copy of the screen's cat template in the active scene, drawn over
// the screen and under its fade, saying the place's lines.
class HubCatGuide : public CatGuide {
public:
    void Show(CatMessageLocation location, const engine::Template& catPref) override;

    // Makes it the cat guide of the run.
    static void Provide(engine::Engine& engine);
};
