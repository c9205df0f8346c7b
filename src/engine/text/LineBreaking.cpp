/*
 * Decides where lines of Japanese text may break, counting in code points throughout. Two
 * character tables answer whether a character may begin or end a line, and both the list of
 * forbidden breaks and the balancing of a paragraph's last line rest on them. Word ranges come
 * separately, from ICU's dictionary, and are not consulted here by the other functions; a caller
 * can pass its own marks as `joined`.
 */
#include "engine/text/LineBreaking.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::u32string_view kNoLineStart =
    U"。、，．・：；？！‼⁇⁈⁉ー〜～‐゠–—…‥」』）］｝〕〉》】〙〗〟’”｠»ゝゞヽヾ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｯｬｭｮｰ｡､｣･"
    U"?!.,:;)]}%％";
constexpr std::u32string_view kNoLineEnd = U"「『（［｛〔〈《【〘〖〝‘“｟«([{｢￥＄$";

// Punctuation such as 。 (U+3002) lies outside these ranges, while the long vowel mark ー (U+30FC)
// lies inside.
bool japanese(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) ||    // kana
           (c >= 0x31F0 && c <= 0x31FF) ||    // small katakana for Ainu
           (c >= 0x3400 && c <= 0x4DBF) ||    // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFF66 && c <= 0xFF9F) ||    // half-width katakana
           (c >= 0x20000 && c <= 0x3FFFF) ||  // ideographs beyond the basic plane
           c == 0x3005 || c == 0x3006 || c == 0x303B;
}

}  // namespace

bool mayBeginLine(char32_t c) {
    return kNoLineStart.find(c) == std::u32string_view::npos;
}
bool mayEndLine(char32_t c) {
    return kNoLineEnd.find(c) == std::u32string_view::npos;
}

std::vector<std::size_t> forbiddenLineBreaks(std::u32string_view text) {
    std::vector<std::size_t> result;
    // For あ「い」 this gives 2 and 3: 「 may not end a line and 」 may not begin one.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!mayBeginLine(text[i]) || !mayEndLine(text[i - 1])) result.push_back(i);
    return result;
}

std::size_t lastLineStart(std::u32string_view text, std::size_t previousStart, std::size_t lastStart, std::size_t end,
                          const std::vector<bool>& joined) {
    end = std::min(end, text.size());
    // The order matters, as the differences are unsigned. The last test also ensures that end -
    // kShortestLastLine below cannot wrap.
    if (lastStart <= previousStart || lastStart >= end || end - lastStart >= kShortestLastLine ||
        end - previousStart < 2 * kShortestLastLine)
        return lastStart;
    auto mayBreakAt = [&](std::size_t i) {
        return mayBeginLine(text[i]) && mayEndLine(text[i - 1]) && (i >= joined.size() || !joined[i]);
    };
    // With lines starting at 0 and 10 and the end at 12, the search tries 8, 7 and 6. At 8 the
    // last line has its four characters; below 6 it would be longer than the line before.
    std::size_t latest = std::min(lastStart - 1, end - kShortestLastLine);
    for (std::size_t i = latest; i > previousStart && i - previousStart >= end - i; --i)
        if (mayBreakAt(i)) return i;
    return lastStart;
}

std::vector<WordRange> japaneseWords(std::u32string_view text) {
    if (std::none_of(text.begin(), text.end(), japanese)) return {};

    // Making an iterator loads the dictionaries; clones of one are cheap.
    static std::mutex mutex;
    static std::unique_ptr<icu::BreakIterator> prototype;
    std::unique_ptr<icu::BreakIterator> words;
    {
        std::lock_guard lock(mutex);
        // A failed creation leaves the prototype null, so each later call tries, and warns, again.
        if (!prototype) {
            UErrorCode status = U_ZERO_ERROR;
            prototype.reset(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
            if (U_FAILURE(status)) {
                prototype.reset();
                logWarning("text: no word breaks ({})", u_errorName(status));
                return {};
            }
        }
        words.reset(prototype->clone());
    }

    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    words->setText(unicode);

    // ICU counts in UTF-16 units; walk the code points alongside.
    std::vector<WordRange> result;
    std::size_t codePoint = 0;
    int32_t unit = 0;
    // Only moves forward, which suffices because ICU yields its boundaries in ascending order. A
    // character beyond the basic plane advances two units but one code point.
    auto advanceTo = [&](int32_t target) {
        while (unit < target) {
            unit += U16_LENGTH(unicode.char32At(unit));
            ++codePoint;
        }
    };
    int32_t start = words->first();
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        advanceTo(start);
        std::size_t from = codePoint;
        advanceTo(end);
        std::size_t to = codePoint;
        // A single character has no inside to break, and a segment containing anything but
        // Japanese is left out whole.
        if (to - from >= 2 && std::all_of(text.begin() + from, text.begin() + to, japanese))
            result.push_back({from, to});
    }
    return result;
}

}  // namespace engine
