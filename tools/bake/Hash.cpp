/*
 * Computes 16-byte digests with libsodium's generic hash, fed piece by piece and written out as
 * hexadecimal text.
 */
#include "bake/Hash.h"

#include <sodium.h>

#include <array>
#include <fstream>

namespace bake {

// The header reserves raw bytes for the state, so it does not need sodium.h; the build stops here
// if they are too few.
static_assert(sizeof(crypto_generichash_state) <= 384);

Hasher::Hasher() {
    if (sodium_init() < 0) std::abort();
    crypto_generichash_init(reinterpret_cast<crypto_generichash_state*>(_state), nullptr, 0, 16);
}

Hasher& Hasher::add(std::string_view bytes) {
    crypto_generichash_update(reinterpret_cast<crypto_generichash_state*>(_state),
                              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return *this;
}

// The length goes first: "ab", "c" feeds "2:ab1:c", while "a", "bc" feeds "1:a2:bc".
Hasher& Hasher::field(std::string_view bytes) {
    std::string length = std::to_string(bytes.size()) + ":";
    return add(length).add(bytes);
}

// Finishes the state, so call it once and add nothing afterwards.
std::string Hasher::hex() {
    std::array<unsigned char, 16> digest;
    crypto_generichash_final(reinterpret_cast<crypto_generichash_state*>(_state), digest.data(), digest.size());
    // One character more than the 32 digits, for the terminating zero that sodium_bin2hex writes
    // and pop_back removes.
    std::string text(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
    text.pop_back();
    return text;
}

std::string hashText(std::string_view bytes) {
    return Hasher().add(bytes).hex();
}

std::string hashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    Hasher hasher;
    std::array<char, 1 << 16> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually falls short and fails the stream, yet gcount still tells how many
        // bytes arrived.
        hasher.add({buffer.data(), static_cast<std::size_t>(in.gcount())});
    }
    return hasher.hex();
}

}  // namespace bake
