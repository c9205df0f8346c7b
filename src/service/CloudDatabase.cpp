/*
 * Keeps each document as one JSON text in SQLite, named by the first two path segments, beside a
 * table of which paths were written at which version. One connection is shared under one mutex:
 * public methods take it, and the methods ending in `Locked` expect it to be held already. A
 * change runs in a transaction that updates the document, the counter and the written path
 * together, then wakes the waiters. They work out the version of their own path again and go back
 * to sleep if it has not moved.
 */
#include "service/CloudDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

#include "service/Credentials.h"

namespace service {
namespace {

// In one transaction: a new database is made with one write to the disk rather than one for each table.
constexpr const char* kSchema = R"(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS users(
    uid TEXT PRIMARY KEY,
    token_digest TEXT NOT NULL UNIQUE,
    account TEXT NOT NULL,
    account_key TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS documents(root TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS writes(
    root TEXT NOT NULL,
    path TEXT NOT NULL,
    version INTEGER NOT NULL,
    PRIMARY KEY(root, path));
CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT OR IGNORE INTO counters VALUES('version', 0);
COMMIT;
)";

// The message belongs to the connection's latest failure, so this has to be called before anything
// else uses the connection.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(fmt::format("cloud database: {}: {}", what, sqlite3_errmsg(db)));
}

// One prepared statement, its values bound in order.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // A throw here skips the destructor, but SQLite leaves the statement null when preparing
        // fails, so there is nothing to finalize.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) fail(db, sql);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(std::string_view text) {
        // Parameters count from 1, hence the increment first. SQLite is told to copy the text
        // because it may be gone by the time of the step, as with the temporary root bound in
        // `versionLocked`.
        sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(std::int64_t number) {
        sqlite3_bind_int64(_statement, ++_bound, number);
        return *this;
    }

    // True while there is a row to read.
    bool step() {
        int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        // Whatever is neither a row nor the end, such as a busy database or a broken constraint,
        // becomes an exception.
        if (result != SQLITE_DONE) fail(_db, sqlite3_sql(_statement));
        return false;
    }
    void run() { step(); }

    std::string text(int column) {
        // The text is fetched before its length so that the byte count belongs to the converted
        // form. A NULL column reads as an empty string.
        auto* data = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                    : std::string();
    }
    std::int64_t number(int column) { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

// Commits at `commit()`, and rolls back when left without it.
class Transaction {
public:
    // Takes the write lock at the start, so waiting for another connection happens here and not
    // halfway through the changes.
    explicit Transaction(sqlite3* db) : _db(db) { Statement(db, "BEGIN IMMEDIATE").run(); }
    ~Transaction() {
        // The result is ignored: this may run while an exception is already unwinding.
        if (!_done) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        Statement(_db, "COMMIT").run();
        // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
        _done = true;
    }

private:
    sqlite3* _db;
    bool _done = false;
};

std::string rootOf(const CloudPath& path) {
    return path.at(0) + "/" + path.at(1);
}

// The part of the path inside its document: users/u1/a/b gives "a/b", and users/u1 gives an empty
// string, which stands for the whole document.
std::string below(const CloudPath& path) {
    std::string text;
    for (std::size_t i = 2; i < path.size(); ++i) text += (text.empty() ? "" : "/") + path[i];
    return text;
}

// One path lies at, above or below the other.
bool related(const std::string& a, const std::string& b) {
    // The '/' check keeps siblings apart: "a/b" is within "a", but "ab" is not. An empty outer
    // path contains everything.
    auto within = [](const std::string& inner, const std::string& outer) {
        return outer.empty() || inner == outer ||
               (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
                inner[outer.size()] == '/');
    };
    return within(a, b) || within(b, a);
}

}  // namespace

std::unique_ptr<CloudDatabase> CloudDatabase::open(const std::filesystem::path& file, std::string& error,
                                                   bool lasting) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = fmt::format("cannot open {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can hand back a connection even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the object owns the connection, so the error return below closes it too.
    std::unique_ptr<CloudDatabase> database(new CloudDatabase(db));
    try {
        sqlite3_busy_timeout(db, 5000);
        // Before the change to write-ahead mode, which would otherwise wait for the disk.
        if (!lasting) database->execute("PRAGMA synchronous=OFF");
        database->execute("PRAGMA journal_mode=WAL");
        // Runs at every opening. The tables and the counter are made only where absent, so an
        // existing file keeps its data and its version number.
        database->execute(kSchema);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return database;
}

CloudDatabase::~CloudDatabase() {
    sqlite3_close(_db);
}

void CloudDatabase::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is copied before SQLite's own buffer is freed.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("cloud database: " + text);
    }
}

NewUser CloudDatabase::createUser() {
    std::lock_guard lock(_mutex);
    for (int attempt = 0;; ++attempt) {
        NewUser user{randomName(16), randomName(32), newAccountCode()};
        // Opened before the search, so no other connection can take the id or account between the
        // look and the insert. Trying again leaves the scope and rolls this one back. The ninth
        // collision in a row throws.
        Transaction transaction(_db);
        Statement taken(_db, "SELECT 1 FROM users WHERE uid = ? OR account_key = ?");
        if (taken.bind(user.uid).bind(accountKey(user.account)).step()) {
            if (attempt < 8) continue;  // so unlikely that it stays a loop in name only
            throw std::runtime_error("cloud database: no free account code");
        }
        Statement(
            _db,
            "INSERT INTO users(uid, token_digest, account, account_key, created) VALUES(?, ?, ?, ?, strftime('%s'))")
            .bind(user.uid)
            .bind(tokenDigest(user.token))
            .bind(user.account)
            .bind(accountKey(user.account))
            .run();
        // In the same transaction as the user, so neither is stored without the other. `write`
        // would lock the mutex a second time, so the locked form is used.
        writeLocked({"user_to_account_map", user.uid}, Json(user.account));
        transaction.commit();
        _changed.notify_all();
        return user;
    }
}

std::optional<std::string> CloudDatabase::userOfToken(const std::string& digest) {
    std::lock_guard lock(_mutex);
    Statement query(_db, "SELECT uid FROM users WHERE token_digest = ?");
    if (!query.bind(digest).step()) return std::nullopt;
    return query.text(0);
}

std::optional<AccountHolder> CloudDatabase::holderOf(const std::string& key) {
    std::lock_guard lock(_mutex);
    Statement query(_db, "SELECT uid, password_hash FROM users WHERE account_key = ?");
    // `accountKey` returns an empty key for text that cannot be an account, and that never reaches
    // the query.
    if (key.empty() || !query.bind(key).step()) return std::nullopt;
    return AccountHolder{query.text(0), query.text(1)};
}

// An unknown user and a user without a password both give an empty string.
std::string CloudDatabase::passwordHash(const std::string& uid) {
    std::lock_guard lock(_mutex);
    Statement query(_db, "SELECT password_hash FROM users WHERE uid = ?");
    return query.bind(uid).step() ? query.text(0) : std::string();
}

Json CloudDatabase::documentLocked(const std::string& root) {
    Statement query(_db, "SELECT value FROM documents WHERE root = ?");
    if (!query.bind(root).step()) return nullptr;
    Json document = Json::parse(query.text(0), nullptr, false);
    return document.is_discarded() ? Json(nullptr) : document;
}

// The highest version among related writes. With "appData" at 5, "appData/theme" at 7 and
// "friends" at 9, the path appData gets 7, friends gets 9 and the whole document gets 9.
std::uint64_t CloudDatabase::versionLocked(const CloudPath& path) {
    Statement query(_db, "SELECT path, version FROM writes WHERE root = ?");
    query.bind(rootOf(path));
    std::string at = below(path);
    std::uint64_t version = 0;
    while (query.step())
        if (related(query.text(0), at)) version = std::max(version, static_cast<std::uint64_t>(query.number(1)));
    return version;
}

CloudValue CloudDatabase::read(const CloudPath& path) {
    std::lock_guard lock(_mutex);
    // Version and document are read under one lock, so they describe the same moment.
    CloudValue result{versionLocked(path), documentLocked(rootOf(path))};
    for (std::size_t i = 2; i < path.size() && !result.value.is_null(); ++i) {
        // Only objects are entered; a segment that meets an array, a number or a missing key gives
        // null.
        if (!result.value.is_object() || !result.value.contains(path[i])) {
            result.value = nullptr;
            break;
        }
        // Moved out first, so the child no longer lives inside the value that the assignment
        // replaces.
        Json inner = std::move(result.value[path[i]]);
        result.value = std::move(inner);
    }
    return result;
}

// The caller must hold the mutex and an open transaction, since the document, the counter and the
// written path are changed by separate statements.
std::uint64_t CloudDatabase::writeLocked(const CloudPath& path, const Json& value) {
    std::string root = rootOf(path), at = below(path);
    Json document = documentLocked(root);
    if (path.size() == 2) {
        document = value;
    } else {
        // Walks to the parent of the last segment. When a value is set, whatever is not an object
        // on the way becomes one: writing 5 at a/b in {"a":1} gives {"a":{"b":5}}.
        Json* node = &document;
        for (std::size_t i = 2; i + 1 < path.size(); ++i) {
            if (!node->is_object()) {
                if (value.is_null()) break;
                *node = Json::object();
            }
            node = &(*node)[path[i]];
        }
        if (value.is_null()) {
            if (node->is_object()) node->erase(path.back());
        } else {
            if (!node->is_object()) *node = Json::object();
            (*node)[path.back()] = value;
        }
    }
    if (document.is_null())
        Statement(_db, "DELETE FROM documents WHERE root = ?").bind(root).run();
    else
        Statement(_db, "INSERT OR REPLACE INTO documents(root, value) VALUES(?, ?)")
            .bind(root)
            .bind(document.dump())
            .run();

    // One counter serves all documents, and a removal counts as well, so waiters notice it like
    // any other write.
    Statement(_db, "UPDATE counters SET value = value + 1 WHERE name = 'version'").run();
    Statement counter(_db, "SELECT value FROM counters WHERE name = 'version'");
    counter.step();
    auto version = static_cast<std::uint64_t>(counter.number(0));
    // A write at a path outdates every earlier one below it.
    Statement(_db, "DELETE FROM writes WHERE root = ? AND (? = '' OR substr(path, 1, length(?) + 1) = ? || '/')")
        .bind(root)
        .bind(at)
        .bind(at)
        .bind(at)
        .run();
    // Later reads below this path take their version from this row: after write 9 at "a", the path
    // "a/b" reports at least 9.
    Statement(_db, "INSERT OR REPLACE INTO writes(root, path, version) VALUES(?, ?, ?)")
        .bind(root)
        .bind(at)
        .bind(static_cast<std::int64_t>(version))
        .run();
    return version;
}

std::uint64_t CloudDatabase::write(const CloudPath& path, const Json& value,
                                   const std::optional<std::string>& passwordHash) {
    std::uint64_t version = 0;
    {
        // The transaction is declared after the lock and so ends before it, which keeps a rollback
        // under the mutex as well.
        std::lock_guard lock(_mutex);
        Transaction transaction(_db);
        version = writeLocked(path, value);
        if (passwordHash)
            Statement(_db, "UPDATE users SET password_hash = ? WHERE uid = ?")
                .bind(*passwordHash)
                .bind(path.at(1))
                .run();
        transaction.commit();
    }
    _changed.notify_all();
    return version;
}

std::optional<CloudValue> CloudDatabase::waitForChange(const CloudPath& path, std::uint64_t since,
                                                       std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    // The condition is tested before the first sleep, so a write that came between the caller's
    // read and this call is not missed.
    bool changed = _changed.wait_until(lock, deadline, [&] { return _shuttingDown || versionLocked(path) != since; });
    if (!changed || _shuttingDown) return std::nullopt;
    // `read` takes the same mutex and would block on it. A further write may slip in here; the
    // result is then newer, with its version still matching its value.
    lock.unlock();
    return read(path);
}

void CloudDatabase::shutDown() {
    {
        std::lock_guard lock(_mutex);
        // Changed under the mutex, so a waiter cannot test the flag and then fall asleep past the
        // notification. It is never cleared: later waits return nothing at once.
        _shuttingDown = true;
    }
    _changed.notify_all();
}

}  // namespace service
