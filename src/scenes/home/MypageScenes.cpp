/*
 * Registers the four builders by name, so a scene change by one of these names runs its builder.
 */
#include "scenes/home/MypageScenes.h"
#include "engine/scene/Engine.h"
#include "scenes/Scenes.h"

void defineMypageScenes(engine::SceneManager& scenes) {
    scenes.define("ProfileScene", buildProfileScene);
    scenes.define("ControlScene", buildControlScene);
    scenes.define("BackupScene", buildBackupScene);
    scenes.define("BirthdayScene", buildBirthdayScene);
}
