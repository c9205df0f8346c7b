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

// The fewest code points that the last line of a wrapped paragraph should hold: "ます。" alone under a full line
// looks left behind.
constexpr std::size_t kShortestLastLine = 4;

// Where the last line of a paragraph should begin. The paragraph's last two lines begin at `previousStart` and
// `lastStart`, and it ends at `end`. A last line shorter than `kShortestLastLine` takes characters from the line
// before, at the latest break that the rules above allow and that `joined` (indexed like the text, may be empty)
// does not mark, leaving the line before at least as long; where no such break exists, or the last line is long
// enough, it stays at `lastStart`.
std::size_t lastLineStart(std::u32string_view text, std::size_t previousStart, std::size_t lastStart, std::size_t end,
                          const std::vector<bool>& joined = {});

}  // namespace engine
