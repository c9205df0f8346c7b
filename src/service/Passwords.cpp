#include "service/Passwords.h"

#include <sodium.h>

#include <array>

#include <fmt/format.h>

namespace service {
namespace {

constexpr auto kOpsLimit = Passwords::kPasses;
constexpr auto kMemLimit = Passwords::kMemoryBytes;
static_assert(kOpsLimit >= crypto_pwhash_OPSLIMIT_MIN && kMemLimit >= crypto_pwhash_MEMLIMIT_MIN);
// What a stored hash holds: its salt and a digest of this length.
constexpr std::size_t kDigestBytes = 32;

// Holds one of the slots for a hash.
class Slot {
public:
    explicit Slot(std::counting_semaphore<2>& slots) : _slots(slots) { _slots.acquire(); }
    ~Slot() { _slots.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::counting_semaphore<2>& _slots;
};

template <std::size_t N>
std::string randomBase64() {
    std::array<unsigned char, N> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, sodium_base64_ENCODED_LEN(N, sodium_base64_VARIANT_ORIGINAL_NO_PADDING)> text;
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    return text.data();
}

}  // namespace

std::string Passwords::makeDecoy() {
    std::string decoy = fmt::format("$argon2id$v=19$m={},t={},p=1${}${}", kMemLimit / 1024, kOpsLimit,
                                    randomBase64<crypto_pwhash_SALTBYTES>(), randomBase64<kDigestBytes>());
    // The library answers 0 only for a hash it reads and would store with these same parameters.
    if (crypto_pwhash_str_needs_rehash(decoy.c_str(), kOpsLimit, kMemLimit) != 0) return {};
    return decoy;
}

const std::string& Passwords::decoy() {
    std::call_once(_decoyMade, [this] {
        _decoy = makeDecoy();
        // Should the library ever write its hashes in another form, a real hash of a random text stands in.
        if (_decoy.empty()) _decoy = hash(randomBase64<kDigestBytes>()).value_or(std::string());
    });
    return _decoy;
}

std::optional<std::string> Passwords::hash(std::string_view password) {
    char out[crypto_pwhash_STRBYTES];
    Slot slot(_slots);
    if (crypto_pwhash_str(out, password.data(), password.size(), kOpsLimit, kMemLimit) != 0) return std::nullopt;
    return std::string(out);
}

bool Passwords::verify(const std::string& stored, std::string_view password) {
    Slot slot(_slots);
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

void Passwords::verifyNothing(std::string_view password) {
    if (const std::string& stand = decoy(); !stand.empty()) verify(stand, password);
}

}  // namespace service
