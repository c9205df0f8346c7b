/*
 * Repairs, measures, cuts and converts UTF-8 text. `sanitizeUtf8` is the one function here that
 * checks whole sequences; the counting and cutting ones only tell lead bytes from continuation
 * bytes, and `decodeUtf8` believes the lead byte. Their results are therefore exact for
 * well-formed text, such as `sanitizeUtf8` returns.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of a well-formed sequence at `offset`, or 0.
std::size_t validSequence(std::string_view text, std::size_t offset) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    // The bounds test comes first, so a sequence cut off by the end of the text fails without a
    // read past it.
    auto continuation = [&](std::size_t i) { return offset + i < text.size() && (byte(i) & 0xC0) == 0x80; };
    unsigned char lead = byte(0);
    // A zero byte counts as broken, so sanitized text holds none.
    if (lead < 0x80) return lead == 0 ? 0 : 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        unsigned char second = byte(1);
        if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
        if (lead == 0xED && second > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        unsigned char second = byte(1);
        if (lead == 0xF0 && second < 0x90) return 0;  // overlong
        if (lead == 0xF4 && second > 0x8F) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t n = validSequence(text, i)) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        appendUtf8(out, kReplacement);
        // A broken sequence is replaced once, not once per byte: skip the continuation bytes that follow its lead.
        ++i;
        // The bytes E3 81 41 become one replacement followed by "A".
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && !validSequence(text, i)) {
            ++i;
        }
    }
    return out;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Leads from 0xF0 up start code points above U+FFFF, which take a surrogate pair in
        // UTF-16: U+1F600 counts 2, U+3042 counts 1.
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Gives the byte where code point `index` starts: in "a", U+3042, "b", index 2 is at byte 4. An
// index at or past the count gives the size of the text, so `firstCodePoints` then returns all of
// it.
std::size_t codePointOffset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == index) return i;
    }
    return text.size();
}

// The result points into the bytes of `text` and is valid only as long as they are.
std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    return text.substr(0, codePointOffset(text, count));
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+3042 splits into 3, 1 and 2, giving E3 81 82.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bytes past the end read as 0, and `length` is what the lead announces, even if the text ends
// sooner. `offset` has to be at a lead byte.
char32_t decodeUtf8(std::string_view text, std::size_t offset, std::size_t* length) {
    auto byte = [&](std::size_t i) -> char32_t {
        return offset + i < text.size() ? static_cast<unsigned char>(text[offset + i]) : 0;
    };
    char32_t lead = byte(0);
    std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (byte(i) & 0x3F);
    if (length) *length = n;
    return c;
}

}  // namespace engine
