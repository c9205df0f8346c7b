#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

// A step that goes on once the user confirms, in a dialog, what was typed.
struct DialogConfirmTarget {
    virtual ~DialogConfirmTarget() = default;
    virtual void OnClickDialogOk() = 0;
};

// A button that closes its dialog: its press fades the dialog's group out by 0.2 of opacity a frame; the first
// frame that finds it at 0 destroys the dialog's instance, puts the group's opacity back and frees the dialog
// service for the next queued dialog. Each screen's own pairs of OK and Cancel buttons are made of it, naming the
// layout whose instance they close.
class DialogCloseButton : public engine::Component {
public:
    bool fade = false;
    // The dialog's group, set in the layout.
    engine::Ref<engine::CanvasGroup> dialog;

    void OnClick() { fade = true; }

protected:
    // Closes "<layout>(Clone)"; with no layout, the dialog last opened from the stack.
    explicit DialogCloseButton(std::string layout = {}) : _layout(std::move(layout)) {}
    void Update() override;

private:
    std::string _layout;
};

// Closes the dialog opened from the stack; its handlers may also tell the screen that a name was confirmed.
class DialogButtonOk : public DialogCloseButton {
public:
    using Method = void (DialogButtonOk::*)();
    // The handlers that a dialog request may name for its OK button; null for another name.
    static Method Handler(std::string_view name);

    // Tells the first-run step "Step3", or the guest reading's "Step1", that the user confirmed. Neither closes.
    void OnClickNameConfirm();
    void OnClickGuestNameConfirm();

private:
    void confirm(const char* step);
};

class DialogButtonCancel : public DialogCloseButton {
public:
    using Method = void (DialogButtonCancel::*)();
    static Method Handler(std::string_view name);
};

class DialogBaseErrorButtonOk : public DialogCloseButton {};
class CloseDialog : public DialogCloseButton {};

// Closes the instance of a layout named when it is made, for the buttons of dialogs shown at once whose screens
// need nothing more of them.
class CloseLayoutDialog : public DialogCloseButton {
public:
    explicit CloseLayoutDialog(std::string layout) : DialogCloseButton(std::move(layout)) {}
};

// Closes the download confirmation shown at once.
class CloseDialogLoad : public DialogCloseButton {
public:
    CloseDialogLoad() : DialogCloseButton("DialogBaseLoad") {}
};

// The buttons of the network-error dialog, which may also leave for the hub or the title: the scene's "Canvas"
// fades out, faster for OK than for Cancel, and the scene is replaced. Leaving does not close the dialog.
class DialogWebErrorButton : public DialogCloseButton {
public:
    void OnClick2TopMenu() { leave("TopMenuScene"); }
    void OnClick2Title() { leave("TitleScene"); }

protected:
    explicit DialogWebErrorButton(float leaveTime) : DialogCloseButton("DialogWebError"), _leaveTime(leaveTime) {}

private:
    void leave(const char* sceneName);
    float _leaveTime;
};

class DialogWebErrorButtonOk : public DialogWebErrorButton {
public:
    DialogWebErrorButtonOk() : DialogWebErrorButton(0.1f) {}
};

class DialogWebErrorButtonCancel : public DialogWebErrorButton {
public:
    DialogWebErrorButtonCancel() : DialogWebErrorButton(1.0f) {}
};
