#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// True for an address that may go to the system's browser: http or https with a host, written in printable ASCII
// without spaces (anything else must be percent-encoded).
bool isBrowserAddress(std::string_view url);

// Opens an http or https address in the system's browser, without a shell between. False for any other address, or
// when no browser could be started.
bool openInBrowser(const std::string& url);

// Replaces how an accepted address is opened, so that tests and scripted runs start no browser; an empty function
// restores the system's.
void setBrowserOpener(std::function<bool(const std::string&)> opener);

}  // namespace engine
