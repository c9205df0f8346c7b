/*
 * Makes the random names and account codes, and reduces tokens and typed accounts to the forms
 * they are looked up by. Nothing is kept between calls.
 */
#include "service/Credentials.h"

#include <sodium.h>

#include <cctype>
#include <vector>

namespace service {
namespace {

// Leaves out I, O, 0 and 1; 32 characters remain.
constexpr std::string_view kAccountLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

}  // namespace

std::string randomName(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    std::string text(sodium_base64_encoded_len(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), raw.data(), raw.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    sodium_memzero(raw.data(), raw.size());
    // The encoder's length includes a closing zero, which is cut here: 16 bytes give 22
    // characters.
    text.resize(text.find('\0'));
    return text;
}

std::string tokenDigest(std::string_view token) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    std::string hex(sizeof digest * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest, sizeof digest);
    hex.pop_back();
    return hex;
}

std::string newAccountCode() {
    std::string code;
    for (int i = 0; i < 12; ++i) {
        // Puts a dash before the fifth and ninth characters.
        if (i > 0 && i % 4 == 0) code += '-';
        code += kAccountLetters[randombytes_uniform(static_cast<std::uint32_t>(kAccountLetters.size()))];
    }
    return code;
}

// "abcd-ef 23" becomes "ABCDEF23"; other punctuation, as in "ab_c", empties the whole key.
std::string accountKey(std::string_view typed) {
    std::string key;
    for (char c : typed) {
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte))
            key += static_cast<char>(std::toupper(byte));
        else if (c != '-' && c != ' ')
            return {};  // not a typing slip: no account looks like that
    }
    return key;
}

}  // namespace service
