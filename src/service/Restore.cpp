/*
 * Answers a restore request through a fixed series of gates: input length, throttle, password,
 * then the shape of the saved records. A refused password is charged to both the account's and the
 * address's slot of the throttle. The records are read from the database only after the password
 * has been accepted.
 */
#include "service/Restore.h"

#include "service/Credentials.h"
#include "service/Dates.h"

namespace service {
namespace {

constexpr std::string_view kRefused = "アカウントまたはパスワードが違います";
constexpr std::size_t kLongestInput = 256;

std::string dump(const Json& body) {
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw; uid and account
    // are echoed in the body as sent.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Restore::Restore(CloudDatabase& database, Passwords& passwords, int attempts, std::chrono::seconds window)
    : _database(database), _passwords(passwords), _throttle(attempts, window) {}

ApiReply Restore::run(const std::string& uid, const std::string& account, const std::string& password,
                      const std::string& address, std::chrono::system_clock::time_point now) {
    if (uid.size() > kLongestInput || account.size() > kLongestInput || password.size() > kLongestInput)
        return {400, refusal(now, "入力が長すぎます")};
    std::string key = accountKey(account);
    // The prefixes keep an account and an address with the same text from sharing a count.
    std::string accountSlot = "account:" + key, addressSlot = "address:" + address;
    if (_throttle.blocked(accountSlot, now) || _throttle.blocked(addressSlot, now))
        return {429, refusal(now, "しばらく時間をおいてからお試しください")};

    auto holder = _database.holderOf(key);
    bool accepted = false;
    // An unknown account, an account without a hash and an empty password take the other branch,
    // where accepted stays false whatever the call does.
    if (holder && !holder->passwordHash.empty() && !password.empty())
        accepted = _passwords.verify(holder->passwordHash, password);
    else
        _passwords.verifyNothing(password);
    if (!accepted) {
        _throttle.fail(accountSlot, now);
        _throttle.fail(addressSlot, now);
        return {200, refusal(now, kRefused)};
    }
    // The address keeps its failures, so a correct login to one account does not reset the count
    // of guesses made at others.
    _throttle.clear(accountSlot);

    Json records = _database.read({"users", holder->uid}).value;
    if (!records.is_object() || !records.contains("appData") || !records["appData"].is_object() ||
        !records.contains("charList") || !records["charList"].is_object())
        return {200, refusal(now, "引き継ぐデータがありません")};
    Json appData = records["appData"];
    appData["password"] = password;
    return {
        200,
        dump(Json{{"status", true},
                  {"created", localTimestamp(now)},
                  {"type", "restore"},
                  {"result", {{"appData", appData}, {"charList", records["charList"]}}},
                  {"input", {{"userId", uid}, {"account", account}, {"password", ""}, {"oldUserId", holder->uid}}}})};
}

}  // namespace service
