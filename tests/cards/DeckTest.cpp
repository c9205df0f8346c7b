#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "cards/Deck.h"
#include "cards/Raster.h"

namespace {

const cards::Drawing& shippedDrawing() {
    static const cards::Drawing drawing = cards::drawCards(CARDS_DATA_DIR);
    return drawing;
}

std::map<std::string, const cards::Picture*> byName(const cards::Drawing& drawing) {
    std::map<std::string, const cards::Picture*> out;
    for (const cards::Picture& p : drawing.pictures) {
        out[p.name] = &p;
        for (const std::string& a : p.aliases) out[a] = &p;
    }
    return out;
}

TEST(CardDeck, ShippedDataDrawsEveryPictureTheAppAsksForWithoutFaults) {
    const cards::Drawing& drawing = shippedDrawing();
    for (const std::string& f : drawing.faults) ADD_FAILURE() << f;
    auto pictures = byName(drawing);

    std::vector<std::pair<std::string, std::string>> wanted;  // name, bundle
    for (int n = 0; n < 22; ++n) {
        wanted.emplace_back(fmt::format("card_{:02}", n), "FortuneCard");
        wanted.emplace_back(fmt::format("Card_{:02}", n), "FortuneCard");
    }
    wanted.emplace_back("Card_back", "FortuneCard");
    for (int n = 0; n < 54; ++n) wanted.emplace_back(fmt::format("game_trump_card_{}", n), "CardGame");
    for (const char* game : {"memory", "blackjack", "pageone", "poker", "speed", "dull", "millionaire"})
        wanted.emplace_back(fmt::format("game_trump_card_{}_54", game), "CardGame");
    for (auto& [name, bundle] : wanted) {
        auto p = pictures.find(name);
        if (p == pictures.end()) {
            ADD_FAILURE() << "no picture " << name;
            continue;
        }
        EXPECT_EQ(p->second->bundle, bundle) << name;
        EXPECT_NE(p->second->svg.find("<svg"), std::string::npos) << name;
    }
    EXPECT_EQ(drawing.pictures.size(), 22u + 1u + 54u + 7u);

    // What the baker watches for changes: every file the drawing read.
    auto sources = cards::cardSources(CARDS_DATA_DIR);
    EXPECT_EQ(sources.size(), 1u + 22u + 1u + 3u);
    EXPECT_TRUE(std::is_sorted(sources.begin(), sources.end()));
}

// Every picture is read by the same SVG reader the baker uses, at its own size, and is not left blank.
TEST(CardDeck, EveryPictureRendersAndCoversItsCard) {
    for (const cards::Picture& p : shippedDrawing().pictures) {
        auto image = cards::rasterise(p.svg, int(p.width / 5), int(p.height / 5));
        ASSERT_TRUE(image) << p.name;
        // The middle of every card is painted, and its corners are cut round.
        const std::uint32_t middle = image->pixels[std::size_t(image->height / 2) * image->width + image->width / 2];
        EXPECT_EQ(middle >> 24, 0xFFu) << p.name;
        EXPECT_EQ(image->pixels[0] >> 24, 0u) << p.name;
    }
}

double meanDifferenceFromTurned(const cards::Image& image) {
    double sum = 0;
    std::size_t n = image.pixels.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t a = image.pixels[i], b = image.pixels[n - 1 - i];
        for (int shift = 0; shift < 32; shift += 8)
            sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    }
    return sum / double(n * 4);
}

// A back must not tell which way up a card lies: the back turned half round looks the same.
TEST(CardDeck, BacksReadTheSameBothWaysUp) {
    int backs = 0;
    for (const cards::Picture& p : shippedDrawing().pictures) {
        bool back = p.name == "Card_back" || p.name.ends_with("_54");
        if (!back) continue;
        ++backs;
        auto image = cards::rasterise(p.svg, int(p.width / 4), int(p.height / 4));
        ASSERT_TRUE(image) << p.name;
        EXPECT_LT(meanDifferenceFromTurned(*image), 1.0) << p.name;
    }
    EXPECT_EQ(backs, 8);
    // And the measure does tell: a face is not the same upside down.
    auto faces = byName(shippedDrawing());
    auto ace = cards::rasterise(faces.at("game_trump_card_12")->svg, 125, 175);
    ASSERT_TRUE(ace);
    EXPECT_GT(meanDifferenceFromTurned(*ace), 1.0);
}

}  // namespace
