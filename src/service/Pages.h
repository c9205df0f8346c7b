#pragma once

#include <string>
#include <string_view>

namespace service {

// The site's pages: the top page that shared readings link to, the news and the help page of the settings screen.
// Whole HTML documents in Japanese.
std::string topPage();
std::string newsPage();
// Shows the backup account it is given, or that none is known yet.
std::string helpPage(std::string_view account);
std::string missingPage();

// Text made safe to stand in HTML, inside elements and quoted attributes alike.
std::string escapeHtml(std::string_view text);

}  // namespace service
