/*
 * Registers each start-up scene's builder under a string name; the builders are only passed as
 * functions here, none is run.
 */
#include "scenes/startup/StartupScenes.h"

#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

void defineStartupScenes(engine::SceneManager& scenes) {
    scenes.define("LogoScene", buildLogoScene);
    scenes.define("TitleScene", buildTitleScene);
    scenes.define("TOSScene", buildTOSScene);
    scenes.define("LoadAssetBundleScene", buildLoadAssetBundleScene);
    scenes.define("StoryScene", buildStoryScene);
    scenes.define("StartScene", buildStartScene);
}
