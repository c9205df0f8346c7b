#pragma once

#include <string_view>

namespace cards {

// The width of a line of text in a font of the system ("EB Garamond", "Noto Serif CJK JP") at `size`, letter
// spacing included, so that a band can shrink a long name to fit.
double textWidth(std::string_view text, std::string_view family, double size, double spacing = 0, bool bold = false);

}  // namespace cards
