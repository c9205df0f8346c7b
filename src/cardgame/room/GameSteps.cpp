/*
 * Runs the steps of the room's opening and sets up the room's first choice of game. The opening
 * step plays a sound and hands over to the next step on a press or when its animation ends. The
 * other step selects the game of the week number, hides the other title panels and fades in.
 */
#include "cardgame/room/GameSteps.h"

#include <string>

#include "cardgame/room/GameSceneUiController.h"
#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "home/hub/HubAssets.h"

void GameOpenStep1::Start() {
    auto* sound = engine().scenes().find("Sound");
    _audioSource = sound ? sound->get<engine::AudioSource>() : nullptr;
    _audioClip = hub::AudioClip("Audio", "go_next");
    if (_audioSource && _audioClip) _audioSource->PlayOneShot(_audioClip);
}

void GameOpenStep1::Update() {
    // A normalized time of 1 means that the state has played through once.
    if (!_done && animator && animator->currentState(0).normalizedTime >= 1) OnClick();
}

void GameOpenStep1::OnClick() {
    // A press and the animation's end both arrive here; the flag lets only the first one through.
    if (_done) return;
    _done = true;
    if (nowStep) nowStep->setActive(false);
    if (nextStep) nextStep->setActive(true);
    AppSetting::CatAnimation(CatMessageLocation::Game, catPref);
}

void GameStep1::Start() {
    int gameId = AppSetting::GetWeekNumber();
    auto* canvas = engine().scenes().find("Canvas");
    if (auto* ui = canvas ? canvas->get<GameSceneUiController>() : nullptr) ui->GameSelect(gameId);
    if (auto* titles = engine().scenes().find("GameTitlePanel")) {
        // Panels are looked up by name, "Game0" upwards, and the chosen one is left as it is.
        for (int i = 0; i < static_cast<int>(titles->children().size()); ++i)
            if (i != gameId)
                if (auto* panel = titles->find("Game" + std::to_string(i))) panel->setActive(false);
    }
    CanvasFader::Begin(object(), false, kFadeTime, true, {});
}
