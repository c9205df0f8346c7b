/*
 * Builds a zip under a temporary ".part" name beside its target and renames it into place once
 * libzip has closed it. Entries are added in the caller's order, from a file or from memory. Every
 * failure leaves as a BakeError.
 */
#include "bake/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include "bake/Files.h"

namespace bake {

namespace fs = std::filesystem;

void writeArchive(const fs::path& archive, const std::vector<ArchiveEntry>& entries) {
    std::error_code ignored;
    fs::create_directories(archive.parent_path(), ignored);
    fs::path temporary = archive;
    temporary += ".part";
    int code = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) throw BakeError(fmt::format("{}: cannot be written (zip error {})", archive.string(), code));
    // The message is formatted first, because zip_strerror needs the handle that zip_discard
    // frees.
    auto fail = [&](const std::string& what) {
        std::string text = fmt::format("{}: {}: {}", archive.string(), what, zip_strerror(zip));
        zip_discard(zip);
        fs::remove(temporary, ignored);
        return BakeError(text);
    };
    for (const ArchiveEntry& entry : entries) {
        // libzip reads sources only in zip_close, and the 0 leaves the buffer with the caller, so
        // `entries` and the files it names must last until then.
        zip_source_t* source = entry.file.empty() ? zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0)
                                                  : zip_source_file(zip, entry.file.c_str(), 0, -1);
        if (!source) throw fail(fmt::format("{} cannot be read", entry.name));
        zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        // A successful add hands the source to the archive; after a failed one it must be freed
        // here.
        if (index < 0) {
            zip_source_free(source);
            throw fail(fmt::format("{} cannot be added", entry.name));
        }
        // A fixed time keeps equal contents byte for byte equal.
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 315532800, 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 entry.compress ? 6 : 0);
    }
    if (zip_close(zip) != 0) throw fail("cannot be finished");
    fs::rename(temporary, archive, ignored);
    if (ignored) throw BakeError(fmt::format("{}: cannot be written: {}", archive.string(), ignored.message()));
}

}  // namespace bake
