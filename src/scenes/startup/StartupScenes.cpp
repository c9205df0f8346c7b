#include "scenes/Scenes.h"

void defineStartupScenes(engine::SceneManager&) {}
