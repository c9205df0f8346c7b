#include "scenes/Scenes.h"

void defineHomeScenes(engine::SceneManager&) {}
