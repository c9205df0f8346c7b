#pragma once

#include <string>
#include <string_view>

// Every byte but the unreserved ones (letters, digits and "-._~") as %XX, so that a text typed by the user cannot
// change the shape of the address it goes into.
std::string percentEncode(std::string_view text);
