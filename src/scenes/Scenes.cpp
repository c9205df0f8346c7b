/*
 * Fills the given manager with the app's scenes by handing it to each area's function in turn.
 */
#include "scenes/Scenes.h"

void defineScenes(engine::SceneManager& scenes) {
    defineStartupScenes(scenes);
    defineHomeScenes(scenes);
    defineReadingScenes(scenes);
    defineCharacterScenes(scenes);
    defineGameRoomScenes(scenes);
    defineCardGameScenes(scenes);
    defineMypageScenes(scenes);
    defineRoomScenes(scenes);
}
