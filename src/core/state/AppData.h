#pragma once

#include <array>
#include <string>

#include "core/state/CatMessageLocation.h"
#include "core/state/DateUtility.h"
#include "core/state/FortuneReplies.h"
#include "core/state/GameTicket.h"

namespace AppDataAsset {

// The user's own save record, JSON under the local key "appData". Screens change its fields directly; the
// operations below are those that carry a rule.
class AppData {
public:
    std::string account;          // never written: the backup account lives in AppSetting::Account
    std::string password;         // the backup password; the local copy of the record is written without it
    bool appFirstAccess = false;  // the first-run registration is finished
    bool appTOSAccess = false;
    std::string appLastAccess{DateUtility::kDefaultDateTimeText};
    std::string appDailyAccess{DateUtility::kDefaultDateTimeText};
    int appDailyLoginCount = 0;
    std::string userNickName;
    std::string userBirthDay{DateUtility::kDefaultDateTimeText};  // "yyyy/MM/dd 00:00:00"
    int userPoint = 0;
    int userTicket = 0;         // a running count of grants, never read: the ticket list is what counts
    int userPremiumTicket = 0;  // the same for premium tickets
    std::string userLastLogin{DateUtility::kDefaultDateTimeText};
    bool userPushNotify = true;
    float bgmVol = 0.2f;
    float seVol = 0.2f;
    float voiceVol = 0.2f;
    // "yyyy.MM.dd" of the last premium, guest, mini and monthly readings.
    std::array<std::string, 4> fortuneLastAccess;
    bool fortuneMonthPlay = false;
    // The opening was shown: home hub, game room, lounge, living room, museum, settings.
    std::array<bool, 6> roomFirstAccess{};
    std::string livingLastAccess{DateUtility::kDefaultDateTimeText};
    std::array<int, 5> adCompStatus{};
    // By CatMessageLocation: the cat guide has spoken there.
    std::array<bool, kCatMessageLocations> isCatAnimation{};
    FortuneWebRequestDataAsset::FortuneWebRequestData FortuneResult;
    FortuneTomorrowWebRequestDataAsset::FortuneTomorrowWebRequestData FortuneTomorrowResult;
    FortuneTypeWebRequestDataAsset::FortuneTypeWebRequestData FortuneTypeResult;
    FortuneSupremeWebRequestDataAsset::FortuneSupremeWebRequestData FortuneSupremeResult;
    FortuneMiniWebRequestDataAsset::FortuneMiniWebRequestData FortuneMiniResult;
    GameTicketManager ticketManager;
    int gameAdViewCount = 0;  // ticket advertisements watched today
    int gameAdViewMax = 6;

    // Points stay within 0 to 99999, whatever the amount.
    void AddUserPoint(int point);
    // Adds that many tickets (at most 99 a call) and counts them, the count kept within 0 to 99.
    void AddUserTicket(int point);
    void AddUserPremiumTicket(int point);
    // Spends the newest ticket of the kind; nothing without one.
    void UseUserTicket();
    void UseUserPremiumTicket();
    void SetLivingLastAccess();
    // 2000/01/01 00:00:00 for a stamp that is empty or unreadable.
    DateUtility::DateTime GetLivingLastAccess() const;

    // Brings a record read from a store back within its ranges: counts and points, dates that cannot be read,
    // result levels and card numbers. Each repair is logged.
    void ClampStored();
};

template <class V>
void fields(V& v, AppData& r) {
    v("account", r.account);
    v("password", r.password);
    v("appFirstAccess", r.appFirstAccess);
    v("appTOSAccess", r.appTOSAccess);
    v("appLastAccess", r.appLastAccess);
    v("appDailyAccess", r.appDailyAccess);
    v("appDailyLoginCount", r.appDailyLoginCount);
    v("userNickName", r.userNickName);
    v("userBirthDay", r.userBirthDay);
    v("userPoint", r.userPoint);
    v("userTicket", r.userTicket);
    v("userPremiumTicket", r.userPremiumTicket);
    v("userLastLogin", r.userLastLogin);
    v("userPushNotify", r.userPushNotify);
    v("bgmVol", r.bgmVol);
    v("seVol", r.seVol);
    v("voiceVol", r.voiceVol);
    v("fortuneLastAccess", r.fortuneLastAccess);
    v("fortuneMonthPlay", r.fortuneMonthPlay);
    v("roomFirstAccess", r.roomFirstAccess);
    v("livingLastAccess", r.livingLastAccess);
    v("adCompStatus", r.adCompStatus);
    v("isCatAnimation", r.isCatAnimation);
    v("FortuneResult", r.FortuneResult);
    v("FortuneTomorrowResult", r.FortuneTomorrowResult);
    v("FortuneTypeResult", r.FortuneTypeResult);
    v("FortuneSupremeResult", r.FortuneSupremeResult);
    v("FortuneMiniResult", r.FortuneMiniResult);
    v("ticketManager", r.ticketManager);
    v("gameAdViewCount", r.gameAdViewCount);
    v("gameAdViewMax", r.gameAdViewMax);
}

}  // namespace AppDataAsset
