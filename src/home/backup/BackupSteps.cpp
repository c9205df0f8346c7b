/*
 * Runs the screens that restore a saved game from the web API. CheckBackupData only raises a flag,
 * which Update turns into a single running coroutine; that sends the user id, account and
 * password, lets Read sort the reply, and overwrites the AppSetting records only when it is
 * accepted. A failed attempt shows a dialog or the error text and lowers the flag for another try.
 * The later step and the back button fade the canvas out and load the scene they name.
 */
#include "home/backup/BackupSteps.h"

#include "core/net/FortuneWebRequestUtil.h"
#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/InputField.h"
#include "home/backup/BackupRestoreData.h"
#include "home/startup/StartupMain.h"

namespace {

constexpr float kLeaveFade = 0.5f;

void load(const std::string& scene) {
    engine::Engine::current().scenes().load(scene);
}

}  // namespace

void BackupMain::Start() {
    TransitionFadeIn();
}

void BackupStep2::Start() {
    show(errorText, false);
}

void BackupStep2::show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void BackupStep2::CheckBackupData() {
    if (!id || !pw || id->text().empty() || pw->text().empty()) {
        show(errorText, true);
        return;
    }
    if (_click) return;
    _click = true;
    show(okButton, false);
}

void BackupStep2::Update() {
    // _web stays set while the request is under way, so later frames do not start a second one.
    if (!_click || _web) return;
    _web = true;
    startRoutine(restore());
}

// The checks run in order, each relying on the one before: the body parses, the status is true,
// both records are present and the character count matches. Accepted therefore means that both
// optionals can be dereferenced.
BackupStep2::Reply BackupStep2::Read(const std::string& body, BackupRestoreDataAsset::BackupRestoreData& into) {
    std::string error;
    if (body.empty() || !engine::fromJson(body, into, &error)) return Reply::Unreadable;
    if (!into.status) return Reply::Refused;
    const auto& result = into.result;
    if (!result.appData || !result.charList ||
        static_cast<int>(result.charList->charData.size()) != Constants::CharacterCount)
        return Reply::Incomplete;
    return Reply::Accepted;
}

engine::Routine BackupStep2::restore() {
    // Each attempt asks through a client of its own, so that a failed attempt does not fail the next one.
    if (auto* old = object().get<WebRequestUtil::FortuneWebRequestUtil>()) old->destroy();
    auto& client = object().add<WebRequestUtil::FortuneWebRequestUtil>();
    client.SetDomain(ServiceHosts::active.api, true);
    engine::FormFields form{{"uid", AppSetting::userId()},
                            {"account", id ? id->text() : std::string()},
                            {"password", pw ? pw->text() : std::string()}};
    engine::Task<std::string> request = client.GetBackupRestoreJsonString(std::move(form));
    std::string body = co_await request;

    BackupRestoreDataAsset::BackupRestoreData reply;
    // A client error counts as unreadable without the body being parsed.
    Reply read = client.GetError() ? Reply::Unreadable : Read(body, reply);
    if (read == Reply::Unreadable) {
        engine::logWarning("Backup WebRequest ERROR");
        DialogMain::pushDialogStatus(DataDialog(
            "DialogWebError",
            {{"Text1", "ネットワークエラー"},
             {"Text2", "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。"}}));
        _click = false;
    } else if (read == Reply::Accepted && AppSetting::charList && AppSetting::appData) {
        auto& records = reply.result;
        // A copy of the current list serves as the fallback; the live records are replaced only
        // after both new ones have been clamped.
        CharListAsset::CharList fallback = *AppSetting::charList;
        records.charList->ClampStored(fallback);
        records.appData->ClampStored();
        *AppSetting::appData = std::move(*records.appData);
        *AppSetting::charList = std::move(*records.charList);
        // Runs once both records are in place, so that it works from the restored data.
        AppSetting::InitAppSettingData();
        engine::logInfo("Backup restored");
        ShowNextStep();
    } else {
        // Refused replies land here too, as do accepted ones when there is no local record to
        // overwrite; only an incomplete reply is logged.
        if (read == Reply::Incomplete) engine::logWarning("Backup WebRequest ERROR: the reply lacks the records");
        show(errorText, true);
        _click = false;
    }
    show(okButton, true);
    _web = false;
}

void BackupStep4::Start() {
    if (detailMessage) detailMessage->setActive(true);
}

void BackupStep4::OnClick() {
    if (returnSceneName.empty() || _leaving) return;
    _leaving = true;
    // The callback holds its own copy of the scene name, so it does not read this component when
    // the fade ends.
    startup::fadeCanvas(*this, true, kLeaveFade, [scene = returnSceneName] { load(scene); });
}

void BackupBackButton::OnClick() {
    if (_click) return;
    _click = true;
    if (sceneName.empty()) return;
    startup::fadeCanvas(*this, true, kLeaveFade, [scene = sceneName] { load(scene); });
}
