/*
 * Fills the profile page's labels, icon and placeholder from AppSetting. ProfileField drives the
 * labels: Start draws what the subclass's Shown returns, and Update asks again only for fields
 * that follow their value. A Shown that needs the save record checks for null first, so a field
 * can start before there is a record. The test buttons at the end change the same record.
 */
#include "home/profile/ProfileWidgets.h"

#include <array>
#include <utility>

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Object.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "home/settings/ControlPanels.h"

namespace {

// Fetched anew on each call and not kept, so a field never holds on to a record that has been
// replaced.
AppDataAsset::AppData* record() {
    return AppSetting::appData.get();
}

// Three tickets give "×3" inside the colour tag, and no record gives an empty string. The fields
// that use this follow their value, so it runs every frame for each of them.
std::string ticketCount(TicketType type) {
    auto* app = record();
    if (!app) return {};
    return "<color=#740019>×" + std::to_string(app->ticketManager.GetTickets(type).size()) + "</color>";
}

}  // namespace

void ProfileField::Start() {
    draw(Shown());
}

void ProfileField::Update() {
    if (!_follows) return;
    // The comparison is with the last text drawn, so an unchanged value costs a Shown call but no
    // setText.
    if (std::string now = Shown(); now != _shown) draw(std::move(now));
}

void ProfileField::draw(std::string text) {
    _shown = std::move(text);
    if (auto* label = object().get<engine::Text>()) label->setText(_shown);
}

std::string ProfileUserIdChange::Shown() const {
    return ControlBackupPopup1::AccountShown(AppSetting::Account);
}

std::string ProfileUserNameChange::Shown() const {
    // The label reads markup, so tags in a nickname are escaped to appear as typed characters.
    return record() ? engine::escapeTags(record()->userNickName) : std::string();
}

std::string ProfileCharNameChange::Shown() const {
    return AppSetting::charList ? AppSetting::charList->GetCharData(AppSetting::mainCharId).name : std::string();
}

std::string ProfilePointChange::Shown() const {
    return record() ? "<color=#740019>" + std::to_string(record()->userPoint) + "</color>" : std::string();
}

std::string ProfileTicketChange::Shown() const {
    return ticketCount(TicketType::Normal);
}

std::string ProfilePremiumTicketChange::Shown() const {
    return ticketCount(TicketType::Premium);
}

std::string ProfileLoginCount::Shown() const {
    std::string stars;
    // A streak of 3 gives "★★★"; a count of 0 or a missing record gives an empty text.
    for (int i = 0; record() && i < record()->appDailyLoginCount; ++i) stars += "★";
    return stars;
}

std::string ProfileSetFortuneText::Shown() const {
    const std::string* said =
        record() && record()->FortuneTypeResult.status ? &record()->FortuneTypeResult.result.description : nullptr;
    // A type whose words never arrived still leaves the panel with something to say.
    return said && !said->empty() ? *said : std::string("あなたのタイプは、次の通信のあとにここに表示されます。");
}

std::string ProfileLogTextChange::Line(profileLogType type, const std::string& date) {
    // The order must match profileLogType, whose value is the index here and in fortuneLastAccess.
    // A new type needs an entry in both, or at() throws.
    static constexpr std::array<const char*, 4> kNames{"　シュプレムタロット", "　ゲスト診断", "　ミニ占い",
                                                       "　今月の占い"};
    return "　" + (date.empty() ? std::string("____.__.__") : date) + kNames.at(static_cast<std::size_t>(type));
}

std::string ProfileLogTextChange::Shown() const {
    return Line(logType, record() ? record()->fortuneLastAccess.at(static_cast<std::size_t>(logType)) : std::string());
}

void ProfileUserNamePlaceholderChange::Start() {
    auto* field = object().get<engine::InputField>();
    if (field && record()) field->setPlaceholder(record()->userNickName);
}

void ProfileCharIconChange::Start() {
    auto* image = object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    // The sprite name ends in the character id: id 3 asks for "prof_char_icon_3".
    if (image && bundles)
        bundles->LoadBundleSprite("CharacterData", *image, "prof_char_icon_" + std::to_string(AppSetting::mainCharId));
}

void TestPointUp::OnClick() {
    // ProfilePointChange does not follow its value, so its label keeps the old total until the
    // field is started again.
    if (auto* app = record()) app->AddUserPoint(10000);
}

void TestProfileTicketChange::OnClickTicketChange(int point) {
    if (auto* app = record()) app->AddUserTicket(point);
}

void TestProfileTicketChange::OnClickPremiumTicketChange(int point) {
    if (auto* app = record()) app->AddUserPremiumTicket(point);
}
