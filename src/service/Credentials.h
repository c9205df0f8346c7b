#pragma once

#include <string>
#include <string_view>

namespace service {

// Random names and secrets for the anonymous users. Call after the library of secrets has been set up.

// `bytes` random bytes as URL-safe base64 without padding: letters, digits, '-' and '_'.
std::string randomName(std::size_t bytes);
// What the database keeps of a token: it finds the user, and the token cannot be had back from it.
std::string tokenDigest(std::string_view token);
// A backup account to be read off one screen and typed on another: "XXXX-XXXX-XXXX" of letters and digits that do
// not look alike.
std::string newAccountCode();
// The account as typed, compared without case, spaces or dashes; empty when nothing is left.
std::string accountKey(std::string_view typed);

}  // namespace service
