/*
 * The Get methods build a path, address() puts protocol and domain before it, and send() makes the
 * request. Those that return a bool go through fetchRecord, which parses the reply, checks it and
 * stores it in a field of the save record; true means failure. Those that return a string hand
 * over the raw reply, empty on failure, and leave the record alone. _error is the failure flag
 * they share.
 */
#include "core/net/FortuneWebRequestUtil.h"

#include <utility>

#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"

namespace WebRequestUtil {

using AppDataAsset::AppData;
using engine::Task;

namespace {

// Both ends count: for a level, 1 and 5 pass while 0 and 6 do not.
bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

// What a screen would trip over in a good reply: the card and level index its pictures, sounds and talk, and the
// teller names the character who speaks. Empty when nothing is out of range.
std::string outOfRange(const FortuneWebRequestDataAsset::FortuneWebRequestData& reply) {
    if (!within(reply.result.tarotId, 1, Constants::TarotCount)) return engine::format("card {}", reply.result.tarotId);
    if (!within(reply.result.levelId, 1, 5)) return engine::format("level {}", reply.result.levelId);
    if (!within(reply.input.tellerId, 1, Constants::CharacterCount))
        return engine::format("teller {}", reply.input.tellerId);
    return {};
}

std::string outOfRange(const FortuneTypeWebRequestDataAsset::FortuneTypeWebRequestData& reply) {
    if (!within(reply.result.tarotId, 1, Constants::TarotCount)) return engine::format("card {}", reply.result.tarotId);
    return {};
}

std::string outOfRange(const FortuneMiniWebRequestDataAsset::FortuneMiniWebRequestData& reply) {
    if (!within(reply.result.tarotId, 1, Constants::TarotCount)) return engine::format("card {}", reply.result.tarotId);
    if (!within(reply.result.levelId, 1, 5)) return engine::format("level {}", reply.result.levelId);
    if (!within(reply.input.tellerId, 1, Constants::CharacterCount))
        return engine::format("teller {}", reply.input.tellerId);
    return {};
}

// The result book shows four texts.
constexpr std::size_t kSupremeTexts = 4;

std::string outOfRange(const FortuneSupremeWebRequestDataAsset::FortuneSupremeWebRequestData& reply) {
    if (!within(reply.result.levelId, 1, 5)) return engine::format("level {}", reply.result.levelId);
    // The first card out of range ends the check; an empty card list passes, as only the texts
    // have a minimum count.
    for (const auto& card : reply.result.image.cards)
        if (!within(card.cardId, 1, Constants::TarotCount)) return engine::format("card {}", card.cardId);
    // Three texts are refused as "3 texts"; more than four pass.
    if (reply.result.texts.size() < kSupremeTexts) return engine::format("{} texts", reply.result.texts.size());
    return {};
}

std::string today() {
    using DateUtility::DateUtil;
    return DateUtil::Format(DateUtil::Now(), DateUtility::DateForm::Compact);
}

}  // namespace

void FortuneWebRequestUtil::SetDomain(std::string domain, bool protocol) {
    SetDomain(std::move(domain));
    SetProtocol(protocol);
}

void FortuneWebRequestUtil::SetDomain(std::string domain) {
    _domain = std::move(domain);
}

void FortuneWebRequestUtil::SetProtocol(bool protocol) {
    _protocol = protocol ? "https" : "http";
}

// No slash is added between domain and path, so the path has to begin with one.
std::string FortuneWebRequestUtil::address(std::string_view path) const {
    std::string url = _protocol;
    url += "://";
    url += _domain;
    url += path;
    return url;
}

Task<std::string> FortuneWebRequestUtil::TextWebRequest(std::string url) {
    // nullopt makes send() use GET; a form, even one without fields, makes it a POST.
    return send(std::move(url), std::nullopt);
}

Task<std::string> FortuneWebRequestUtil::TextWebRequest(std::string url, engine::FormFields form) {
    return send(std::move(url), std::move(form));
}

Task<std::string> FortuneWebRequestUtil::send(std::string url, std::optional<engine::FormFields> form) {
    engine::logInfo("WebRequest : {}", url);
    auto* http = engine().service<engine::HttpClient>();
    if (!http) {
        engine::engineError("WebRequest Error : the app has no web client");
        _error = true;
        co_return std::string();
    }
    engine::HttpCall call = form ? http->postForm(url, *form, kTimeout) : http->get(url, kTimeout);
    // The screen may be gone by the time the reply comes; its instance is then left alone.
    engine::Ref<FortuneWebRequestUtil> self(this);
    engine::HttpReply reply = co_await call.task();
    // With self empty no member may be touched, so this test comes before every use of _error
    // below.
    if (!self) co_return std::string();
    if (reply.failed) {
        engine::logWarning("WebRequest Error : {}", reply.error);
        _error = true;
        co_return std::string();
    }
    // Only the 2xx range goes on: 201 passes, 304 and 404 do not.
    if (reply.status < 200 || reply.status >= 300) {
        engine::logWarning("ERROR WebRequest : HTTP status {}", reply.status);
        _error = true;
        co_return std::string();
    }
    // An empty reply answers nothing; taking it as success would leave an older reading in place as if new.
    if (reply.body.empty()) {
        engine::logWarning("ERROR WebRequest : the reply is empty");
        _error = true;
        co_return std::string();
    }
    engine::logInfo("WebRequest Success");
    // The explicit move is needed because body is a member of a local, which co_return would
    // otherwise copy.
    co_return std::move(reply.body);
}

// The field argument selects where in the save record the reading lands, and Record selects the
// outOfRange overload, so a new kind of reading needs an overload of its own. A new reading
// replaces the old one only after every check has passed; clearOnRefusal decides whether a reply
// with a false status empties the field.
template <class Record>
Task<bool> FortuneWebRequestUtil::fetchRecord(std::string path, Record AppData::*field, bool clearOnRefusal) {
    engine::Ref<FortuneWebRequestUtil> self(this);
    std::string text = co_await send(address(path), std::nullopt);
    // send() returns an empty string for a destroyed instance too, so self is tested again before
    // _error is read; true keeps the caller from seeing a success.
    if (!self) co_return true;
    // A failed send() has set _error, so its empty text comes back as true.
    if (text.empty() || _error) co_return _error;

    Record reply;
    std::string why;
    if (!engine::fromJson(text, reply, &why)) {
        engine::logWarning("ERROR WebRequest : the reply is not a reading ({})", why);
        _error = true;
        co_return _error;
    }
    // Fetched after the wait rather than before it, so that no pointer to the record is held while
    // the request runs.
    AppData* data = AppSetting::appData.get();
    if (!data) {
        engine::engineError("ERROR WebRequest : there is no save record for the reading");
        _error = true;
        co_return _error;
    }
    // A refusal is a reply that parses but has a false status. Only this case may clear the field;
    // transport, parse and range failures keep the old reading.
    if (!reply.status) {
        if (clearOnRefusal) data->*field = Record{};
        _error = true;
        co_return _error;
    }
    // Runs before the assignment, so a card of 0, for one, is logged as "card 0" and does not
    // enter the record.
    if (std::string wrong = outOfRange(reply); !wrong.empty()) {
        engine::logWarning("ERROR WebRequest : the reading is out of range ({})", wrong);
        _error = true;
        co_return _error;
    }
    data->*field = std::move(reply);
    co_return _error;
}

// Month and day are padded to two digits each: 3 and 7 give "/api/type/0307".
Task<bool> FortuneWebRequestUtil::GetTypeFortune(int month, int day) {
    return fetchRecord(engine::format("/api/type/{:02}{:02}", month, day), &AppData::FortuneTypeResult, true);
}

// Asks the same path as GetTypeFortune, but the reply is neither parsed nor stored.
Task<std::string> FortuneWebRequestUtil::GetTypeFortuneJsonString(int month, int day) {
    return send(address(engine::format("/api/type/{:02}{:02}", month, day)), std::nullopt);
}

Task<bool> FortuneWebRequestUtil::GetFortune(int type, int charId) {
    return fetchRecord(engine::format("/api/daily/{}/{}/{}", type, charId, today()), &AppData::FortuneResult, true);
}

// The date in the path is still today's; only the word before it and the target field differ from
// GetFortune.
Task<bool> FortuneWebRequestUtil::GetFortuneTomorrow(int type, int charId) {
    return fetchRecord(engine::format("/api/tomorrow/{}/{}/{}", type, charId, today()), &AppData::FortuneTomorrowResult,
                       true);
}

// The premium reading was paid for with points: a refusal of a new one must not take away the last one, which
// the profile page keeps showing.
Task<bool> FortuneWebRequestUtil::GetSupremeFortune(int type, int charId) {
    return fetchRecord(engine::format("/api/supreme/{}/{}", type, charId), &AppData::FortuneSupremeResult, false);
}

Task<bool> FortuneWebRequestUtil::GetMiniFortune(int charId) {
    return fetchRecord(engine::format("/api/mini/{}", charId), &AppData::FortuneMiniResult, true);
}

// Nothing checks the reply beyond what send() does, so telling a good answer from a bad one is up
// to the caller.
Task<std::string> FortuneWebRequestUtil::GetBackupRestoreJsonString(engine::FormFields form) {
    return send(address("/api/users/_restore/"), std::move(form));
}

Task<std::string> FortuneWebRequestUtil::GetVersionCheckJsonString(engine::FormFields form) {
    return send(address("/api/app/version"), std::move(form));
}

}  // namespace WebRequestUtil
