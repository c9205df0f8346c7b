#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace service {

inline constexpr int kCardCount = 22;
inline constexpr int kLevelCount = 5;
inline constexpr int kTopicCount = 10;

// One card in one position.
struct CardSide {
    int level = 0;  // 1 (worst) to 5 (best)
    std::string overall, love, key, mini, color;
};

struct TarotCard {
    std::string name, english;
    CardSide upright, reversed;

    const CardSide& side(bool isReversed) const { return isReversed ? reversed : upright; }
};

struct FortuneType {
    int id = 0;
    std::string zodiac;
    int start = 0, end = 0;  // month * 100 + day, both included; may wrap over the new year
    int tarot = 0;
    std::string item;
    int itemId = 0;
    std::string description;

    bool contains(int mmdd) const { return start <= end ? mmdd >= start && mmdd <= end : mmdd >= start || mmdd <= end; }
};

struct SpreadPlace {
    int x = 0, y = 0;
};

struct PremiumTopic {
    int number = 0;  // what the app asks for: 1 to 8, 11 and 12
    int layout = 0;  // the number of its file, 1 to 10
    std::string name;
    std::vector<SpreadPlace> spread;
    std::array<std::array<std::string, 4>, kLevelCount> texts;  // per level: situation, hidden factor, advice, outlook
};

struct LuckyItem {
    std::string name, picture;
};

// The topics in the order of their files; the app has no topics 9 and 10.
inline constexpr std::array<int, kTopicCount> kTopicNumbers{1, 2, 3, 4, 5, 6, 7, 8, 11, 12};

// What the readings are made of, read once from the content folder. A part with anything missing or out of range is
// not usable, and the readings that need it answer that they cannot read.
class ReadingTexts {
public:
    enum class Part { Cards, Types, Topics, Items };

    static ReadingTexts load(const std::filesystem::path& folder);

    bool usable(std::initializer_list<Part> parts) const;
    const std::vector<std::string>& problems() const { return _problems; }

    // Card numbers 1 to 22.
    const TarotCard& card(int number) const { return _cards.at(static_cast<std::size_t>(number - 1)); }
    const FortuneType* typeOfBirthday(int mmdd) const;
    const FortuneType* type(int id) const;
    int typeCount() const { return static_cast<int>(_types.size()); }
    const PremiumTopic* topic(int number) const;
    const std::vector<LuckyItem>& luckyItems() const { return _items; }

private:
    void loadCards(const std::filesystem::path& folder);
    void loadTypes(const std::filesystem::path& folder);
    void loadTopics(const std::filesystem::path& folder);
    void loadItems(const std::filesystem::path& folder);

    std::array<TarotCard, kCardCount> _cards;
    std::vector<FortuneType> _types;
    std::vector<PremiumTopic> _topics;
    std::vector<LuckyItem> _items;
    std::vector<std::string> _problems;
    std::array<bool, 4> _broken{};
};

}  // namespace service
