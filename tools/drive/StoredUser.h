#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

// A registered user as the two stored records hold one: registered and past the terms, with a partner, points,
// hearts, tickets and today's watched ticket advertisements, and today's login bonus had. Unless `fresh`, every opening
// has been shown and the guide cat has spoken everywhere.
struct StoredUser {
    int points = 3000;
    int hearts = 6;
    int partner = 0;
    int tickets = 0;
    int adviews = 0;  // ticket advertisements already watched today
    bool fresh = false;

    // From the words "points=N", "hearts=N", "partner=N", "tickets=N", "adviews=N" and "fresh"; an error text, empty
    // for success.
    std::string parse(const std::vector<std::string>& args);

    struct Texts {
        std::string charData;
        std::string appData;
    };
    // The texts of the stored records, "charData" from the content's character list; at the engine's local time.
    std::optional<Texts> records(const std::string& characterList) const;
};

}  // namespace drive
