/*
 * Declares the one call that registers the app's scenes and the area functions behind it. A new
 * area needs its declaration here and a call in defineScenes, or its scenes stay unregistered.
 */
#pragma once

namespace engine {
class SceneManager;
}

// Every scene of the app, by name.
void defineScenes(engine::SceneManager& scenes);

// Each area's scenes.
void defineStartupScenes(engine::SceneManager& scenes);
void defineHomeScenes(engine::SceneManager& scenes);
void defineReadingScenes(engine::SceneManager& scenes);
void defineCharacterScenes(engine::SceneManager& scenes);
void defineGameRoomScenes(engine::SceneManager& scenes);
void defineCardGameScenes(engine::SceneManager& scenes);
void defineMypageScenes(engine::SceneManager& scenes);
void defineRoomScenes(engine::SceneManager& scenes);
