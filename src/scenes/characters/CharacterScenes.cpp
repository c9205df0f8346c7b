#include "scenes/Scenes.h"

void defineCharacterScenes(engine::SceneManager&) {}
