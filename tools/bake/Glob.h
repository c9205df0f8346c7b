#pragma once

#include <string_view>

namespace bake {

// Whether a path such as "art/portraits/Character_3.svg" matches a pattern: `*` stands for any run of characters
// within one folder's name, `?` for one, and `**/` for any number of folders, none included.
bool globMatch(std::string_view pattern, std::string_view path);

}  // namespace bake
