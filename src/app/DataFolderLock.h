#pragma once

#include <filesystem>
#include <optional>

namespace app {

// Holds the data folder for one copy of the app: a second copy on the same folder would otherwise play its own
// save over the first one's. The hold ends with the process, however it ends.
class DataFolderLock {
public:
    // None when another copy holds the folder (or the folder cannot be held).
    static std::optional<DataFolderLock> take(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace app
