#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/DataDialog.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

// The dialog service. Screens push dialog requests on a stack that lives for the whole run; the service shows the
// top one when the screen is calm: 0.6 s after a scene load, with no dialog open, and in the scene the request
// names, if it names one. Only the top request is looked at, so one bound to another scene holds back all beneath
// it. A dialog may also be shown at once, outside the stack, with actions for its OK and Cancel buttons.
//
// Dialogs are built from the layouts under "_Dialog/prefabs/" as children of the scene object "DialogCanvas". The
// service's object survives scene loads; all its state is shared by every copy. Everything here belongs to the
// app thread.
class DialogMain : public engine::Component {
public:
    static constexpr float kShowDelay = 0.6f;
    static constexpr std::string_view kLayouts = "_Dialog/prefabs/";
    static constexpr std::string_view kOpenSound = "_Dialog/se/open_detail";
    static constexpr std::string_view kCloseSound = "_Dialog/se/close_modal";

    // The cat guide's layout, for its message after a reading's reward.
    engine::Template catPref;
    bool _dialogStart = false;

    static void pushDialogStatus(DataDialog dialog);
    static std::optional<DataDialog> peekDialogStatus();
    static std::optional<DataDialog> popDialogStatus();
    static std::size_t pendingDialogs() { return _dialogList.size(); }

    // Opens a request taken from the stack; false when its layout could not be made.
    static bool showDialog(const DataDialog& dialog);
    // Opens a dialog at once. Its OK button runs `okAction`, its Cancel and Close buttons `cancelAction`, each
    // before the closing sound; every content key names a text. Null when the layout could not be made.
    static engine::Object* showDialog(const DataDialog& dialog, std::function<void()> okAction,
                                      std::function<void()> cancelAction);

    static void PlayOpenSound();
    static void PlayCloseSound();

    // Back to the state of a new process, for a host that runs the app more than once in a process.
    static void ResetProcessState();

    static inline std::string openDialogName;
    static inline bool dialogState = false;
    static inline engine::Ref<engine::Object> dialogCanvasObj;
    static inline engine::Ref<engine::AudioSource> _audioSource;
    static inline engine::SharedAudioClip _audioClipOpen;
    static inline engine::SharedAudioClip _audioClipClose;

protected:
    void Start() override;
    void Update() override;

private:
    // The instance of the layout on the dialog canvas, with its texts and the open sound; null on failure.
    static engine::Object* open(const DataDialog& dialog, bool namedHandlers);
    // The time of the last single scene load the service has seen.
    double sinceSceneLoad();

    static inline std::deque<DataDialog> _dialogList;
    static inline engine::Ref<engine::Scene> _loadedScene;
    static inline double _loadedAt = 0;
};
