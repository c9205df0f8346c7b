#include "readings/guest/FortuneGuestSteps.h"

#include <chrono>

#include <fmt/format.h>

#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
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

constexpr const char* kErrorTitle = R"(<color="#f00">エラー</color>)";

std::chrono::year_month_day Day(DateUtility::DateTime time) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)};
}

// yyyymmdd as a number, so that dates compare as numbers do.
int DateNumber(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

void PushInfo(const char* text) {
    DialogMain::pushDialogStatus(DataDialog("DialogInfo", {{"Text1", kErrorTitle}, {"Text2", text}}));
}

const TypeReply* Reply() {
    const auto& reply = FortuneGuestMain::guestTypeFortune;
    return reply && reply->status ? &*reply : nullptr;
}

}  // namespace

void FortuneGuestStep1::Start() {
    _now = DateUtil::Now();
    _year = static_cast<int>(Day(_now).year()) - kDefaultAge;
    _month = 0;
    _day = 0;
    _time = 0;
    _fadeOut = false;
    BindPickers(*this);
}

void FortuneGuestStep1::Update() {
    bool ready = nickName && !nickName->text().empty() && _month != 0 && _day != 0;
    if (nextButton && nextButton->activeSelf() != ready) nextButton->setActive(ready);
    CrossingStep::Update();
}

void FortuneGuestStep1::OnClick() {
    std::string name = nickName ? nickName->text() : std::string();
    auto today = Day(_now);
    int entered = DateNumber(_year, _month, _day);
    int limit = DateNumber(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                           static_cast<int>(static_cast<unsigned>(today.day())));
    if (engine::utf16Length(name) > kNickNameLimit) {
        PushInfo("ニックネームが１０文字を超えています。");
    } else if (entered > limit) {
        PushInfo("未来日は入力できません。");
    } else {
        // What the user typed is shown as typed, tags and all.
        DialogMain::pushDialogStatus(
            DataDialog("DialogGuestNameConfirm",
                       {{"Text2", fmt::format("{}\n{}年{}月{}日", engine::escapeTags(name), _year, _month, _day)},
                        {"OkButton", "OnClickGuestNameConfirm"}}));
    }
}

void FortuneGuestStep1::OnClickDialogOk() {
    // A day that the month lacks cannot be confirmed: the wheels keep the day within the month.
    if (_month == 0 || _day == 0 || _day > datepicker::DaysInMonth(_year, _month)) return;
    FortuneGuestMain::guestNickName = nickName ? nickName->text() : std::string();
    FortuneGuestMain::guestBirthDay = fmt::format("{:04}/{:02}/{:02} 00:00:00", _year, _month, _day);
    crossToNext();
}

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
    if (retryButton) retryButton->setActive(false);
    startRoutine(TypeFortuneRequest());
}

engine::Routine FortuneGuestStep2_init::TypeFortuneRequest() {
    _requesting = true;
    auto birthday = DateUtil::Parse(FortuneGuestMain::guestBirthDay, DateForm::DateTime);
    auto& client = FreshWebClient(object(), _fwru);
    engine::Ref<FortuneGuestStep2_init> self(this);
    std::optional<TypeReply> reply;
    if (birthday) {
        auto day = Day(*birthday);
        engine::Task<std::string> request = client.GetTypeFortuneJsonString(
            static_cast<int>(static_cast<unsigned>(day.month())), static_cast<int>(static_cast<unsigned>(day.day())));
        std::string body = co_await request;
        if (!self) co_return;
        if (!client.GetError()) reply = ReadGuestType(body);
    }
    _requesting = false;
    if (!reply) {
        engine::logWarning("GuestFortune WebRequest ERROR");
        PushWebError();
        if (retryButton) retryButton->setActive(true);
        co_return;
    }
    FortuneGuestMain::guestTypeFortune = std::move(reply);
    OnClick();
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

void FortuneGuestSetFortuneCard::Start() {
    auto* image = object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    if (const auto* reply = Reply(); reply && image && bundles)
        bundles->LoadBundleSprite("FortuneCard", *image, fmt::format("card_{:02}", reply->result.tarotId - 1));
}

void FortuneGuestSetFortuneItem::Start() {
    auto* image = object().get<engine::Image>();
    if (const auto* reply = Reply(); reply && image)
        image->sprite = Resources::LoadSprite(fmt::format("FortuneGuest/guest_result_icon_{}", reply->result.itemId));
}

void FortuneGuestSetFortuneText::Start() {
    if (const auto* reply = Reply(); reply && hjTypeText) hjTypeText->setText(reply->result.description);
}

void FortuneGuestSetFortuneTitleText::Start() {
    auto* words = object().get<engine::Text>();
    if (const auto* reply = Reply(); reply && words)
        words->setText(reply->result.itemName + "<size=30>の</size>" + reply->result.tarotName);
}

void FortuneGuestSetName::Start() {
    if (auto* words = object().get<engine::Text>())
        words->setText(engine::escapeTags(FortuneGuestMain::guestNickName) + "さんのタイプ");
}
