#pragma once

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "service/CloudDatabase.h"
#include "service/Passwords.h"
#include "service/Readings.h"

namespace service {

// The cloud database's wire protocol, apart from HTTP itself. Errors answer {"error": "<text>"} with a 4xx status.
//
//   POST /auth/anonymous                     200 {"uid", "token"}: a new user; the token is never shown again
//   GET  /db/<path>.json                     200 {"version", "value"}
//   GET  /db/<path>.json?since=<v>&wait=<s>  the same once the version differs from v; 204 after s seconds (at most
//                                            30) without a change
//   PUT  /db/<path>.json                     200 {"version"}: the JSON body replaces the value at the path; null
//                                            removes it
//
// /db requests carry "Authorization: Bearer <token>" (401 without a known one). A user reads and writes
// users/<uid> and below, and reads user_to_account_map/<uid>, which the service writes at sign-in; any other path
// gets 403. A backup password written inside users/<uid>/appData is kept as a hash alone: the stored record holds
// it empty.
class CloudApi {
public:
    CloudApi(CloudDatabase& database, Passwords& passwords);

    ApiReply signIn();
    ApiReply get(std::string_view authorization, std::string_view path, const std::optional<std::string>& since,
                 const std::optional<std::string>& wait);
    ApiReply put(std::string_view authorization, std::string_view path, std::string_view body);

private:
    enum class Access { None, Read, ReadWrite };
    struct Caller {
        std::optional<ApiReply> refused;
        CloudPath path;
        Access access = Access::None;
    };

    Caller check(std::string_view authorization, std::string_view path);
    using Digest = std::array<unsigned char, 32>;
    Digest digestOf(const std::string& password) const;
    // The password is the one whose hash was stored last for the user in this run.
    bool isStored(const std::string& uid, const Digest& digest);
    void remember(const std::string& uid, const Digest& digest);

    CloudDatabase& _database;
    Passwords& _passwords;
    // Keyed digests of the passwords last stored, by user: a save that repeats the password costs no new hash. Kept
    // in memory only, under a key of this run.
    std::array<unsigned char, 32> _digestKey{};
    std::mutex _digestsMutex;
    std::map<std::string, Digest> _digests;
};

}  // namespace service
