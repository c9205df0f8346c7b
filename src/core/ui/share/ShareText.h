#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/ServiceHosts.h"

// The texts offered for sharing a daily or tomorrow reading, by result level. Each is stored as lines joined by
// "<br>", with "~~name~~" where the nickname goes and "~~char~~" where the partner's name goes.
class ShareText {
public:
    // The last line of most texts names the site's host.
    explicit ShareText(std::string_view siteHost = ServiceHosts::active.site);

    // Element L-1 holds the texts for level L: four for level 1, five for the others.
    std::array<std::vector<std::string>, 5> todayComment;
    std::array<std::vector<std::string>, 5> tomorrowComment;

    // The text as it is shared: "<br>" becomes a line feed and the two placeholders take the names. Only the
    // template's own placeholders are replaced, so a nickname that holds one is shown as it was typed.
    static std::string Fill(std::string_view text, std::string_view nickname, std::string_view partner);
};
