#pragma once

#include <string>

#include "core/state/DateUtility.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "home/startup/StartupMain.h"
#include "home/startup/TitleCat.h"

namespace engine {
class Button;
}

// The title screen. It stamps the visit and saves, drops the bundles of an earlier pass, and from 0.55 s on lets
// either start button ask the service whether this version may run; a good answer goes on to the terms (a new
// user) or to the bundle download (a registered one). It also leads to the restore from a backup.
class TitleMain : public StartupMain {
public:
    static constexpr float kArmTime = 0.55f;

    TitleMain() : StartupMain(Variant{.oneArgument = SoundFade::Always, .twoArgument = SoundFade::SingleOnly}) {}

    engine::Ref<engine::Button> buttonPanel1;
    engine::Ref<engine::Button> buttonPanel2;
    engine::Ref<engine::Object> mainPanel;
    engine::Ref<engine::Object> returnPanel;

    float _time = 0;
    bool _voice = false;  // the start buttons carry the check
    DateUtility::DateTime _dtNow{};
    std::string _nextScene;
    engine::Ref<engine::Object> _startImage;
    engine::Ref<engine::Object> _backupButton;
    engine::Ref<engine::Object> _checkText;

    // Hides the start prompt and the backup button and shows that the check runs.
    void ImageOff();
    // Starts the version check; the reply decides.
    void VersionCheck();
    void OnClickBackup();
    void OnClickInit();
    void OnClickBundleDownload();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine checkVersion();
};
