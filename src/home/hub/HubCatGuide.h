#pragma once

#include <utility>

#include "core/state/CatGuide.h"
#include "engine/scene/Object.h"

namespace engine {
class Engine;
}

// The cat guide as the home screens show it: a copy of the screen's cat template in the active scene, drawn over
// the screen and under its fade, saying the place's lines. A screen that sets no template of its own gets the
// house's cat.
class HubCatGuide : public CatGuide {
public:
    explicit HubCatGuide(engine::Template houseCat) : _houseCat(std::move(houseCat)) {}

    void Show(CatMessageLocation location, const engine::Template& catPref) override;

    // Makes it the cat guide of the run.
    static void Provide(engine::Engine& engine, engine::Template houseCat);

private:
    engine::Template _houseCat;
};
