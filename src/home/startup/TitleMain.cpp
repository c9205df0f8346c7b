/*
 * Sets up the title screen and takes the user past it. Start stamps the visit, looks up the
 * scene's objects and picks the panel to show. Update arms the start buttons once after a short
 * delay and settles `_nextScene` at that moment. A press then hides the prompt and starts the
 * checkVersion coroutine, which loads that scene or pushes an error dialog.
 */
#include "home/startup/TitleMain.h"

#include "core/media/CanvasFader.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/net/ServiceHosts.h"
#include "core/net/VersionCheckResult.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "home/startup/AppVersion.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

namespace {

// Lookups by name may find nothing, so an empty reference is passed over.
void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void pushWebError(std::string title, std::string text) {
    DialogMain::pushDialogStatus(
        DataDialog("DialogWebError", {{"Text1", std::move(title)}, {"Text2", std::move(text)}}));
}

void pushNetworkError() {
    pushWebError("ネットワークエラー",
                 "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。");
}

}  // namespace

void TitleMain::Start() {
    _time = 0;
    _voice = false;
    _dtNow = DateUtil::Now();
    if (AppSetting::appData) {
        AppSetting::appData->appLastAccess = DateUtil::Format(_dtNow, DateForm::DateTime);
        AppSetting::SaveAppData(true);
    }
    // The next pass through the loading screen starts a fresh bundle manager.
    if (engine::Object* manager = engine().scenes().find("AssetBundleManager")) manager->destroy();

    auto& scenes = engine().scenes();
    _startImage = scenes.find("StartImage");
    _backupButton = scenes.find("BackupButton");
    _checkText = scenes.find("CheckText");
    show(_checkText, false);

    bool fromTerms = AppSetting::TOSScene;
    // Cleared once read, so a later visit shows the main panel again unless the terms screen has
    // been entered in between.
    AppSetting::TOSScene = false;
    show(mainPanel, !fromTerms);
    show(returnPanel, fromTerms);
}

void TitleMain::Update() {
    _time += time().deltaTime;
    // `_voice` limits the code below to a single run; without it the buttons would gain another
    // pair of listeners each frame.
    if (_voice || _time < kArmTime) return;
    // The flag is true for a user who has registered. A missing save record counts as a new user
    // and leads to the terms.
    bool registered = AppSetting::appData && AppSetting::appData->appFirstAccess;
    _nextScene = registered ? "LoadAssetBundleScene" : "TOSScene";
    for (auto& button : {buttonPanel1, buttonPanel2}) {
        if (!button) continue;
        engine::Ref<TitleMain> self(this);
        button->onClick.add([self] {
            if (self) self->ImageOff();
        });
        button->onClick.add([self] {
            if (self) self->VersionCheck();
        });
    }
    _voice = true;
}

void TitleMain::ImageOff() {
    show(_startImage, false);
    show(_backupButton, false);
    show(_checkText, true);
}

void TitleMain::VersionCheck() {
    startRoutine(checkVersion());
}

// A reply with `status` set loads `_nextScene`, and one without it asks the user to update. A
// failed, empty or unreadable reply is reported as a network error. None of the failures changes
// the scene, so the user stays on the title.
engine::Routine TitleMain::checkVersion() {
    auto* client = object().get<WebRequestUtil::FortuneWebRequestUtil>();
    if (!client) {
        engine::engineError("TitleMain: no web client on {}", object().name());
        co_return;
    }
    client->SetDomain(ServiceHosts::active.api, true);
    engine::FormFields form{{"os", AppSetting::systemOs}, {"version", std::string(AppVersion())}};
    std::string reply = co_await client->GetVersionCheckJsonString(std::move(form));
    // An empty reply counts as a failure even if the client reports no error, so the parser is not
    // given one.
    if (reply.empty() || client->GetError()) {
        engine::logWarning("VersionCheck WebRequest ERROR");
        pushNetworkError();
        co_return;
    }
    VersionCheckResultAsset::VersionCheckResult result;
    std::string error;
    if (!engine::fromJson(reply, result, &error)) {
        // A reply that cannot be read says nothing about the version: the user must still have a way on.
        engine::logWarning("VersionCheck WebRequest ERROR: the reply cannot be read ({})", error);
        pushNetworkError();
        co_return;
    }
    if (result.status) {
        engine().scenes().load(_nextScene);
        co_return;
    }
    // These values come from the service's reply, not from the form sent above.
    engine::logWarning("Version ERROR: {}, {}", result.os, result.version);
    pushWebError("バージョンエラー", "新しいアプリがリリースされています。\nアプリをアップデートしてください。");
}

void TitleMain::OnClickBackup() {
    // The callback captures nothing and reaches the engine through `current()`, so it does not
    // depend on this object when the fade ends.
    startup::fadeCanvas(*this, true, 0.3f, [] { engine::Engine::current().scenes().load("BackupScene"); });
}

void TitleMain::OnClickInit() {
    engine().scenes().load("TOSScene");
}

void TitleMain::OnClickBundleDownload() {
    engine().scenes().load("LoadAssetBundleScene");
}
