/*
 * Picks an unused name beside the given file, stamped to the second, and leaves the disk
 * unchanged.
 */
#include "engine/store/SetAside.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

namespace engine {

std::filesystem::path setAsideName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = file.string() + ".damaged-" + stamp;
    std::error_code error;
    // The first clash gets "-2". If the check itself fails, it reads as "not there" and the loop
    // ends.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = fmt::format("{}.damaged-{}-{}", file.string(), stamp, n);
    }
    return aside;
}

}  // namespace engine
