/*
 * Reads, writes and copies whole files, and offers small helpers for paths and text. Writing and
 * copying share one course: create the parent folders, fill a temporary file beside the
 * destination, then rename it over the destination.
 */
#include "bake/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file, std::string_view shown) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(fmt::format("{}: cannot be read", shown.empty() ? file.string() : std::string(shown)));
    std::ostringstream bytes;
    // For an empty file this inserts nothing and sets failbit on `bytes`, which does no harm: the
    // result is then an empty string.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

namespace {

// The same folder means the same file system, which a rename needs to replace a file in one step.
// The process id keeps two runs apart and the atomic counter keeps threads apart, as in
// ".a.webp.4711.0.tmp".
fs::path temporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.parent_path() /
           fmt::format(".{}.{}.{}.tmp", file.filename().string(), static_cast<long>(getpid()), counter++);
}

void replaceWith(const fs::path& temporary, const fs::path& file) {
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        throw BakeError(fmt::format("{}: cannot be written: {}", file.string(), error.message()));
    }
}

}  // namespace

void writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // The error is not looked at here, since a missing folder shows up when the temporary file
    // cannot be opened.
    fs::create_directories(file.parent_path(), error);
    fs::path temporary = temporaryBeside(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            fs::remove(temporary, error);
            throw BakeError(fmt::format("{}: cannot be written", file.string()));
        }
    }
    // The stream's block has ended by now, so its buffered bytes are flushed and the file is
    // closed before it takes its final name.
    replaceWith(temporary, file);
}

void copyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::path temporary = temporaryBeside(to);
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    if (error)
        throw BakeError(fmt::format("{}: cannot be copied to {}: {}", from.string(), to.string(), error.message()));
    replaceWith(temporary, to);
}

// Works on the text of the paths without touching the disk, so both must be given in the same
// form.
std::string relativeName(const fs::path& file, const fs::path& root) {
    return file.lexically_relative(root).generic_string();
}

// Changes ASCII letters alone, whatever the locale, so the bytes of UTF-8 characters pass through
// as they are.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace bake
