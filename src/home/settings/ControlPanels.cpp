/*
 * Runs the settings menu and the panels laid over it. The menu only switches panels on; each panel
 * leaves by hiding itself and showing another through hand. Panels refresh in OnEnable, so
 * reopening one shows the current record. A new password goes from the second pop-up's form into
 * the record, is saved, and then the next pop-up opens.
 */
#include "home/settings/ControlPanels.h"

#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "core/ui/share/ServicePages.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Slider.h"
#include "home/startup/StartupMain.h"

namespace {

// Both bounds are inclusive and count code points, not bytes. The refusal text below repeats the
// numbers, so change them together.
constexpr std::size_t kPasswordMin = 8;
constexpr std::size_t kPasswordMax = 15;
constexpr float kCloseFade = 0.3f;

void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Either reference may be empty; that half of the switch is then skipped.
void hand(const engine::Ref<engine::Object>& from, const engine::Ref<engine::Object>& to) {
    show(from, false);
    show(to, true);
}

}  // namespace

void ControlStep1::Start() {
    startup::playMusic(*this, "bgm_M2");
    CanvasFader::Begin(object(), false, 0.5f, true, {});
}

void ControlStep1::OnClickInfo() {
    ServicePages::OpenNewsInBrowser(AppSetting::Account);
}

void ControlStep1::OnClickHelp() {
    show(helpStep, true);
}

void ControlStep1::OnClickNotify() {
    show(notifyStep, true);
}

void ControlStep1::OnClickBackup() {
    show(backupStep, true);
}

void ControlBaseStep::OnClick() {
    hand(nowStep, backStep);
}

void ControlNotifyButton::OnEnable() {
    if (notifySlider && AppSetting::appData)
        notifySlider->setValueWithoutNotify(AppSetting::appData->userPushNotify ? 1 : 0);
}

void ControlNotifyButton::OnClick() {
    if (!AppSetting::appData) return;
    // A click flips the stored flag and then moves the slider to match, while OnChange goes the
    // other way and copies the slider into the flag.
    bool on = !AppSetting::appData->userPushNotify;
    AppSetting::appData->userPushNotify = on;
    if (notifySlider) notifySlider->setValueWithoutNotify(on ? 1 : 0);
}

void ControlNotifyButton::OnChange() {
    if (notifySlider && AppSetting::appData) AppSetting::appData->userPushNotify = notifySlider->value() == 1;
}

void ControlBackupStep::OnEnable() {
    show(popup1, true);
    show(popup2, false);
    show(popup3, false);
}

void ControlBackupPopup::OnClick() {
    hand(nowStep, nextStep);
}

// Eight characters "abcdefgh" give a count of 8, 6 masked, and "******gh".
std::string ControlBackupPopup1::MaskedPassword(const std::string& password) {
    if (password.empty()) return "<color=red>未設定</color>";
    std::size_t count = engine::codePointCount(password);
    // The count is unsigned, so the check keeps a one-character password from wrapping round to a
    // huge number of stars.
    std::size_t masked = count > 2 ? count - 2 : 0;
    // substr counts bytes, so the code point index is turned into a byte offset first; otherwise a
    // multi-byte character could be cut in half.
    std::string tail = password.substr(engine::codePointOffset(password, masked));
    return std::string(masked, '*') + engine::escapeTags(tail);
}

std::string ControlBackupPopup1::AccountShown(const std::string& account) {
    // Until the cloud has answered there is no account to show yet.
    return account.empty() ? std::string("<size=32><color=#9A8C86>発行中です</color></size>")
                           : engine::escapeTags(account);
}

void ControlBackupPopup1::Update() {
    // Compares with the account last drawn, so the text is rebuilt only when the account changes.
    if (_account == AppSetting::Account) return;
    _account = AppSetting::Account;
    if (accountText) accountText->setText(AccountShown(_account));
}

void ControlBackupPopup1::OnEnable() {
    _account = AppSetting::Account;
    if (accountText) accountText->setText(AccountShown(_account));
    // The password is drawn only here, as Update follows just the account. A changed password
    // therefore appears when the pop-up is next enabled.
    if (passwordText && AppSetting::appData) passwordText->setText(MaskedPassword(AppSetting::appData->password));
}

void ControlBackupPopup2::OnEnable() {
    if (errorText) errorText->object().setActive(false);
    if (passwordForm) passwordForm->setText({});
    if (passwordConfirmForm) passwordConfirmForm->setText({});
}

void ControlBackupPopup2::OnClickPasswordConfirm() {
    if (!passwordForm || !passwordConfirmForm || !AppSetting::appData) return;
    const std::string& typed = passwordForm->text();
    // Shows the reason in the error text, which OnEnable hides again the next time the pop-up
    // opens.
    auto refuse = [this](const char* why) {
        if (!errorText) return;
        errorText->setText(why);
        errorText->object().setActive(true);
    };
    // The match is tested before the length, so two different entries get the mismatch message
    // even when both are too short.
    if (typed != passwordConfirmForm->text()) {
        refuse("パスワードと確認が一致しません。");
        return;
    }
    std::size_t length = engine::codePointCount(typed);
    // Lengths 8 and 15 pass; 7 and 16 are refused.
    if (length < kPasswordMin || length > kPasswordMax) {
        refuse("8文字以上15文字以内で設定してください。");
        return;
    }
    AppSetting::appData->password = typed;
    // Stored and saved before OnClick hands over to the next pop-up.
    AppSetting::SaveAppData(true);
    OnClick();
}

void ControlBackButton::OnClick() {
    if (_click) return;
    _click = true;
    // Saves before looking for the panel, so the data is written even when no panel is named or
    // found.
    if (saveData) AppSetting::SaveAppData(true);
    if (nowStepName.empty()) return;
    auto* panel = engine().scenes().find(nowStepName);
    if (!panel) {
        engine::engineError("ControlBackButton: no panel \"{}\"", nowStepName);
        return;
    }
    // The fade ends later, when the button may be gone, so the callback holds a Ref and checks it
    // before using the button's panels.
    CanvasFader::Begin(*panel, true, kCloseFade, true, [self = engine::Ref<ControlBackButton>(this)] {
        if (self) hand(self->nowStep, self->backStep);
    });
}
