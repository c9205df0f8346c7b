#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

namespace service {

// Backup passwords are kept only as Argon2id hashes. Each hash takes tens of megabytes for a moment, so only a few
// are worked out at once.
class Passwords {
public:
    // What new hashes are worked out with: 19 MiB and two passes, the least commonly advised for Argon2id. The
    // service runs inside the app on a phone, where twice 64 MiB for a moment would be a large part of what the
    // app may take. A stored hash carries its own parameters and is checked with them.
    static constexpr unsigned long long kPasses = 2;
    static constexpr std::size_t kMemoryBytes = std::size_t{19} << 20;

    // The hash to store; nothing when the memory for it cannot be had.
    std::optional<std::string> hash(std::string_view password);
    bool verify(const std::string& stored, std::string_view password);
    // Takes as long as a real check, so that an unknown account answers as slowly as a wrong password.
    void verifyNothing(std::string_view password);

    // A stored hash that no password is behind: the parameters `hash` stores with, around a random salt and a
    // random digest. Checking against it costs what checking a real hash costs, and nothing ever matches it. Empty
    // when the text could not be given the form that the hash library reads.
    static std::string makeDecoy();

private:
    const std::string& decoy();

    std::counting_semaphore<2> _slots{2};
    std::once_flag _decoyMade;
    std::string _decoy;  // empty when it could not be made
};

}  // namespace service
