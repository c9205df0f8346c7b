/*
 * Runs the dialog buttons that the layouts carry. A press only sets a flag; Update then does the
 * work over several frames, lowering the group's opacity, destroying the instance and releasing
 * the shared state that DialogMain::Update waits on. The Handler functions turn the names in a
 * dialog request into member pointers for DialogMain to bind. Confirmations and scene changes go
 * to objects found by name at the time of the press.
 */
#include "core/ui/DialogButtons.h"

#include <utility>

#include "core/media/CanvasFader.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kFadeStep = 0.2f;

}  // namespace

// From full opacity, five frames give 0.8, 0.6, 0.4, 0.2 and 0, and the sixth closes the dialog.
void DialogCloseButton::Update() {
    if (!fade) return;
    if (!dialog) {
        engine::engineError("{}: the dialog button knows no dialog group", object().name());
        // Ending the fade here logs the error once for a press instead of on every frame.
        fade = false;
        return;
    }
    if (dialog->alpha > 0) {
        // Five steps of a fifth reach nothing, not a rounding error above it.
        float alpha = dialog->alpha - kFadeStep;
        dialog->alpha = alpha < 1e-4f ? 0.f : alpha;
        return;
    }
    auto& scenes = engine().scenes();
    if (_layout.empty()) {
        if (!DialogMain::openDialogName.empty()) {
            if (auto* shown = scenes.find(DialogMain::openDialogName + "(Clone)")) shown->destroy();
        }
        DialogMain::openDialogName.clear();
    } else if (auto* shown = scenes.find(_layout + "(Clone)")) {
        shown->destroy();
    }
    dialog->alpha = 1;
    fade = false;
    // DialogMain::Update takes nothing from the stack while this is true.
    DialogMain::dialogState = false;
}

DialogButtonOk::Method DialogButtonOk::Handler(std::string_view name) {
    if (name == "OnClick") return &DialogButtonOk::OnClick;
    if (name == "OnClickNameConfirm") return &DialogButtonOk::OnClickNameConfirm;
    if (name == "OnClickGuestNameConfirm") return &DialogButtonOk::OnClickGuestNameConfirm;
    return nullptr;
}

void DialogButtonOk::OnClickNameConfirm() {
    confirm("Step3");
}

void DialogButtonOk::OnClickGuestNameConfirm() {
    confirm("Step1");
}

void DialogButtonOk::confirm(const char* step) {
    auto* object = engine().scenes().find(step);
    auto* target = object ? object->get<DialogConfirmTarget>() : nullptr;
    if (!target) {
        engine::engineError("DialogButtonOk: no step \"{}\" waits for a confirmation", step);
        return;
    }
    target->OnClickDialogOk();
}

DialogButtonCancel::Method DialogButtonCancel::Handler(std::string_view name) {
    return name == "OnClick" ? static_cast<Method>(&DialogButtonCancel::OnClick) : nullptr;
}

void DialogWebErrorButton::leave(const char* sceneName) {
    auto* canvas = engine().scenes().find("Canvas");
    if (!canvas) {
        engine::engineError("{}: no object \"Canvas\" to fade", object().name());
        return;
    }
    // The callback runs after the fade, so it captures its own copy of the name.
    std::string target = sceneName;
    CanvasFader::Begin(*canvas, true, _leaveTime, true,
                       [target] { engine::Engine::current().scenes().load(target, engine::LoadMode::Single); });
}
