/*
 * Matches a path against a pattern by recursion, taking one pattern element at a time and trying
 * each length a wildcard may cover.
 */
#include "bake/Glob.h"

namespace bake {

bool globMatch(std::string_view pattern, std::string_view path) {
    if (pattern.empty()) return path.empty();
    if (pattern.substr(0, 2) == "**") {
        std::string_view rest = pattern.substr(2);
        if (!rest.empty() && rest[0] == '/') rest.remove_prefix(1);
        // Zero folders, or give away one more character of the path each time.
        for (std::size_t skip = 0; skip <= path.size(); ++skip) {
            if (skip == 0 || path[skip - 1] == '/' || rest.empty())
                if (globMatch(rest, path.substr(skip))) return true;
        }
        return false;
    }
    if (pattern[0] == '*') {
        for (std::size_t skip = 0; skip <= path.size(); ++skip) {
            if (globMatch(pattern.substr(1), path.substr(skip))) return true;
            // Tested after the match attempt, so the rest may start at the slash but `*` never
            // swallows it.
            if (skip < path.size() && path[skip] == '/') break;
        }
        return false;
    }
    if (path.empty()) return false;
    if (pattern[0] == '?' ? path[0] != '/' : pattern[0] == path[0]) return globMatch(pattern.substr(1), path.substr(1));
    return false;
}

}  // namespace bake
