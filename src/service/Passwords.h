#pragma once

#include <future>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

namespace service {

// Backup passwords are kept only as Argon2id hashes. Each hash takes tens of megabytes for a moment, so only a few
// are worked out at once.
class Passwords {
public:
    // The decoy that `verifyNothing` checks against is worked out on a thread of its own, so that the service starts
    // without waiting for a hash.
    Passwords();

    // The hash to store; nothing when the memory for it cannot be had.
    std::optional<std::string> hash(std::string_view password);
    bool verify(const std::string& stored, std::string_view password);
    // Takes as long as a real check, so that an unknown account answers as slowly as a wrong password.
    void verifyNothing(std::string_view password);

private:
    std::counting_semaphore<2> _slots{2};
    std::shared_future<std::string> _decoy;  // empty when it could not be made
};

}  // namespace service
