#include "service/Passwords.h"

#include <sodium.h>

namespace service {
namespace {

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

}  // namespace

Passwords::Passwords()
    : _decoy(std::async(std::launch::async, [this] {
                 return hash("not a password anyone has").value_or(std::string());
             }).share()) {}

std::optional<std::string> Passwords::hash(std::string_view password) {
    char out[crypto_pwhash_STRBYTES];
    Slot slot(_slots);
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out);
}

bool Passwords::verify(const std::string& stored, std::string_view password) {
    Slot slot(_slots);
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

void Passwords::verifyNothing(std::string_view password) {
    if (const std::string& decoy = _decoy.get(); !decoy.empty()) verify(decoy, password);
}

}  // namespace service
