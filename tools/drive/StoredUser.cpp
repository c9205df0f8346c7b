/*
 * Turns the words of a script's user command into the two JSON texts that the store keeps for a
 * registered user. Parsing writes straight into the struct's fields and building the records only
 * reads them, so the words must be parsed first; a field that no word names keeps its default. The
 * lower bounds checked while parsing also let the partner serve as a list index later.
 */
#include "drive/StoredUser.h"

#include <fmt/format.h>

#include "core/state/AppData.h"
#include "core/state/CharList.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "engine/json/Json.h"

namespace drive {

namespace {

// Takes the whole text or nothing: stoi stops at the first character that does not belong to the
// number, so "12x" gives used = 2 against a size of 3 and is refused. Both bounds are allowed
// values, and `out` is written only on success.
bool number(const std::string& text, int low, int high, int& out) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        if (used != text.size() || value < low || value > high) return false;
        out = value;
        return true;
    } catch (...) {
        // stoi throws when there is no number, as for the empty value of "points=", and when the
        // number does not fit an int.
        return false;
    }
}

}  // namespace

std::string StoredUser::parse(const std::vector<std::string>& args) {
    struct Setting {
        const char* key;
        int* field;
        int low, high;
    };
    // Each row points at a field of this object, so a match stores its value without a branch per
    // key. A new setting needs a row here and a place in the usage text below.
    const Setting settings[] = {{"points", &points, 0, Constants::UserPointMax},
                                {"hearts", &hearts, 0, 300},
                                {"partner", &partner, 0, Constants::CharacterCount - 1},
                                {"tickets", &tickets, 0, Constants::UserTicketMax},
                                {"adviews", &adviews, 0, 99}};
    for (const auto& arg : args) {
        if (arg == "fresh") {
            fresh = true;
            continue;
        }
        auto equals = arg.find('=');
        bool known = false;
        for (const auto& setting : settings) {
            // For "hearts=12" the sign is at 6, so the key is "hearts" and the value "12". A word
            // without the sign matches no row and ends in the usage text.
            if (equals == std::string::npos || arg.substr(0, equals) != setting.key) continue;
            if (!number(arg.substr(equals + 1), setting.low, setting.high, *setting.field))
                return fmt::format("user: {} wants a whole number from {} to {}", setting.key, setting.low,
                                   setting.high);
            known = true;
        }
        if (!known) return "user [points=N] [hearts=N] [partner=N] [tickets=N] [adviews=N] [fresh]";
    }
    return {};
}

std::optional<StoredUser::Texts> StoredUser::records(const std::string& characterList) const {
    using DateUtility::DateForm;
    using DateUtility::DateUtil;

    CharListAsset::CharList list;
    // `partner` is used as a position below, so a list of 5 characters takes partners 0 to 4 and
    // gives no records for 5.
    if (!engine::fromJson(characterList, list) || static_cast<int>(list.charData.size()) <= partner)
        return std::nullopt;
    // Writes the flag of every character, so a favorite already set in the content's list does not
    // stay beside the partner.
    for (auto& character : list.charData) character.favorite = character.id == partner;
    list.charData[partner].heartPoint = hearts;

    AppDataAsset::AppData app;
    std::string now = DateUtil::Format(DateUtil::Now(), DateForm::DateTime);
    app.appFirstAccess = true;
    app.appTOSAccess = true;
    app.appLastAccess = now;
    app.appDailyAccess = now;
    app.appDailyLoginCount = 1;
    app.userNickName = "ミラ";
    app.userBirthDay = "1998/04/12 00:00:00";
    app.userLastLogin = now;
    app.userPoint = points;
    app.AddUserTicket(tickets);
    app.gameAdViewCount = adviews;
    app.FortuneTypeResult.status = true;
    app.FortuneTypeResult.result.typeId = 1;
    // The same day as the birthday above, month times 100 plus day: 4 * 100 + 12 = 412.
    app.FortuneTypeResult.input.mmdd = 412;
    if (!fresh) {
        app.roomFirstAccess.fill(true);
        app.isCatAnimation.fill(true);
    }
    return Texts{engine::toJson(list), engine::toJson(app)};
}

}  // namespace drive
