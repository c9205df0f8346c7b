/*
 * Checks tag parsing against a table of inputs with the plain text and spans each must give, then
 * the escaping of tags and the UTF-8 helpers. Spans count bytes of the plain text, after the tags
 * are taken out, and end one past their last byte. Malformed input is no failure: unreadable tags
 * stay as text, and broken bytes are replaced.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A span gives start, end, colour and size, with {} for what its tag does not set.
struct TagCase {
    const char* input;
    const char* plain;
    std::vector<TextSpan> spans;
};

constexpr Color kRed = Color::rgb(0xFF0000);

TEST(RichText, ParsesTagsAndLeavesWhatItCannotReadAsTyped) {
    // In the crossed case the unmatched opening tag stays as 11 bytes and "a" follows it, so the
    // size span starts at 12 and ends at 22, after "b</color>c".
    const TagCase cases[] = {
        {"plain", "plain", {}},
        {"a<color=#F44>Lv.3</color>b", "aLv.3b", {{1, 5, Color::rgb(0xFF4444), {}}}},
        {"<color=#BC981F>3000</color>", "3000", {{0, 4, Color::rgb(0xBC981F), {}}}},
        {"<color=#11223380>x</color>", "x", {{0, 1, Color::rgb(0x112233, 0x80 / 255.f), {}}}},
        {"<color=\"#f00\">エラー</color>", "エラー", {{0, 9, kRed, {}}}},
        {"<COLOR=Red>x</Color>", "x", {{0, 1, kRed, {}}}},
        {"運勢<size=30>の</size>星", "運勢の星", {{6, 9, {}, 30.f}}},
        // Nested: the inner span comes after the outer one, so it wins where they overlap.
        {"<color=red>a<size=20>b</size>c</color>", "abc", {{0, 3, kRed, {}}, {1, 2, {}, 20.f}}},
        {"<color=red><color=blue>x</color></color>", "x", {{0, 1, kRed, {}}, {0, 1, Color::rgb(0x0000FF), {}}}},
        // Unclosed, stray closing and crossed tags stay as typed; the well-formed pair among them still works.
        {"<color=red>open", "<color=red>open", {}},
        {"stray</color>", "stray</color>", {}},
        {"<color=red>a<size=20>b</color>c</size>", "<color=red>ab</color>c", {{12, 22, {}, 20.f}}},
        // Unknown tags and values that are no colour or size.
        {"<b>bold</b>", "<b>bold</b>", {}},
        {"<color=#12>x</color>", "<color=#12>x</color>", {}},
        {"<color=#GGGGGG>x</color>", "<color=#GGGGGG>x</color>", {}},
        {"<color=reddish>x</color>", "<color=reddish>x</color>", {}},
        {"<size=big>x</size>", "<size=big>x</size>", {}},
        {"<size=-4>x</size>", "<size=-4>x</size>", {}},
        {"a < b > c", "a < b > c", {}},
        {"<<color=red>x</color>", "<x", {{1, 2, kRed, {}}}},
        {"<color=red", "<color=red", {}},
        {"<>", "<>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        RichText rich = parseRichText(c.input);
        EXPECT_EQ(rich.plain, c.plain);
        EXPECT_EQ(rich.spans, c.spans);
    }
}

TEST(RichText, EscapedTextShowsAsTypedAmongTags) {
    std::string typed = "<color=red>名前</color><size=2000>";
    RichText rich = parseRichText("<color=#740019>" + escapeTags(typed) + "</color>さん");
    EXPECT_EQ(rich.plain, typed + "さん");
    // The single span covers exactly the typed bytes, so escaping leaves no mark in the plain
    // text.
    EXPECT_EQ(rich.spans, (std::vector<TextSpan>{{0, typed.size(), Color::rgb(0x740019), {}}}));
}

TEST(Utf8, BrokenSequencesBecomeOneReplacementEach) {
    struct Case {
        std::string input, output;
    };
    const Case cases[] = {
        {"あい", "あい"},
        {"a\xE3\x81z", "a\uFFFDz"},            // cut short
        {"\xC0\xAFx", "\uFFFDx"},              // overlong
        {"\xED\xA0\x80x", "\uFFFDx"},          // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD"},        // beyond U+10FFFF
        {"\x80\x80ok", "\uFFFDok"},            // stray continuation bytes
        {std::string("a\0b", 3), "a\uFFFDb"},  // NUL
        {"\xF0\x9F\x8C\x99", "\xF0\x9F\x8C\x99"},
    };
    for (const auto& c : cases) {
        // Names the case by its output, because the input may not be printable.
        SCOPED_TRACE(c.output);
        EXPECT_EQ(sanitizeUtf8(c.input), c.output);
    }
    EXPECT_EQ(codePointCount("aあ\xF0\x9F\x8C\x99"), 3u);
    EXPECT_EQ(firstCodePoints("aあい", 2), "aあ");
    // Four characters of one unit each and one outside the basic plane, which takes two, make 6.
    EXPECT_EQ(utf16Length("ミラノワ𠮷"), 6u);
}

}  // namespace
}  // namespace engine
