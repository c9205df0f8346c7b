#pragma once

#include "core/content/BundleHandOff.h"
#include "engine/base/Ref.h"
#include "home/startup/StartupMain.h"

class CanvasFader;

// The bundle-loading screen's controller: once every bundle is loaded it sends a new user to the intro story, and a
// registered one to the birthday greeting on the birthday and to the hub on other days.
class LABMain : public StartupMain, public BundleUtil::BundleHandOff {
public:
    LABMain() : StartupMain(Variant{.oneArgument = SoundFade::Always, .twoArgument = SoundFade::Never}) {}

    engine::Ref<CanvasFader> _cs;  // of "MainPanel"

    void OnClickStart() override;
    void OnClickInit() override;
    void OnClickBundleDownload();

protected:
    void Start() override;
};
