/*
 * Keeps the save record within its ranges, both during play and after a load. The Add methods
 * clamp their counter as they change it, while ClampStored goes over a record that came from a
 * store and passes each value on with the name its repair is logged under. Tickets are held twice:
 * a grant moves a counter and the ticket manager's list, a spend touches the list alone.
 */
#include "core/state/AppData.h"

#include <algorithm>
#include <cstdint>

#include "core/state/Constants.h"
#include "core/state/StoredRange.h"

namespace AppDataAsset {
namespace {

using DateUtility::DateForm;
using DateUtility::DateUtil;

// Sums in 64 bits, so that no amount can wrap around before the clamp.
int addClamped(int value, int amount, int low, int high) {
    // With 99990 points, adding 20 gives 100010 and stops at 99999; with 5 points, adding -8 stops
    // at 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, low, high));
}

// No caller grants more than a couple of tickets at once; the bound keeps a wild amount from filling the memory.
int ticketsToGrant(int amount) {
    return std::clamp(amount, 0, Constants::UserTicketMax);
}

template <typename Result>
void clampReply(std::string_view name, Result& reply) {
    // Only a reading marked good has its level and card checked; the others stay as they were
    // read.
    if (!reply.status) return;
    stored_range::clamp(std::string(name) + ".levelId", reply.result.levelId, 1, 5);
    stored_range::clamp(std::string(name) + ".tarotId", reply.result.tarotId, 1, Constants::TarotCount);
}

}  // namespace

void AppData::AddUserPoint(int point) {
    userPoint = addClamped(userPoint, point, 0, Constants::UserPointMax);
}

void AppData::AddUserTicket(int point) {
    userTicket = addClamped(userTicket, point, 0, Constants::UserTicketMax);
    // A grant of 150 adds 99 tickets. A negative amount lowers the counter but gives 0 rounds
    // here, so the list keeps its tickets.
    for (int i = ticketsToGrant(point); i > 0; --i) ticketManager.AddTicket(TicketType::Normal);
}

void AppData::AddUserPremiumTicket(int point) {
    userPremiumTicket = addClamped(userPremiumTicket, point, 0, Constants::UserPremiumTicketMax);
    for (int i = ticketsToGrant(point); i > 0; --i) ticketManager.AddTicket(TicketType::Premium);
}

void AppData::UseUserTicket() {
    ticketManager.DeleteTicket(TicketType::Normal);
}

void AppData::UseUserPremiumTicket() {
    ticketManager.DeleteTicket(TicketType::Premium);
}

void AppData::SetLivingLastAccess() {
    livingLastAccess = DateUtil::Format(DateUtil::Now(), DateForm::DateTime);
}

DateUtility::DateTime AppData::GetLivingLastAccess() const {
    return DateUtil::ParseOr(livingLastAccess, DateForm::DateTime, DateUtility::kDefaultDateTimeText);
}

void AppData::ClampStored() {
    using stored_range::clamp;
    clamp("userPoint", userPoint, 0, Constants::UserPointMax);
    clamp("userTicket", userTicket, 0, Constants::UserTicketMax);
    clamp("userPremiumTicket", userPremiumTicket, 0, Constants::UserPremiumTicketMax);
    // The bound of 2^30 is about half of what an int holds, so counting on from a repaired value
    // does not overflow.
    clamp("appDailyLoginCount", appDailyLoginCount, 0, 1 << 30);
    clamp("gameAdViewCount", gameAdViewCount, 0, 1 << 30);
    clamp("gameAdViewMax", gameAdViewMax, 0, 1 << 30);
    for (int& views : adCompStatus) clamp("adCompStatus", views, 0, 1 << 30);
    clamp("bgmVol", bgmVol, 0.f, 1.f);
    clamp("seVol", seVol, 0.f, 1.f);
    clamp("voiceVol", voiceVol, 0.f, 1.f);
    stored_range::dateTime("appLastAccess", appLastAccess);
    stored_range::dateTime("appDailyAccess", appDailyAccess);
    stored_range::dateTime("userBirthDay", userBirthDay);
    stored_range::dateTime("userLastLogin", userLastLogin);
    stored_range::dateTime("livingLastAccess", livingLastAccess);
    clampReply("FortuneResult", FortuneResult);
    clampReply("FortuneTomorrowResult", FortuneTomorrowResult);
    clampReply("FortuneMiniResult", FortuneMiniResult);
    // Only the card is checked here, so clampReply, which also reads a level, is not used.
    if (FortuneTypeResult.status) {
        clamp("FortuneTypeResult.tarotId", FortuneTypeResult.result.tarotId, 1, Constants::TarotCount);
    }
    if (FortuneSupremeResult.status) {
        clamp("FortuneSupremeResult.levelId", FortuneSupremeResult.result.levelId, 1, 5);
        // This reading holds several cards, and each is clamped on its own under one shared log
        // name.
        for (auto& card : FortuneSupremeResult.result.image.cards) {
            clamp("FortuneSupremeResult.cardId", card.cardId, 1, Constants::TarotCount);
        }
    }
}

}  // namespace AppDataAsset
