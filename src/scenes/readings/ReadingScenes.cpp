/*
 * Registers each reading screen's builder function under a scene name, so that code which changes
 * scenes needs only the name and not the builder.
 */
#include "scenes/readings/ReadingScenes.h"

#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/readings/PremiumScene.h"

void defineReadingScenes(engine::SceneManager& scenes) {
    scenes.define("FortuneScene", buildFortuneScene);
    scenes.define("FortuneTomorrowScene", buildFortuneTomorrowScene);
    scenes.define("FortuneGuestScene", buildFortuneGuestScene);
    scenes.define("FortuneMiniScene", buildFortuneMiniScene);
    scenes.define("FortuneMonthScene", buildFortuneMonthScene);
    scenes.define("FortuneSupremeScene", buildFortuneSupremeScene);
}
