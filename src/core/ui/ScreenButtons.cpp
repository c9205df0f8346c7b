/*
 * Handles presses on the buttons that leave a screen or show and hide parts of it. BackButton
 * picks between a fade run by the screen's controller and a direct scene load. The show and hide
 * buttons act at once on their own object, while CloseDetail only starts a fade that its Update
 * carries through.
 */
#include "core/ui/ScreenButtons.h"

#include "core/media/SceneMain.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// The screens whose own controller leaves them with a fade.
bool fadesOnLeaving(const std::string& scene) {
    return scene == "FortuneScene" || scene == "FortuneTomorrowScene";
}

void setAnimatorEnabled(engine::CanvasGroup& panel, bool enabled) {
    if (auto* animator = panel.object().get<engine::Animator>()) animator->setEnabled(enabled);
}

}  // namespace

void BackButton::OnClick() {
    // The flag is not cleared here, so further presses during a fade or load cannot start a second
    // scene change.
    if (_click) return;
    _click = true;
    auto& scenes = engine().scenes();
    auto* active = scenes.active();
    std::string current = active ? active->name() : std::string();
    auto mode = isSingle ? engine::LoadMode::Single : engine::LoadMode::Additive;
    if (fadesOnLeaving(current)) {
        auto* main = scenes.find("Main");
        auto* controller = main ? main->get<SceneMain>() : nullptr;
        if (controller)
            controller->TransitionFadeOut(sceneName, mode);
        else
            engine::engineError("BackButton: no screen controller on \"Main\" of {}", current);
    } else {
        scenes.load(sceneName, mode);
    }
    // Runs after either way of leaving, without waiting for a fade to end.
    if (!isSingle) scenes.unload(currentSceneName);
}

void BackButton::OnClickButtonOff() {
    object().setActive(false);
}

void ButtonOn::OnClick() {
    object().setActive(true);
}

void ButtonOff::OnClick() {
    object().setActive(false);
}

void ButtonClickOff::OnClick() {
    object().setActive(false);
}

void ButtonClickOff::OnClickOn() {
    object().setActive(true);
}

void ButtonClickLoadingOn::OnClick() {
    object().setActive(true);
}

void OnClickImageOn::OnClick() {
    object().setActive(true);
}

void ButtonClickAlphaOff::OnClick() {
    // Only the opacity changes; the object stays active, unlike with ButtonOff.
    if (auto* group = object().get<engine::CanvasGroup>()) group->alpha = 0;
}

void CloseDetail::OnClick() {
    if (!cardDetailPanel) return;
    fade = true;
    // The animator is off during the fade so that it cannot drive the panel while Update lowers
    // the opacity; Update turns it on again at the end.
    setAnimatorEnabled(*cardDetailPanel, false);
}

void CloseDetail::Update() {
    if (!fade || !cardDetailPanel) return;
    if (cardDetailPanel->alpha > 0) {
        float alpha = cardDetailPanel->alpha - 0.1f;
        // Ten steps of 0.1 can leave a tiny rounding remainder. Cutting it to 0 lets the eleventh
        // frame hide the panel instead of fading once more.
        cardDetailPanel->alpha = alpha < 1e-4f ? 0.f : alpha;
        return;
    }
    cardDetailPanel->alpha = 1;
    cardDetailPanel->object().setActive(false);
    setAnimatorEnabled(*cardDetailPanel, true);
    fade = false;
}
