/*
 * Opens a zip archive with libzip and serves its entries by full name, by name without extension
 * or by bare file name. The constructor lists the entries once and builds three lookup tables,
 * which stay unchanged afterwards, so lookups need no lock; only reads from the archive take the
 * mutex. `store` opens a download with a full check, which reads every entry on several threads,
 * and then renames the file under the already open archive. Failures come back as text in the
 * result rather than as exceptions.
 */
#include "engine/bundle/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Readers beside the caller's own that check a downloaded bundle's entries.
constexpr std::size_t kCheckHelpers = 3;

// For a failed `zip_open`, which leaves only a code and no archive to ask. The text is copied into
// the string before the error that owns it is released.
std::string zipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string archiveError(zip_t* archive) {
    return zip_error_strerror(zip_get_error(archive));
}

std::string_view withoutExtension(std::string_view name) {
    auto slash = name.rfind('/');
    auto dot = name.rfind('.');
    // A dot counts only inside the last path part and not as its first character: "ui/cat.png"
    // gives "ui/cat" and "a.tar.gz" gives "a.tar", while "v1.2/cat" and "ui/.cat" stay whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
        dot == (slash == std::string_view::npos ? 0 : slash + 1))
        return name;
    return name.substr(0, dot);
}

std::string_view withoutFolders(std::string_view name) {
    auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// These two overloads let `readEntry` fill either a string or a byte vector with the same loop.
void append(std::string& to, const char* bytes, std::size_t count) {
    to.append(bytes, count);
}
void append(std::vector<std::uint8_t>& to, const char* bytes, std::size_t count) {
    auto* from = reinterpret_cast<const std::uint8_t*>(bytes);
    to.insert(to.end(), from, from + count);
}

// Reads an entry to its end, which is where the archive checks its checksum; into `into` unless it is null.
template <typename Bytes>
bool readEntry(zip_t* archive, zip_uint64_t index, Bytes* into, std::string& error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0) {
        error = archiveError(archive);
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        error = archiveError(archive);
        return false;
    }
    std::array<char, 64 * 1024> buffer;
    zip_uint64_t total = 0;
    // The recorded size is used only when libzip marks it as known, here and in the comparison at
    // the end.
    if (into && (stat.valid & ZIP_STAT_SIZE)) into->reserve(stat.size);
    bool ok = true;
    while (true) {
        zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            error = zip_error_strerror(zip_file_get_error(file));
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<zip_uint64_t>(n);
        if (into) append(*into, buffer.data(), static_cast<std::size_t>(n));
    }
    // The file is closed on every path, but a close error is reported only when no read error came
    // before it, so the first cause is kept.
    if (zip_fclose(file) != 0 && ok) {
        error = archiveError(archive);
        ok = false;
    }
    if (ok && (stat.valid & ZIP_STAT_SIZE) && total != stat.size) {
        error = "entry shorter than recorded";
        ok = false;
    }
    return ok;
}

// The first entry, in the order of `indices`, that does not read back whole with its checksum, and why. The entries
// are shared out among a few readers, each with an archive of its own beside `archive`.
std::optional<std::pair<std::size_t, std::string>> firstDamaged(const std::filesystem::path& file, zip_t* archive,
                                                                const std::vector<unsigned long long>& indices) {
    // Hands each index to exactly one reader, whatever their number or speed.
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::optional<std::pair<std::size_t, std::string>> damage;
    auto read = [&](zip_t* from) {
        for (std::size_t i; (i = next.fetch_add(1)) < indices.size();) {
            std::string error;
            if (readEntry(from, indices[i], static_cast<std::string*>(nullptr), error)) continue;
            std::lock_guard lock(mutex);
            // Readers go on after a damaged entry, so the lowest position wins and the answer does
            // not depend on which thread was faster.
            if (!damage || i < damage->first) damage.emplace(i, std::move(error));
        }
    };
    // One helper for every 8 entries, within the limit and the cores beside this one: 20 entries
    // on 8 cores give min(3, 2, 7) = 2, and fewer than 8 entries are read by the caller alone.
    std::size_t helpers = std::min<std::size_t>(
        {kCheckHelpers, indices.size() / 8, std::max(1u, std::thread::hardware_concurrency()) - 1});
    std::vector<std::thread> threads;
    for (std::size_t h = 0; h < helpers; ++h) {
        int code = 0;
        // A libzip archive must not be used by several threads at once, so each helper opens the
        // file for itself.
        zip_t* own = zip_open(file.c_str(), ZIP_RDONLY, &code);
        if (!own) break;  // the readers there are share the work
        threads.emplace_back([&read, own] {
            read(own);
            zip_discard(own);
        });
    }
    read(archive);
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (auto& thread : threads) thread.join();
    return damage;
}

}  // namespace

BundleResult Bundle::open(const std::filesystem::path& file, Check check) {
    BundleResult result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result.error = fmt::format("no bundle at {}", file.string());
        return result;
    }
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        result.error = fmt::format("{} is no sound bundle: {}", file.string(), zipError(code));
        return result;
    }
    // From here the bundle owns the archive, and the early return below closes it through the
    // destructor. The constructor is private, which rules out `make_shared`.
    std::shared_ptr<Bundle> bundle(new Bundle(file, archive));
    if (check == Check::Contents) {
        // Reads the archive without the bundle's mutex, which is fine while no one else has the
        // bundle. The position found counts in `_indices` and so names the same entry in `_names`.
        if (auto damage = firstDamaged(file, archive, bundle->_indices)) {
            result.error =
                fmt::format("{} is damaged: {}: {}", file.string(), bundle->_names[damage->first], damage->second);
            return result;
        }
    }
    result.bundle = std::move(bundle);
    return result;
}

BundleResult Bundle::store(std::string_view source, const std::filesystem::path& download,
                           const std::filesystem::path& file) {
    BundleResult checked = open(download, Check::Contents);
    std::error_code ec;
    if (checked.failed()) {
        checked.error = fmt::format("the download of {} is no sound bundle: {}", source, checked.error);
    } else {
        // The archive keeps the file it opened, whatever its name.
        std::filesystem::rename(download, file, ec);
        if (!ec) {
            // Made just now and shared with no one yet.
            std::const_pointer_cast<Bundle>(checked.bundle)->_file = file;
            return checked;
        }
        // Lets go of the opened bundle, so that the result counts as failed and the archive is
        // closed before its file is removed.
        checked = {};
        checked.error = fmt::format("cannot store {}: {}", file.string(), ec.message());
    }
    // Reached only on failure; after a successful rename nothing is left under the download's
    // name.
    std::filesystem::remove(download, ec);
    return checked;
}

Bundle::Bundle(std::filesystem::path file, zip_t* archive) : _file(std::move(file)), _archive(archive) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // Nameless entries and folders, whose names end in a slash, are skipped, so positions here
        // can differ from archive indices; `_indices` leads back.
        if (!name || !*name || std::string_view(name).back() == '/') continue;
        _names.emplace_back(name);
        _indices.push_back(static_cast<zip_uint64_t>(i));
    }
    // The tables look into the names, which stay as they are from here on.
    for (std::size_t position = 0; position < _names.size(); ++position) {
        // Filled in a second pass because a growing vector moves its strings, and a short string
        // keeps its characters inside itself, which would leave the views dangling. `emplace`
        // keeps the first entry of a name. "ui/cat.png" is entered as "ui/cat.png", "ui/cat" and
        // "cat".
        std::string_view n = _names[position];
        _byName.emplace(n, position);
        _byStem.emplace(withoutExtension(n), position);
        _byBaseStem.emplace(withoutExtension(withoutFolders(n)), position);
    }
}

Bundle::~Bundle() {
    // Closes the archive without writing anything to the file.
    zip_discard(_archive);
}

std::optional<std::string> Bundle::find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    // The most exact table comes first. With the entry "ui/cat.png", the names "ui/cat.png",
    // "ui/cat" and "cat" all find it, but "cat.png" does not, since the last table holds no
    // extensions.
    for (auto* table : {&_byName, &_byStem, &_byBaseStem}) {
        if (auto it = table->find(name); it != table->end()) return _names[it->second];
    }
    return std::nullopt;
}

template <typename Bytes>
std::optional<Bytes> Bundle::readAs(std::string_view name) const {
    auto entry = find(name);
    if (!entry) return std::nullopt;
    std::size_t position = _byName.at(*entry);
    Bytes bytes;
    std::string error;
    // Taken only now, so lookups never wait for another thread's read.
    std::lock_guard lock(_mutex);
    if (!readEntry(_archive, _indices[position], &bytes, error)) {
        logWarning("{} in {} cannot be read: {}", *entry, _file.string(), error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Bundle::read(std::string_view name) const {
    return readAs<std::string>(name);
}

std::shared_ptr<const std::vector<std::uint8_t>> Bundle::readShared(std::string_view name) const {
    auto bytes = readAs<std::vector<std::uint8_t>>(name);
    if (!bytes) return nullptr;
    // The bytes are moved, not copied. An asset of zero length gives an empty vector, not null.
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
}

}  // namespace engine
