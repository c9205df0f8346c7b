#pragma once

#include <filesystem>

namespace engine {

// Where a damaged file goes to make room for a new one: beside it, named after it with ".damaged-" and the local
// time, numbered when that name is taken. The name only; moving the file is the caller's.
std::filesystem::path setAsideName(const std::filesystem::path& file);

}  // namespace engine
