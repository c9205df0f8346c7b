#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A value of the local store. Each key holds one of these; reading a key as another kind gives the fallback.
using StoreValue = std::variant<std::string, int, float>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

// The app's local key-value store, a service: one database file in the data folder, shared safely with a second
// copy of the app on the same folder. Every write is on the disk when it returns true, and a batch lands whole or
// not at all, even when the process dies in the middle of it. A store in a folder that goes with the run (a scripted
// run's own) may be opened as throwaway: its writes are then handed to the system without waiting for the disk.
//
// Nothing here throws. A read that fails gives the fallback, a write that fails (a read-only folder, a full disk)
// returns false; both log an engine error and leave what is stored as it was. A damaged file is moved aside under a
// name with the time in it, and a new store is started in its place.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "store.sqlite";

    enum class Durability { Lasting, Throwaway };

    // Opens the store in `folder`, creating both when missing. In a folder that cannot be written the stored values
    // can still be read. The app's own store is always lasting.
    explicit KeyValueStore(const std::filesystem::path& folder, Durability durability = Durability::Lasting);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::filesystem::path& file() const { return _file; }

    bool hasKey(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    bool setString(std::string_view key, std::string_view value);
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    // True when the key is gone afterwards, whether or not it was there.
    bool deleteKey(std::string_view key);
    // All the entries in one transaction.
    bool write(const std::vector<StoreEntry>& entries);

private:
    class Database;

    std::optional<StoreValue> read(std::string_view key) const;

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::unique_ptr<Database> _db;
};

}  // namespace engine
