/*
 * Fetches the fortune type for the birthday in the save record and shows it. StartStep4_init runs
 * the request as a routine and crosses to the next step on success, or offers the way back to the
 * title on failure. The widgets read the stored result once, in their own Start, and do not watch
 * it. They must therefore start after the reply has been stored.
 */
#include "home/startup/StartStep4.h"

#include <chrono>

#include "core/content/AssetBundleController.h"
#include "core/media/Resources.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "home/startup/StartupMain.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

namespace {

// The stored type; null before a good reply.
const FortuneTypeWebRequestDataAsset::FortuneTypeWebRequestData* storedType() {
    // The status in the stored result tells a good reply from a record that has not been filled,
    // so callers need only a null check.
    if (!AppSetting::appData || !AppSetting::appData->FortuneTypeResult.status) return nullptr;
    return &AppSetting::appData->FortuneTypeResult;
}

template <typename T>
T* own(engine::Component& widget, engine::Ref<T>& field) {
    // A reference that is already set wins; otherwise the component on the widget's own object is
    // taken and remembered. The result is still null when there is neither, which each caller
    // checks.
    if (!field) field = widget.object().get<T>();
    return field.get();
}

}  // namespace

void StartStep4_init::Start() {
    _now = DateUtil::Now();
    _fadeOut = false;
    _time = 0;
    startRoutine(TypeFortuneRequest());
}

engine::Routine StartStep4_init::TypeFortuneRequest() {
    std::string stored = AppSetting::appData ? AppSetting::appData->userBirthDay : std::string();
    auto birthday = DateUtil::ParseOr(stored, DateForm::DateTime, DateUtility::kDefaultDateTimeText);
    // year_month_day converts from whole days only, so the time of day is cut off first.
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(birthday)};
    fwru = object().get<WebRequestUtil::FortuneWebRequestUtil>();
    if (!fwru) {
        engine::engineError("StartStep4_init: no web client on {}", object().name());
        co_return;
    }
    fwru->SetDomain(ServiceHosts::active.api, true);
    // The reply is true on failure. The routine is suspended here until the request ends, and only
    // the month and the day are sent.
    bool failed = co_await fwru->GetTypeFortune(static_cast<int>(static_cast<unsigned>(date.month())),
                                                static_cast<int>(static_cast<unsigned>(date.day())));
    if (!failed) {
        OnClick();
        co_return;
    }
    engine::logWarning("TypeFortune WebRequest ERROR");
    // The registration cannot go on here; once the dialog is closed the step itself offers the way back.
    if (failedPanel) failedPanel->setActive(true);
    // The panel is switched on before the dialog is pushed, so it is already there when the dialog
    // closes.
    DialogMain::pushDialogStatus(
        DataDialog("DialogWebError",
                   {{"Text1", "ネットワークエラー"},
                    {"Text2", "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。"}}));
}

void StartStep4_init::OnClick() {
    crossToNext();
}

void StartStep4_init::OnClickDialogOk() {
    // The scene is loaded when the fade has ended. The callback captures nothing and gets the
    // engine through current(), so it does not depend on this step still existing.
    startup::fadeCanvas(*this, true, 1.f, [] { engine::Engine::current().scenes().load("TitleScene"); });
}

void StartStep4_init::OnClickDialogCancel() {
    // Both answers lead to the title, as there is no type to go on with.
    OnClickDialogOk();
}

void StartStep4::Start() {
    _now = DateUtil::Now();
    _fadeOut = false;
    _time = 0;
}

void StartStep4::OnClick() {
    crossToNext();
}

void StartSetFortuneCard::Start() {
    auto* type = storedType();
    auto* picture = own(*this, image);
    auto* bundles = BundleUtil::AssetBundleController::instance();
    if (!type || !picture || !bundles) return;
    // Card pictures are numbered from 00 and the ids from 1: tarotId 1 loads card_00 and tarotId
    // 10 loads card_09.
    bundles->LoadSprite("FortuneCard", picture, engine::format("card_{:02}", type->result.tarotId - 1));
}

void StartSetFortuneItem::Start() {
    auto* type = storedType();
    auto* picture = own(*this, image);
    if (!type || !picture) return;
    // Unlike the card, the icon uses the id as it is, without shift or padding: itemId 3 loads
    // guest_result_icon_3. It comes from Resources, not from a bundle.
    picture->sprite = Resources::LoadSprite(engine::format("FortuneGuest/guest_result_icon_{}", type->result.itemId));
}

void StartSetFortuneText::Start() {
    auto* type = storedType();
    auto* words = own(*this, hjTypeText);
    if (!type || !words) return;
    words->setText(type->result.description);
}

void StartSetFortuneTitleText::Start() {
    auto* type = storedType();
    auto* words = own(*this, text);
    if (!type || !words) return;
    // The two names are joined by a smaller "の", which the text's size tag sets to 30.
    words->setText(type->result.itemName + "<size=30>の</size>" + type->result.tarotName);
}
