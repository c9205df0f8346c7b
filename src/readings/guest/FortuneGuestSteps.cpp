/*
 * Carries a guest from the birthday entry to the result through the static fields of
 * FortuneGuestMain. The confirmed entry writes nickname and birthday there, the request step
 * parses the birthday and stores the service's reply, and the result widgets read it back. The
 * widgets fill themselves in Start and do not look again, so the reply has to be stored before
 * their page first shows. Without a good reply the card, item, text and title stay as the scene
 * made them.
 */
#include "readings/guest/FortuneGuestSteps.h"

#include <chrono>

#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "readings/guest/FortuneGuestMain.h"
#include "readings/visit/ReadingVisit.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;
using TypeReply = FortuneTypeWebRequestDataAsset::FortuneTypeWebRequestData;

namespace {

// The pointer leads into the static reply itself, so it must not be kept past the start of another
// visit.
const TypeReply* Reply() {
    const auto& reply = FortuneGuestMain::guestTypeFortune;
    return reply && reply->status ? &*reply : nullptr;
}

}  // namespace

void FortuneGuestStep1::OnClickDialogOk() {
    // A day that the month lacks cannot be confirmed: the wheels keep the day within the month.
    if (_month == 0 || _day == 0 || _day > datepicker::DaysInMonth(_year, _month)) return;
    FortuneGuestMain::guestNickName = nickName ? nickName->text() : std::string();
    // Year 2001, month 4, day 7 becomes "2001/04/07 00:00:00", the form that TypeFortuneRequest
    // parses again.
    FortuneGuestMain::guestBirthDay = engine::format("{:04}/{:02}/{:02} 00:00:00", _year, _month, _day);
    crossToNext();
}

// An empty body or a status that is not good gives nothing without a log line, as the caller logs
// the failure itself.
std::optional<TypeReply> ReadGuestType(std::string_view body) {
    if (body.empty()) return std::nullopt;
    TypeReply reply;
    std::string error;
    if (!engine::fromJson(body, reply, &error)) {
        engine::logWarning("GuestFortune: the reply does not read: {}", error);
        return std::nullopt;
    }
    if (!reply.status) return std::nullopt;
    return reply;
}

void FortuneGuestStep2_init::Start() {
    _fadeOut = false;
    _time = 0;
    if (AppSetting::appData) {
        AppSetting::appData->fortuneLastAccess[1] = DateUtil::Format(DateUtil::Now(), DateForm::Dotted);
        // Saved at once, since the next screen reads the records afresh from the store.
        AppSetting::SaveAppData(true);
    }
    OnClickRetry();
}

void FortuneGuestStep2_init::OnClickRetry() {
    if (_requesting) return;
    ShowRetry(false);
    startRoutine(TypeFortuneRequest());
}

engine::Routine FortuneGuestStep2_init::TypeFortuneRequest() {
    _requesting = true;
    // A birthday that does not parse sends no request and ends in the same failure branch as a
    // network error.
    auto birthday = DateUtil::Parse(FortuneGuestMain::guestBirthDay, DateForm::DateTime);
    auto& client = FreshWebClient(object(), _fwru);
    engine::Ref<FortuneGuestStep2_init> self(this);
    std::optional<TypeReply> reply;
    if (birthday) {
        auto day = DateUtil::Calendar(*birthday);
        // The year is left out of the request: 1990/07/15 asks for month 7, day 15.
        engine::Task<std::string> request = client.GetTypeFortuneJsonString(
            static_cast<int>(static_cast<unsigned>(day.month())), static_cast<int>(static_cast<unsigned>(day.day())));
        std::string body = co_await request;
        // The step may be gone by the time the reply arrives, so no member may be touched before
        // this test.
        if (!self) co_return;
        if (!client.GetError()) reply = ReadGuestType(body);
    }
    // Cleared on success and failure alike; left set, it would make OnClickRetry ignore the press.
    _requesting = false;
    if (!reply) {
        engine::logWarning("GuestFortune WebRequest ERROR");
        PushWebError();
        ShowRetry(true);
        co_return;
    }
    // Stored before the crossing, because the result widgets read it as they start.
    FortuneGuestMain::guestTypeFortune = std::move(reply);
    OnClick();
}

void FortuneGuestStep2_init::ShowRetry(bool shown) {
    if (retryButton) retryButton->setActive(shown);
    if (waitingText) waitingText->setActive(!shown);
}

void FortuneGuestStep2_init::OnClick() {
    crossToNext();
}

void FortuneGuestStep2::Start() {
    AppSetting::CatAnimation(CatMessageLocation::FortuneReslut, catPref);
}

void FortuneGuestStep2::OnClick() {
    LeaveReading(*this, "TopMenuScene", true);
}

// The reply counts cards from 1 and the bundle from 0, so tarotId 1 loads "card_00" and tarotId 12
// loads "card_11".
void FortuneGuestSetFortuneCard::Start() {
    auto* image = object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    if (const auto* reply = Reply(); reply && image && bundles)
        bundles->LoadBundleSprite("FortuneCard", *image, engine::format("card_{:02}", reply->result.tarotId - 1));
}

// Unlike the card, the item's id is used unshifted: itemId 3 loads "guest_result_icon_3".
void FortuneGuestSetFortuneItem::Start() {
    auto* image = object().get<engine::Image>();
    if (const auto* reply = Reply(); reply && image)
        image->sprite =
            Resources::LoadSprite(engine::format("FortuneGuest/guest_result_icon_{}", reply->result.itemId));
}

void FortuneGuestSetFortuneText::Start() {
    if (const auto* reply = Reply(); reply && hjTypeText) hjTypeText->setText(reply->result.description);
}

void FortuneGuestSetFortuneTitleText::Start() {
    auto* words = object().get<engine::Text>();
    if (const auto* reply = Reply(); reply && words)
        words->setText(reply->result.itemName + "<size=30>の</size>" + reply->result.tarotName);
}

// The nickname is free text, so its tags are escaped to show as typed instead of styling the
// heading. It needs no reply, as it comes from the entry step.
void FortuneGuestSetName::Start() {
    if (auto* words = object().get<engine::Text>())
        words->setText(engine::escapeTags(FortuneGuestMain::guestNickName) + "さんのタイプ");
}
