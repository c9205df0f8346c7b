/*
 * Builds a zip archive from entries held in memory and puts it at the given path. The loop only
 * registers entries with libzip; their bytes are read and the file is written when the archive is
 * closed, so a failure before that discards the archive and writes nothing.
 */
#include "engine/bundle/BundleWriter.h"

#include <zip.h>

#include <fmt/format.h>

namespace engine {

bool writeBundle(const std::filesystem::path& file, const std::vector<BundleEntry>& entries, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = fmt::format("cannot write {}: {}", file.string(), why);
        return false;
    };
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        std::string why = zip_error_strerror(&e);
        zip_error_fini(&e);
        return fail(why);
    }
    for (const auto& entry : entries) {
        // The source refers to the caller's bytes, which live until the archive is closed below.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_int64_t index =
            source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                                  entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0) {
            // A successful zip_file_add takes the source over, so it is freed here only when
            // adding failed.
            if (source && index < 0) zip_source_free(source);
            // The error text belongs to the archive and must be copied before zip_discard frees
            // it.
            std::string why = fmt::format("{}: {}", entry.name, zip_error_strerror(zip_get_error(archive)));
            zip_discard(archive);
            return fail(why);
        }
    }
    if (zip_close(archive) != 0) {
        std::string why = zip_error_strerror(zip_get_error(archive));
        zip_discard(archive);
        return fail(why);
    }
    return true;
}

}  // namespace engine
