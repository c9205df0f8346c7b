#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Where the Japanese line-breaking rules forbid a break: each index i means no line break between code points i - 1
// and i, because i may not begin a line (closing brackets, punctuation, small kana, the long vowel mark...) or
// i - 1 may not end one (opening brackets).
std::vector<std::size_t> forbiddenLineBreaks(std::u32string_view text);

bool mayBeginLine(char32_t c);
bool mayEndLine(char32_t c);

// Stretches [start, end) of Japanese words of two code points or more, found with a dictionary, in code points.
struct WordRange {
    std::size_t start = 0;
    std::size_t end = 0;
};
std::vector<WordRange> japaneseWords(std::u32string_view text);

}  // namespace engine
