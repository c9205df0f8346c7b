#pragma once

#include <string>

namespace engine {

// The system's clipboard for text. Without a window there is none, and one kept in memory stands in for it, so that
// copying works the same in a run without a display.
class Clipboard {
public:
    static bool setText(const std::string& text);
    static std::string text();
};

}  // namespace engine
