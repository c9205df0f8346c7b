/*
 * Decides on each press whether to enter a screen or to push a note saying that it is not open
 * yet.
 */
#include "home/hub/SceneEntry.h"

#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace {

constexpr const char* kNote = "DialogInfo";

}  // namespace

bool SceneEntry::open() const {
    return engine().scenes().defined(sceneName) && (!ready || ready());
}

void SceneEntry::Start() {
    if (lockMark) lockMark->setActive(!open());
}

void SceneEntry::OnClick() {
    if (open()) {
        if (enter) enter();
        return;
    }
    // One note at a time, however often the entry is pressed.
    if (auto top = DialogMain::peekDialogStatus(); top && top->dialogName == kNote) {
        // The dialog's name is shared by the entries, so the title tells whether the note on top
        // is this entry's own.
        auto* shown = top->content.Find("Text1");
        if (shown && *shown == title) return;
    }
    auto* active = engine().scenes().active();
    DialogMain::pushDialogStatus(
        DataDialog(kNote, {{"Text1", title}, {"Text2", note}}, active ? active->name() : std::string()));
}
