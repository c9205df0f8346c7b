#include "engine/scene/Engine.h"
#include "home/hub/HubCatGuide.h"
#include "scenes/Scenes.h"
#include "scenes/home/CatGuide.h"
#include "scenes/home/HomeBuilders.h"

void defineHomeScenes(engine::SceneManager& scenes) {
    // The cat guide speaks on the screens of every area; the home screens bring it.
    HubCatGuide::Provide(engine::Engine::current(), catGuideTemplate());
    scenes.define("TopMenuScene", buildTopMenuScene);
}
