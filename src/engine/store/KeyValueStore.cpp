#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/SetAside.h"

namespace engine {
namespace {

// Long enough for a second copy of the app to finish its save; a save never holds the lock for more than that.
constexpr int kBusyTimeoutMs = 5000;

constexpr int kBusyRetryMs = 10;

bool isBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool showsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_OK once prepared; the failing code otherwise.
    int code() const { return _code; }
    sqlite3_stmt* get() const { return _statement; }

    void bindText(int index, std::string_view text) {
        sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void bind(int index, const StoreValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            bindText(index, *text);
        } else if (const auto* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(_statement, index, *number);
        } else {
            sqlite3_bind_double(_statement, index, std::get<float>(value));
        }
    }

private:
    sqlite3_stmt* _statement = nullptr;
    int _code;
};

int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// "ok" from the integrity check, or the code of the step that failed; SQLITE_CORRUPT when it found faults.
int checkIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (check.code() != SQLITE_OK) return check.code();
    int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return code;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// A URI for the file, as SQLite wants it to open a file flagged immutable.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?immutable=1";
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.string() + std::string(suffix));
}

}  // namespace

// The connection, and what to do when the file cannot be written or turns out damaged.
class KeyValueStore::Database {
public:
    Database(std::filesystem::path file, KeyValueStore::Durability durability)
        : _file(std::move(file)), _durability(durability) {
        open();
    }
    ~Database() { close(); }

    // For reading; null when the store could not be opened at all.
    sqlite3* reader() { return _db; }
    // False when a store opened for reading only holds no entries yet.
    bool hasEntries() const { return _hasTable; }

    // For writing; null when the file can only be read. A folder that has become writable since is used again.
    sqlite3* writer() {
        if (_db && _mode == Mode::ReadWrite) return _db;
        close();
        open();
        return _mode == Mode::ReadWrite ? _db : nullptr;
    }

    // Logs a step that failed, with `reason` when a later step has overwritten the connection's own. When the
    // failure shows a damaged file, the file is set aside and a new store begun; true then, so that the caller may
    // try once more.
    bool failed(int code, std::string_view what, std::string reason = {}) {
        if (reason.empty()) reason = describe(code);
        engineError("The local store {} could not {}: {}", _file.string(), what, reason);
        if (!showsDamage(code)) return false;
        if (!setAside()) return false;
        open();
        return _db && _mode == Mode::ReadWrite;
    }

    std::string describe(int code) const {
        std::string text = sqlite3_errstr(code);
        if (_db && sqlite3_extended_errcode(_db) == code) {
            std::string detail = sqlite3_errmsg(_db);
            if (detail != text) text += " (" + detail + ")";
        }
        return text;
    }

private:
    enum class Mode { Closed, ReadWrite, ReadOnly, Immutable };

    void open() {
        int code = openAs(Mode::ReadWrite);
        // Switching a new file to write-ahead mode wants it to itself, and SQLite answers a second copy of the app
        // that is doing the same with "busy" at once rather than through the busy timeout. So wait here instead.
        for (int waited = 0; isBusy(code) && waited < kBusyTimeoutMs; waited += kBusyRetryMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kBusyRetryMs));
            code = openAs(Mode::ReadWrite);
        }
        if (showsDamage(code) && setAside()) code = openAs(Mode::ReadWrite);
        if (code == SQLITE_OK) return;
        std::error_code error;
        if (!std::filesystem::exists(_file, error)) {
            engineError("The local store {} cannot be made ({}); nothing can be saved", _file.string(),
                        sqlite3_errstr(code));
            return;
        }
        engineError("The local store {} cannot be written ({}); what it holds can only be read", _file.string(),
                    sqlite3_errstr(code));
        if (openAs(Mode::ReadOnly) == SQLITE_OK) return;
        // A store kept in write-ahead mode needs a file beside it for the shared index, which a read-only folder
        // cannot take, even for reading. Nothing can write there, so reading it as a file that does not change is
        // sound.
        if (openAs(Mode::Immutable) == SQLITE_OK) return;
        engineError("The local store {} cannot be read either; stored values are out of reach", _file.string());
    }

    int openAs(Mode mode) {
        close();
        int flags = SQLITE_OPEN_NOMUTEX;
        flags |= mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        if (mode == Mode::Immutable) flags |= SQLITE_OPEN_URI;
        std::string name = mode == Mode::Immutable ? immutableUri(_file) : _file.string();
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            code = prepare(db, mode);
        }
        if (code != SQLITE_OK) {
            sqlite3_close_v2(db);
            return code;
        }
        _db = db;
        _mode = mode;
        return SQLITE_OK;
    }

    int prepare(sqlite3* db, Mode mode) {
        // A file that the user may not write opens for reading only, silently.
        if (mode == Mode::ReadWrite && sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
        // Full sync puts every commit on the disk before it returns. Set first, so that a throwaway file does not
        // wait for the disk even while it changes to write-ahead mode.
        bool lasting = _durability == KeyValueStore::Durability::Lasting;
        if (int code = execute(db, lasting ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF"); code != SQLITE_OK)
            return code;
        // Write-ahead mode lets a second copy of the app read while this one writes, and makes a transaction cut
        // short by a crash vanish whole.
        if (mode == Mode::ReadWrite) {
            if (int code = execute(db, "PRAGMA journal_mode=WAL"); code != SQLITE_OK) return code;
        }
        if (int code = checkIntegrity(db); code != SQLITE_OK) return code;
        if (mode == Mode::ReadWrite) {
            _hasTable = true;
            return execute(db,
                           "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        }
        Statement table(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
        if (table.code() != SQLITE_OK) return table.code();
        int code = sqlite3_step(table.get());
        _hasTable = code == SQLITE_ROW;
        return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
    }

    void close() {
        if (_db) sqlite3_close_v2(_db);
        _db = nullptr;
        _mode = Mode::Closed;
    }

    // Moves the damaged file and its journal aside, for whoever wants to look at them.
    bool setAside() {
        close();
        std::filesystem::path aside = setAsideName(_file);
        std::error_code error;
        std::filesystem::rename(_file, aside, error);
        if (error) {
            engineError("The local store {} is damaged and cannot be set aside: {}", _file.string(), error.message());
            return false;
        }
        for (std::string_view journal : {"-wal", "-journal"}) {
            std::filesystem::path from = withSuffix(_file, journal);
            if (std::filesystem::exists(from, error)) std::filesystem::rename(from, withSuffix(aside, journal), error);
        }
        std::filesystem::remove(withSuffix(_file, "-shm"), error);
        engineError("The local store {} was damaged; it is kept as {} and a new store is started", _file.string(),
                    aside.filename().string());
        return true;
    }

    std::filesystem::path _file;
    KeyValueStore::Durability _durability;
    sqlite3* _db = nullptr;
    Mode _mode = Mode::Closed;
    bool _hasTable = false;
};

KeyValueStore::KeyValueStore(const std::filesystem::path& folder, Durability durability)
    : _file(folder / std::filesystem::path(std::string(kFileName))) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) engineError("The data folder {} cannot be made: {}", folder.string(), error.message());
    _db = std::make_unique<Database>(_file, durability);
}

KeyValueStore::~KeyValueStore() = default;

std::optional<StoreValue> KeyValueStore::read(std::string_view key) const {
    std::lock_guard lock(_mutex);
    for (bool retried = false;; retried = true) {
        sqlite3* db = _db->reader();
        if (!db || !_db->hasEntries()) return std::nullopt;
        Statement select(db, "SELECT value FROM entries WHERE key = ?1");
        int code = select.code();
        if (code == SQLITE_OK) {
            select.bindText(1, key);
            code = sqlite3_step(select.get());
        }
        if (code == SQLITE_DONE) return std::nullopt;
        if (code == SQLITE_ROW) {
            sqlite3_stmt* row = select.get();
            switch (sqlite3_column_type(row, 0)) {
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
                    return StoreValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0))));
                }
                case SQLITE_INTEGER: {
                    sqlite3_int64 number = sqlite3_column_int64(row, 0);
                    if (!std::in_range<int>(number)) return std::nullopt;
                    return StoreValue(static_cast<int>(number));
                }
                case SQLITE_FLOAT: return StoreValue(static_cast<float>(sqlite3_column_double(row, 0)));
                default: return std::nullopt;
            }
        }
        if (!_db->failed(code, fmt::format("read the key \"{}\"", key)) || retried) return std::nullopt;
    }
}

bool KeyValueStore::hasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    sqlite3* db = _db->reader();
    if (!db || !_db->hasEntries()) return false;
    Statement select(db, "SELECT 1 FROM entries WHERE key = ?1");
    int code = select.code();
    if (code == SQLITE_OK) {
        select.bindText(1, key);
        code = sqlite3_step(select.get());
    }
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) _db->failed(code, fmt::format("look for the key \"{}\"", key));
    return false;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    auto value = read(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    auto value = read(key);
    const auto* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    auto value = read(key);
    const auto* number = value ? std::get_if<float>(&*value) : nullptr;
    return number ? *number : fallback;
}

bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return write({{std::string(key), std::string(value)}});
}

bool KeyValueStore::setInt(std::string_view key, int value) {
    return write({{std::string(key), value}});
}

bool KeyValueStore::setFloat(std::string_view key, float value) {
    return write({{std::string(key), value}});
}

bool KeyValueStore::deleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    for (bool retried = false;; retried = true) {
        sqlite3* db = _db->writer();
        if (!db) {
            engineError("The local store {} cannot be written; the key \"{}\" stays", _file.string(), key);
            return false;
        }
        Statement remove(db, "DELETE FROM entries WHERE key = ?1");
        int code = remove.code();
        if (code == SQLITE_OK) {
            remove.bindText(1, key);
            code = sqlite3_step(remove.get());
        }
        if (code == SQLITE_DONE) return true;
        if (!_db->failed(code, fmt::format("delete the key \"{}\"", key)) || retried) return false;
    }
}

bool KeyValueStore::write(const std::vector<StoreEntry>& entries) {
    if (entries.empty()) return true;
    std::lock_guard lock(_mutex);
    auto what = [&] {
        return entries.size() == 1 ? fmt::format("save the key \"{}\"", entries[0].key)
                                   : fmt::format("save {} keys, \"{}\" and more", entries.size(), entries[0].key);
    };
    for (bool retried = false;; retried = true) {
        sqlite3* db = _db->writer();
        if (!db) {
            engineError("The local store {} cannot be written; nothing of this save was stored", _file.string());
            return false;
        }
        // Taking the write lock up front lets the busy timeout wait for a second copy of the app; a deferred
        // transaction could only fail when it found the lock taken midway.
        int code = execute(db, "BEGIN IMMEDIATE");
        if (code == SQLITE_OK) {
            Statement insert(db,
                             "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
            code = insert.code();
            for (std::size_t i = 0; code == SQLITE_OK && i < entries.size(); ++i) {
                sqlite3_reset(insert.get());
                insert.bindText(1, entries[i].key);
                insert.bind(2, entries[i].value);
                code = sqlite3_step(insert.get());
                if (code == SQLITE_DONE) code = SQLITE_OK;
            }
        }
        if (code == SQLITE_OK) code = execute(db, "COMMIT");
        if (code == SQLITE_OK) return true;
        // Read the reason before the rollback replaces it.
        std::string reason = _db->describe(code);
        if (!sqlite3_get_autocommit(db)) execute(db, "ROLLBACK");
        if (!_db->failed(code, what(), reason) || retried) return false;
    }
}

}  // namespace engine
