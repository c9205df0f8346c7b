/*
 * Splits tagged text into plain text and the byte ranges that its colour and size tags cover.
 * Tokenising comes first, then pairing of opening and closing tags on a stack, then a pass that
 * copies text and unpaired tags and turns pairs into spans. Tokens are views into the caller's
 * text, which must outlive the parse but not the result. Escaping works with this from the other
 * side: a joiner put after '<' keeps a tag from being recognised, and the copying pass takes it
 * out again.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFF},    NamedColor{"black", 0x000000},     NamedColor{"blue", 0x0000FF},
    NamedColor{"brown", 0xA52A2A},   NamedColor{"cyan", 0x00FFFF},      NamedColor{"darkblue", 0x0000A0},
    NamedColor{"fuchsia", 0xFF00FF}, NamedColor{"green", 0x008000},     NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},    NamedColor{"lightblue", 0xADD8E6}, NamedColor{"lime", 0x00FF00},
    NamedColor{"magenta", 0xFF00FF}, NamedColor{"maroon", 0x800000},    NamedColor{"navy", 0x000080},
    NamedColor{"olive", 0x808000},   NamedColor{"orange", 0xFFA500},    NamedColor{"purple", 0x800080},
    NamedColor{"red", 0xFF0000},     NamedColor{"silver", 0xC0C0C0},    NamedColor{"teal", 0x008080},
    NamedColor{"white", 0xFFFFFF},   NamedColor{"yellow", 0xFFFF00},
};

// ASCII only, so the result does not depend on the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Takes off one pair of equal quotes. A lone or mismatched quote stays, and the value then fails
// to parse.
std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> parseSize(std::string_view value) {
    value = unquote(value);
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must use up the whole value, so "12px" is refused.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // Sizes beyond this are typing errors and would only make the layout slow.
    if (!(size > 0 && size <= 2000)) return std::nullopt;
    return size;
}

enum class Kind { Color, Size };

// Of color and size, an opening tag fills the one that its kind names. Only a matched opening tag
// has a meaningful partner.
struct Token {
    enum { Text, Open, Close } type;
    std::string_view raw;
    Kind kind = Kind::Color;
    std::optional<Color> color;
    std::optional<float> size;
    bool matched = false;
    std::size_t partner = 0;  // index of the matching token
};

// A tag's text between '<' and '>', as a token, or a plain text token when it is no tag we know.
Token readTag(std::string_view raw) {
    std::string_view body = raw.substr(1, raw.size() - 2);
    Token token{.type = Token::Text, .raw = raw};
    // The '=' must follow the name directly, so "color =red" is not a tag. This also makes the
    // fixed offsets 6 and 5 below the lengths of "color=" and "size=".
    auto named = [&](std::string_view name) {
        return body.size() > name.size() && body[name.size()] == '=' &&
               equalsIgnoringCase(body.substr(0, name.size()), name);
    };
    if (equalsIgnoringCase(body, "/color")) return Token{.type = Token::Close, .raw = raw, .kind = Kind::Color};
    if (equalsIgnoringCase(body, "/size")) return Token{.type = Token::Close, .raw = raw, .kind = Kind::Size};
    if (named("color")) {
        if (auto color = parseColor(body.substr(6)))
            return Token{.type = Token::Open, .raw = raw, .kind = Kind::Color, .color = color};
    } else if (named("size")) {
        if (auto size = parseSize(body.substr(5)))
            return Token{.type = Token::Open, .raw = raw, .kind = Kind::Size, .size = size};
    }
    // Reached by unknown names and by known ones whose value does not parse.
    return token;
}

std::vector<Token> tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find_first_of("<>", i + 1);
        // A '<' that meets another '<' first cannot open a tag, so the scan resumes at the second
        // one: in "a < b <size=20>" the size tag is still found. With no bracket left, the rest is
        // text.
        if (close == std::string_view::npos || text[close] == '<') {
            i = close == std::string_view::npos ? text.size() : close;
            continue;
        }
        Token tag = readTag(text.substr(i, close + 1 - i));
        // An unrecognised tag leaves textStart alone and so becomes part of the surrounding text
        // token.
        if (tag.type != Token::Text) {
            if (i > textStart) tokens.push_back({.type = Token::Text, .raw = text.substr(textStart, i - textStart)});
            tokens.push_back(tag);
            textStart = close + 1;
        }
        i = close + 1;
    }
    if (textStart < text.size()) tokens.push_back({.type = Token::Text, .raw = text.substr(textStart)});
    return tokens;
}

constexpr std::string_view kEscape = "\u2060";  // a word joiner: invisible, and no tag begins with it

// Text between tags, without the joiners that `escapeTags` put after '<'.
void appendLiteral(std::string& out, std::string_view raw) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
        out += raw[i];
        // Together with the loop's own step this lands just past the joiner. Joiners anywhere else
        // are the text's own and are kept.
        if (raw[i] == '<' && raw.substr(i + 1, kEscape.size()) == kEscape) i += kEscape.size();
    }
}

}  // namespace

std::string escapeTags(std::string_view typed) {
    std::string result;
    result.reserve(typed.size());
    // Going byte by byte is enough, since '<' never occurs inside a multi-byte UTF-8 sequence.
    for (char c : typed) {
        result += c;
        if (c == '<') result += kEscape;
    }
    return result;
}

std::optional<Color> parseColor(std::string_view value) {
    value = unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        for (const auto& named : kNamedColors)
            if (equalsIgnoringCase(named.name, value)) return Color::rgb(named.rgb);
        return std::nullopt;
    }
    std::string_view digits = value.substr(1);
    std::array<int, 8> nibbles{};
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((nibbles[i] = hexDigit(digits[i])) < 0) return std::nullopt;
    // Alpha starts at 1 and stays there when only three or six digits are given.
    std::array<float, 4> channels{0, 0, 0, 1};
    bool shortForm = digits.size() <= 4;
    std::size_t count = shortForm ? digits.size() : digits.size() / 2;
    for (std::size_t c = 0; c < count; ++c) {
        // A single digit is doubled, as 17 times it is the same digit twice: "#F80" gives 255,
        // 136, 0, while in "#FF8000" the pair 80 gives 8 * 16 + 0 = 128.
        int v = shortForm ? nibbles[c] * 17 : nibbles[2 * c] * 16 + nibbles[2 * c + 1];
        channels[c] = static_cast<float>(v) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

RichText parseRichText(std::string_view text) {
    std::vector<Token> tokens = tokenise(text);

    // Tags pair up like brackets; a closing tag that meets another kind on top of the stack pairs with nothing.
    std::vector<std::size_t> open;
    // In "<color=red>a<size=20>b</color>c</size>" the closing colour tag meets the size tag on top
    // and stays unmatched, while the size tags still pair. The plain text is
    // "<color=red>ab</color>c" with one span from 12 to 22.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].type == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].type == Token::Close && !open.empty() && tokens[open.back()].kind == tokens[i].kind) {
            tokens[open.back()].matched = tokens[i].matched = true;
            tokens[open.back()].partner = i;
            open.pop_back();
        }
    }

    RichText result;
    std::vector<std::pair<std::size_t, std::size_t>> started;  // span index, token index of its closing tag
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.type == Token::Text || !token.matched) {
            appendLiteral(result.plain, token.raw);
        } else if (token.type == Token::Open) {
            // Offsets count the plain text built so far, after tags and joiners are gone. The end
            // is provisional until the partner turns up, and a pair with nothing between leaves an
            // empty span.
            result.spans.push_back(
                {.start = result.plain.size(), .end = result.plain.size(), .color = token.color, .size = token.size});
            // An index is kept, not a reference, because the spans vector may move as it grows.
            started.emplace_back(result.spans.size() - 1, token.partner);
        } else {
            for (auto& [span, closing] : started)
                if (closing == i) result.spans[span].end = result.plain.size();
        }
    }
    return result;
}

}  // namespace engine
