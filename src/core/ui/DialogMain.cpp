/*
 * Keeps the stack of dialog requests and builds dialogs on the canvas. Update pops the top request
 * once its conditions hold, and showDialog instantiates the layout, fills in its texts and wires
 * its buttons to handlers found by name. The other showDialog overload skips the stack and wires
 * the caller's functions instead. Closing a stacked dialog happens in DialogCloseButton, which
 * relies on openDialogName and dialogState as set here. Start must have found the canvas before
 * anything can open.
 */
#include "core/ui/DialogMain.h"

#include <utility>

#include "core/media/Resources.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/ListExtensions.h"
#include "core/ui/DialogButtons.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace {

// The first active object of that name at or below `root`, depth first.
engine::Object* findActive(engine::Object& root, std::string_view name) {
    // An inactive object hides its whole subtree from the search, so a button or text in a
    // switched-off part of a layout is left alone.
    if (!root.activeSelf()) return nullptr;
    if (root.name() == name) return &root;
    for (auto& child : root.children())
        if (auto* found = findActive(*child, name)) return found;
    return nullptr;
}

engine::Button* buttonOf(engine::Object* object) {
    return object ? object->get<engine::Button>() : nullptr;
}

// A null button is skipped, so a layout may lack any of the three buttons.
void onPress(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.add(std::move(action));
}

// A key with no matching active object, or one without a Text, is ignored without an error.
void setText(engine::Object& dialog, std::string_view key, const std::string& value) {
    auto* target = findActive(dialog, key);
    if (auto* text = target ? target->get<engine::Text>() : nullptr) text->setText(value);
}

}  // namespace

void DialogMain::pushDialogStatus(DataDialog dialog) {
    ListExtensions::Push(_dialogList, std::move(dialog));
}

std::optional<DataDialog> DialogMain::peekDialogStatus() {
    if (_dialogList.empty()) return std::nullopt;
    return ListExtensions::Peek(_dialogList);
}

std::optional<DataDialog> DialogMain::popDialogStatus() {
    if (_dialogList.empty()) return std::nullopt;
    return ListExtensions::Pop(_dialogList);
}

void DialogMain::ResetProcessState() {
    _dialogList.clear();
    openDialogName.clear();
    dialogState = false;
    dialogCanvasObj = nullptr;
    _audioSource = nullptr;
    _audioClipOpen = nullptr;
    _audioClipClose = nullptr;
    _loadedScene = nullptr;
    _loadedAt = 0;
}

void DialogMain::Start() {
    // The flag belongs to the component, so a second Start of the same one does not register its
    // object again.
    if (!_dialogStart) {
        _dialogStart = true;
        engine().scenes().keepAcrossLoads(object());
    }
    // Until the canvas is found, Update leaves the stack untouched and open() fails with an error.
    dialogCanvasObj = engine().scenes().find("DialogCanvas");
    if (!dialogCanvasObj) {
        engine::engineError("DialogMain: no object \"DialogCanvas\" in the scene");
        return;
    }
    _audioSource = dialogCanvasObj->get<engine::AudioSource>();
    if (_audioSource) _audioSource->setVolume(EffectsVolume());
    _audioClipOpen = Resources::LoadAudioClip(kOpenSound);
    _audioClipClose = Resources::LoadAudioClip(kCloseSound);
}

// Returns the seconds since the active scene was last seen to change, in unscaled time. A change
// noticed at 10.0 gives 0 in that frame and 0.6 at 10.6.
double DialogMain::sinceSceneLoad() {
    auto* active = engine().scenes().active();
    double now = time().unscaledTime;
    if (active != _loadedScene.get()) {
        _loadedScene = active;
        _loadedAt = now;
    }
    return now - _loadedAt;
}

void DialogMain::Update() {
    // Measured every frame, so that a load is noticed when it happens and not when a request comes.
    double calm = sinceSceneLoad();
    if (dialogState || _dialogList.empty() || !dialogCanvasObj) return;
    // Frame times add up in binary fractions; 0.6 s of 30 frames a second must count as 0.6 s.
    if (calm + 1e-6 < kShowDelay) return;
    // This reference points into the stack, so it must not be used after the pop below.
    const DataDialog& top = ListExtensions::Peek(_dialogList);
    auto* active = engine().scenes().active();
    if (!top.showSceneName.empty() && (!active || active->name() != top.showSceneName)) return;
    // A dialog shown at once leaves dialogState false but is a child of the canvas, so this check
    // is what makes the stack wait for it.
    if (!dialogCanvasObj->children().empty()) return;
    // The request leaves the stack before it is opened, so one whose layout cannot be made is
    // dropped rather than tried again every frame. The emptiness check above makes the dereference
    // valid.
    DataDialog dialog = *popDialogStatus();
    if (!showDialog(dialog)) return;
    if (dialog.dialogName == "DialogGetPoint")
        AppSetting::CatAnimation(CatMessageLocation::AfterFortuneResult, catPref);
    dialogState = true;
}

engine::Object* DialogMain::open(const DataDialog& dialog, bool namedHandlers) {
    if (!dialogCanvasObj) {
        engine::engineError("DialogMain: no dialog canvas for \"{}\"", dialog.dialogName);
        return nullptr;
    }
    // The name "DialogGetPoint" becomes "_Dialog/prefabs/DialogGetPoint".
    const engine::Template* layout = Resources::LoadTemplate(std::string(kLayouts) + dialog.dialogName);
    if (!layout) {
        engine::engineError("DialogMain: no dialog layout \"{}\"", dialog.dialogName);
        return nullptr;
    }
    engine::Object& made = engine::instantiate(*layout, *dialogCanvasObj);
    made.transform.position = {};
    made.transform.scale = {1, 1};
    PlayOpenSound();
    // For a request from the stack, the values of "OkButton" and "CancelButton" are handler names,
    // so they must not be written as button labels.
    for (auto& [key, value] : dialog.content)
        if (!namedHandlers || (key != "OkButton" && key != "CancelButton")) setText(made, key, value);
    return &made;
}

bool DialogMain::showDialog(const DataDialog& dialog) {
    // A close button made without a layout destroys the instance of this name, so it has to be set
    // for every dialog taken from the stack.
    openDialogName = dialog.dialogName;
    engine::Object* made = open(dialog, true);
    if (!made) return false;
    auto* ok = buttonOf(findActive(*made, "OkButton"));
    auto* cancel = buttonOf(findActive(*made, "CancelButton"));
    auto* close = buttonOf(findActive(*made, "CloseButton"));
    // Each button found gets the sound, even when the request names no handler for it.
    for (auto* button : {ok, cancel, close}) onPress(button, PlayCloseSound);

    // A value of "OnClickNameConfirm" resolves to that method on the OK button's own
    // DialogButtonOk. An unknown name or a missing component is logged, and the button keeps only
    // its sound.
    if (auto* name = dialog.content.Find("OkButton"); name && ok) {
        auto handler = DialogButtonOk::Handler(*name);
        engine::Ref<DialogButtonOk> target = ok->object().get<DialogButtonOk>();
        if (!handler || !target)
            engine::engineError("DialogMain: \"{}\" has no OK handler \"{}\"", dialog.dialogName, *name);
        else
            onPress(ok, [target, handler] {
                // The component is tested again at the press, since the lambda can outlive the
                // check made above.
                if (target) (target.get()->*handler)();
            });
    }
    if (auto* name = dialog.content.Find("CancelButton"); name && cancel) {
        auto handler = DialogButtonCancel::Handler(*name);
        engine::Ref<DialogButtonCancel> target = cancel->object().get<DialogButtonCancel>();
        if (!handler || !target) {
            engine::engineError("DialogMain: \"{}\" has no Cancel handler \"{}\"", dialog.dialogName, *name);
        } else {
            // The Close button shares this call and so runs the handler on the Cancel button's
            // component. In a layout without a Cancel button, Close gets only the sound.
            auto call = [target, handler] {
                if (target) (target.get()->*handler)();
            };
            onPress(cancel, call);
            onPress(close, call);
        }
    }
    return true;
}

// Leaves openDialogName and dialogState alone, so closing such a dialog needs a button that knows
// its layout's name, or the caller's own action.
engine::Object* DialogMain::showDialog(const DataDialog& dialog, std::function<void()> okAction,
                                       std::function<void()> cancelAction) {
    engine::Object* made = open(dialog, false);
    if (!made) return nullptr;
    auto then = [](std::function<void()> action) {
        return [action = std::move(action)] {
            // Calling an empty std::function throws, so a caller may pass an empty one for a
            // button that needs no action.
            if (action) action();
            PlayCloseSound();
        };
    };
    onPress(buttonOf(findActive(*made, "OkButton")), then(std::move(okAction)));
    // Copied rather than moved, because the Close button below needs the same action.
    onPress(buttonOf(findActive(*made, "CancelButton")), then(cancelAction));
    onPress(buttonOf(findActive(*made, "CloseButton")), then(cancelAction));
    return made;
}

void DialogMain::PlayOpenSound() {
    if (_audioSource && _audioClipOpen) _audioSource->PlayOneShot(_audioClipOpen);
}

void DialogMain::PlayCloseSound() {
    if (_audioSource && _audioClipClose) _audioSource->PlayOneShot(_audioClipClose);
}
