/*
 * Runs the profile page's steps, from the way out to the guest reading to the nickname edit. In
 * the edit, Update shows the change button while text is typed, OnClick checks the length, and
 * OnClickDialogOk stores the name, saves it and moves on.
 */
#include "home/profile/ProfileSteps.h"

#include "core/media/SoundFade.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/InputField.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "home/startup/StartupMain.h"

void ProfileStep1::OnClickFortuneGuest() {
    if (_click) return;
    _click = true;
    // Sound and screen fade over the same half second, and the scene loads from the screen fade's
    // callback.
    startRoutine(FadeOutSoundCoroutine(0.5f));
    startup::fadeCanvas(*this, true, 0.5f, [] { engine::Engine::current().scenes().load("FortuneGuestScene"); });
}

void ProfileStep3::Start() {
    showName();
}

void ProfileStep3::OnEnable() {
    showName();
}

void ProfileStep3::showName() {
    if (nickName && AppSetting::appData) nickName->setText(AppSetting::appData->userNickName);
}

void ProfileStep3::Update() {
    bool typed = nickName && !nickName->text().empty();
    // Comparing with activeSelf first means setActive is called only when the state has to change.
    if (changeButton && changeButton->activeSelf() != typed) changeButton->setActive(typed);
}

void ProfileStep3::OnClick() {
    if (!nickName) return;
    // The limit counts UTF-16 units: ten kana pass, but six emoji of two units each make 12 and
    // are refused.
    if (engine::utf16Length(nickName->text()) <= kNickNameLimit) {
        OnClickDialogOk();
        return;
    }
    DialogMain::pushDialogStatus(DataDialog("DialogInfo", {{"Text1", R"(<color="#f00">エラー</color>)"},
                                                           {"Text2", "ニックネームが１０文字を超えています。"}}));
}

void ProfileStep3::OnClickDialogOk() {
    if (!nickName || !AppSetting::appData) return;
    AppSetting::appData->userNickName = nickName->text();
    // Every screen past this one rebuilds the state from the local store: a name kept only in memory would be gone
    // by the next screen.
    AppSetting::SaveAppData(true);
    nickName->setPlaceholder(AppSetting::appData->userNickName);
    // With the field empty, the next Update hides the change button again.
    nickName->setText({});
    ShowNextStep();
}

void ProfileStep3::OnClickNicknameClear() {
    if (!nickName) return;
    nickName->setText({});
    nickName->focus();
}

void ProfileLogButton::Start() {
    bool stored = AppSetting::appData && AppSetting::appData->FortuneSupremeResult.status;
    if (auto* button = object().get<engine::Button>()) button->interactable = stored;
}
