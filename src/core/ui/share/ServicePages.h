#pragma once

#include <string>
#include <string_view>

// The service site's pages that the app shows. The account goes into the address percent-encoded, so whatever it
// holds stays one query value.
namespace ServicePages {

// The top page, the link that goes with a shared reading.
std::string TopPage();
// The settings page of the in-app view, for that backup account.
std::string SettingsPage(std::string_view account);
// The news page of the in-app view.
std::string NewsPage();
// The news page for the system browser, for that backup account.
std::string NewsBrowserPage(std::string_view account);

// Opens the news page in the system's browser, with no shell between; false when it could not.
bool OpenNewsInBrowser(std::string_view account);

}  // namespace ServicePages
