#pragma once

#include <chrono>
#include <string>

#include "service/CloudDatabase.h"
#include "service/Passwords.h"
#include "service/Readings.h"
#include "service/Throttle.h"

namespace service {

// Hands a user's save records to another phone for the backup account and password. An unknown account, a wrong
// password and an account that never had a password get the same answer; after too many of them within the window
// for an account or from an address, even the right password is turned away (429) until the window has passed.
class Restore {
public:
    Restore(CloudDatabase& database, Passwords& passwords, int attempts, std::chrono::seconds window);

    // {"status", "created", "type", "result": {"appData", "charList"}, "input": {"userId", "account", "password",
    // "oldUserId"}}; the restored appData carries the password that was just checked.
    ApiReply run(const std::string& uid, const std::string& account, const std::string& password,
                 const std::string& address, std::chrono::system_clock::time_point now);

private:
    CloudDatabase& _database;
    Passwords& _passwords;
    Throttle _throttle;
};

}  // namespace service
