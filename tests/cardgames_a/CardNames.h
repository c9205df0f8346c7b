#pragma once

#include <string_view>
#include <vector>

// Cards written as in a hand record: "5H", "10S", "QD", "AC"; "JK" and "JK2" for the jokers.
inline int card(std::string_view name) {
    if (name == "JK") return 52;
    if (name == "JK2") return 53;
    const char suit = name.back();
    const std::string_view rank = name.substr(0, name.size() - 1);
    constexpr std::string_view kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    int r = 0;
    while (kRanks[r] != rank) ++r;
    const int s = suit == 'H' ? 0 : suit == 'D' ? 1 : suit == 'C' ? 2 : 3;
    return s * 13 + r;
}

inline std::vector<int> cards(std::initializer_list<std::string_view> names) {
    std::vector<int> out;
    for (auto name : names) out.push_back(card(name));
    return out;
}
