/*
 * Ties each room's scene name to the function that builds it, so that rooms can be opened by name.
 */
#include "scenes/rooms/RoomScenes.h"

#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

void defineRoomScenes(engine::SceneManager& scenes) {
    scenes.define("LoungeScene", buildLoungeScene);
    scenes.define("LivingScene", buildLivingScene);
    scenes.define("MuseumScene", buildMuseumScene);
}
