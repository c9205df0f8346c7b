#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace service {

using Json = nlohmann::ordered_json;

// A place in the database: segments from the root. The first two ("users", a user id) name the document that holds
// the rest.
using CloudPath = std::vector<std::string>;

struct CloudValue {
    std::uint64_t version = 0;  // the last write at, above or below the path; 0 when none
    Json value;                 // null when there is none
};

struct NewUser {
    std::string uid, token, account;
};

struct AccountHolder {
    std::string uid;
    std::string passwordHash;  // empty when no password was ever set
};

// The cloud database in one SQLite file: the anonymous users with a digest of their tokens, their backup accounts
// and password hashes, and JSON documents with a version for every write. Safe to use from many threads; failures
// of the file throw std::runtime_error.
class CloudDatabase {
public:
    // `lasting` false: a write does not wait for the disk, for a file that goes with the run.
    static std::unique_ptr<CloudDatabase> open(const std::filesystem::path& file, std::string& error,
                                               bool lasting = true);
    ~CloudDatabase();
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    // A user with a fresh id, token and account; the account is written at user_to_account_map/<uid>.
    NewUser createUser();
    std::optional<std::string> userOfToken(const std::string& tokenDigest);
    std::optional<AccountHolder> holderOf(const std::string& accountKey);
    std::string passwordHash(const std::string& uid);

    CloudValue read(const CloudPath& path);
    // Replaces the value at the path and below (null removes it) and returns the write's number. A password hash,
    // when given, becomes the one of the user the path belongs to, in the same transaction.
    std::uint64_t write(const CloudPath& path, const Json& value, const std::optional<std::string>& passwordHash = {});

    // The value once its version differs from `since`; nothing when the deadline passes or the database shuts down.
    std::optional<CloudValue> waitForChange(const CloudPath& path, std::uint64_t since,
                                            std::chrono::steady_clock::time_point deadline);
    // Lets every wait end now.
    void shutDown();

private:
    explicit CloudDatabase(sqlite3* db) : _db(db) {}

    void execute(const char* sql);
    std::uint64_t versionLocked(const CloudPath& path);
    Json documentLocked(const std::string& root);
    std::uint64_t writeLocked(const CloudPath& path, const Json& value);

    sqlite3* _db;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _shuttingDown = false;
};

}  // namespace service
