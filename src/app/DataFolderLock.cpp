/*
 * Holds an exclusive flock on app.lock through an open descriptor; closing that descriptor in the
 * destructor lets the folder go.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

std::optional<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int fd = ::open((folder / "app.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace app
