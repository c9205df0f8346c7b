/*
 * Gives the scene manager nine named scenes, made from three builders with three variants each.
 * Each small factory binds an overlay kind to a builder, and the result takes only the scene,
 * which is the form define() is given. No scene is laid out at this point.
 */
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/characters/CharacterLvListScene.h"
#include "scenes/characters/CharacterProfileScene.h"
#include "scenes/characters/CharacterSelectScene.h"

void defineCharacterScenes(engine::SceneManager& scenes) {
    // The inner lambda copies kind because it outlives this call; a reference to the parameter
    // would dangle.
    auto select = [](SelectOverlay kind) {
        return [kind](engine::Scene& scene) { buildCharacterSelectScene(scene, kind); };
    };
    auto profile = [](ProfileOverlay kind) {
        return [kind](engine::Scene& scene) { buildCharacterProfileScene(scene, kind); };
    };
    auto levels = [](LevelListOverlay kind) {
        return [kind](engine::Scene& scene) { buildCharacterLvListScene(scene, kind); };
    };
    scenes.define("CharacterSelectScene", select(SelectOverlay::Change));
    scenes.define("CharacterSelectProfileScene", profile(ProfileOverlay::Change));
    scenes.define("CharacterLvListScene", levels(LevelListOverlay::Change));
    scenes.define("CharacterSelectStartScene", select(SelectOverlay::Start));
    scenes.define("CharacterSelectStartProfileScene", profile(ProfileOverlay::Start));
    scenes.define("CharacterStartLvListScene", levels(LevelListOverlay::Start));
    // Game comes only as a tile screen, Lounge only as a profile and a level list.
    scenes.define("CharacterSelectGameScene", select(SelectOverlay::Game));
    scenes.define("CharacterSelectLoungeProfileScene", profile(ProfileOverlay::Lounge));
    scenes.define("CharacterLoungeLvListScene", levels(LevelListOverlay::Lounge));
}
