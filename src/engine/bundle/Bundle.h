#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

class Bundle;

struct BundleResult {
    std::shared_ptr<const Bundle> bundle;  // null on failure
    std::string error;
    bool fromCache = false;  // taken from the download cache without using the network

    bool failed() const { return bundle == nullptr; }
};

// A content bundle: a zip archive of named assets, opened in place. Assets are read on demand, from any thread.
class Bundle {
public:
    enum class Check {
        Directory,  // the archive's directory is sound
        Contents,   // and every entry reads back with its checksum intact
    };

    // A missing file, one that is no zip archive and, with `Check::Contents`, a damaged entry are errors.
    static BundleResult open(const std::filesystem::path& file, Check check = Check::Directory);
    // Checks the bundle downloaded from `source` to `download` entry by entry and, when it is sound, moves it to
    // `file` (replacing what is there) and gives it opened there, without opening it a second time. A damaged
    // download, or one that cannot be moved, is removed and is an error.
    static BundleResult store(std::string_view source, const std::filesystem::path& download,
                              const std::filesystem::path& file);

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::filesystem::path& file() const { return _file; }
    // Every asset's entry name, folders included, in archive order.
    const std::vector<std::string>& names() const { return _names; }

    // The entry of that name, else the first whose name without its extension is `name`, else the first whose file
    // name without folders and extension is `name`.
    std::optional<std::string> find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }

    // The bytes of an asset found as `find` does; empty when there is none or it cannot be read (logged).
    std::optional<std::string> read(std::string_view name) const;
    // The same, read straight into bytes that a sound or a video holds as they are; null instead of empty.
    std::shared_ptr<const std::vector<std::uint8_t>> readShared(std::string_view name) const;

private:
    Bundle(std::filesystem::path file, ::zip* archive);
    template <typename Bytes>
    std::optional<Bytes> readAs(std::string_view name) const;

    std::filesystem::path _file;
    ::zip* _archive;  // reads go one at a time
    mutable std::mutex _mutex;
    std::vector<std::string> _names;
    std::vector<unsigned long long> _indices;  // archive index of each name
    // Names, and names without extension or folders, to positions in `_names`, whose strings they view.
    std::unordered_map<std::string_view, std::size_t> _byName, _byStem, _byBaseStem;
};

}  // namespace engine
