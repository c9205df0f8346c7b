#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from files, the network or the keyboard may hold bytes that are no UTF-8. Each broken sequence (and a NUL,
// which would end the text early in the layout) becomes U+FFFD, so that everything after it still shows.
std::string sanitizeUtf8(std::string_view text);

// These expect valid UTF-8.
std::size_t codePointCount(std::string_view text);
// The byte offset of code point `index`; the text's size when `index` lies beyond its end.
std::size_t codePointOffset(std::string_view text, std::size_t index);
// The length in UTF-16 code units, as limits that count them want: a code point beyond the basic plane counts 2.
std::size_t utf16Length(std::string_view text);
// The first `count` code points.
std::string_view firstCodePoints(std::string_view text, std::size_t count);
// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);
// The code point at `offset`, whose length in bytes goes to `length`.
char32_t decodeUtf8(std::string_view text, std::size_t offset, std::size_t* length = nullptr);

}  // namespace engine
