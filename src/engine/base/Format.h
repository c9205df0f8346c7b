#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

namespace engine {

// A pattern with {} places, checked against its arguments when the code is compiled.
template <typename... A>
using FormatString = fmt::format_string<A...>;

// The pattern with its places filled in.
template <typename... A>
std::string format(FormatString<A...> pattern, A&&... args) {
    return fmt::format(pattern, std::forward<A>(args)...);
}

}  // namespace engine
