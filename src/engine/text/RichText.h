#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A stretch of the plain text, in bytes, drawn in another colour or size.
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    std::optional<Color> color;
    std::optional<float> size;  // canvas units

    bool operator==(const TextSpan&) const = default;
};

// Text with its tags taken out. Spans that open later come later, so an inner span wins over the one around it.
struct RichText {
    std::string plain;
    std::vector<TextSpan> spans;
};

// Reads <color=VALUE>...</color> and <size=N>...</size>, nested as deep as needed. VALUE is #RGB, #RGBA, #RRGGBB,
// #RRGGBBAA or a colour name, with or without quotes. A tag that is unknown, badly formed, unclosed, closed twice or
// crossed with another stays in the text as typed.
RichText parseRichText(std::string_view text);

// What a user typed, made to show as typed when it is put into a text that has tags of its own.
std::string escapeTags(std::string_view typed);

// A colour as the tags write it.
std::optional<Color> parseColor(std::string_view value);

}  // namespace engine
