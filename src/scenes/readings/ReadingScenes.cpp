#include "scenes/Scenes.h"

void defineReadingScenes(engine::SceneManager&) {}
