#pragma once

#include <string>

#include "core/media/SceneMain.h"
#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace BackupRestoreDataAsset {
struct BackupRestoreData;
}

// The restore screen's controller: it only uncovers the screen.
class BackupMain : public SceneMain {
protected:
    void Start() override;
};

// The panels of the restore, one after another; each fades in when shown (a ShowFader on its object).
class BackupStep1 : public StepPanel {
public:
    explicit BackupStep1(Steps steps = {}) : StepPanel(steps) {}
    void OnClick() { ShowNextStep(); }
    void OnClickDebugSave() {}
};

// The form: the account and the password of the old phone. One OK press sends one request; until it is answered
// the OK button is away. A good answer replaces the records in memory and goes on; nothing is stored here.
class BackupStep2 : public StepPanel {
public:
    explicit BackupStep2(Steps steps = {}) : StepPanel(steps) {}
    engine::Ref<engine::InputField> id;
    engine::Ref<engine::InputField> pw;
    engine::Ref<engine::Object> okButton;
    engine::Ref<engine::Object> errorText;
    bool _click = false;
    bool _web = false;

    void CheckBackupData();
    void OnClick() { ShowNextStep(); }

    // What a reply body holds: the records when it is a good answer that carries both of them whole.
    enum class Reply { Unreadable, Refused, Incomplete, Accepted };
    static Reply Read(const std::string& body, BackupRestoreDataAsset::BackupRestoreData& into);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine restore();
    void show(const engine::Ref<engine::Object>& object, bool shown);
};

class BackupStep3 : public StepPanel {
public:
    explicit BackupStep3(Steps steps = {}) : StepPanel(steps) {}
    void OnClick() { ShowNextStep(); }
};

// The closing panel: it leaves for `returnSceneName` with the screen faded out.
class BackupStep4 : public StepPanel {
public:
    explicit BackupStep4(Steps steps = {}) : StepPanel(steps) {}
    engine::Ref<engine::Object> detailMessage;
    engine::Ref<engine::Object> errorMessage;  // not read
    std::string returnSceneName;

    void OnClick();
    void OnClickNext() { ShowNextStep(); }

protected:
    void Start() override;

private:
    bool _leaving = false;
};

// Leaves the screen, once, unless a restore has been asked for.
class BackupBackButton : public engine::Component {
public:
    std::string sceneName;
    bool _click = false;

    void OnClick();
};
