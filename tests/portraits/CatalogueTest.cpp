/*
 * Checks the real portrait art, read from PORTRAITS_FOLDER, against what the app asks for by name,
 * size and position. The fixture reads the folder afresh for each test, and most tests build a
 * Catalogue over the result, which offers sprites made of placed layers, the parts those layers
 * name, and the text of two layers files. The tests go from face positions through sprites and
 * small pictures to drawing every part, and end by comparing the layers files on disk with the
 * generated ones.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/state/CharUtil.h"
#include "portraits/Catalogue.h"
#include "portraits/Raster.h"

namespace portraits {
namespace {

class PortraitCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        atelier = Atelier::read(PORTRAITS_FOLDER, faults);
        // A fatal failure here keeps the test body from running, so the tests can dereference
        // atelier freely. The faults below are non-fatal: each is listed and the body still runs.
        ASSERT_TRUE(atelier);
        for (const std::string& fault : faults.list) ADD_FAILURE() << fault;
    }
    Faults faults;
    std::optional<Atelier> atelier;
};

// The art puts each face where the app expects it: the offsets must be the app's own.
TEST_F(PortraitCatalogue, PlacementIsTheAppsTableOfFaceOffsets) {
    CharUtilAsset::CharUtil util;
    const auto& costumes = atelier->costumeNames();
    ASSERT_EQ(costumes.size(), 7u);
    for (int type = 0; type < 7; ++type)
        for (int id = 0; id < kMen; ++id) {
            // The costume's place in costumeNames() is the app's type number, so reordering the
            // names breaks this match.
            auto offset = util.GetCharFaceOffset(id, type);
            Point face = atelier->faceInSprite(costumes[type], id);
            // The two axes take the offset with opposite signs: an offset of (10, 20) puts the
            // face at (690, 600).
            EXPECT_EQ(face.x, 700 - offset[0]) << costumes[type] << " " << id;
            EXPECT_EQ(face.y, 580 + offset[1]) << costumes[type] << " " << id;
        }
}

TEST_F(PortraitCatalogue, EveryManHasEveryFaceTalkingAndBlinking) {
    Catalogue catalogue(*atelier);
    const char* faces[] = {"", "happy_", "surprise_", "affection_", "shy_", "sad_", "pokerface_", "reverse_"};
    for (int id = 0; id < kMen; ++id) {
        ASSERT_NE(atelier->man(id), nullptr) << id;
        for (const std::string& costume : atelier->costumeNames()) {
            const Costume* c = atelier->costume(costume, id);
            if (!c) continue;  // a shared costume not drawn yet
            for (const char* face : faces)
                for (const char* suffix : {"", "_mouth", "_blink"}) {
                    // The id stands between face and suffix: for man 3 the costume's prefix is
                    // followed by, say, "happy_3_blink". Eight faces with three suffixes make 24
                    // sprites per costume.
                    std::string name = fmt::format("{}{}{}{}", c->prefix, face, id, suffix);
                    const Sprite* sprite = catalogue.sprite(name);
                    ASSERT_NE(sprite, nullptr) << name;
                    EXPECT_EQ(sprite->size.width, 1400);
                    EXPECT_EQ(sprite->size.height, 2560);
                    for (const Placed& layer : sprite->layers) {
                        // Layers refer to parts by name only, so a renamed part shows up here as a
                        // missing one.
                        EXPECT_NE(catalogue.part(layer.part), nullptr) << name << ": " << layer.part;
                        // Wholly inside the picture, on whole units.
                        EXPECT_GE(layer.at.x, 0) << name;
                        EXPECT_GE(layer.at.y, 0) << name;
                        EXPECT_LE(layer.at.x + layer.size.width, 1400) << name;
                        EXPECT_LE(layer.at.y + layer.size.height, 2560) << name;
                        EXPECT_EQ(layer.at.x, std::round(layer.at.x)) << name;
                    }
                }
        }
    }
}

TEST_F(PortraitCatalogue, EveryManHasHisSmallPicturesAtTheirSizes) {
    Catalogue catalogue(*atelier);
    struct Kind {
        std::string prefix;
        double width, height;
    } kinds[] = {{"CharacterSelectIcon_", 240, 240},
                 {"prof_char_icon_", 240, 240},
                 {"change_icon_", 160, 160},
                 {"iconB_", 200, 200},
                 {"game_main_", 720, 760},
                 {"game_main_reverse_", 720, 760},
                 {"game_sub_", 220, 220},
                 {"game_sub_reverse_", 220, 220},
                 {"SD_Char_", 480, 640},
                 {"SD_Char_happy_", 480, 640},
                 {"SD_Char_surprise_", 480, 640},
                 {"SD_Char_shy_", 480, 640},
                 {"SD_Char_sad_", 480, 640},
                 {"SD_Char_pokerface_", 480, 640}};
    for (int id = 0; id < kMen; ++id)
        for (const Kind& kind : kinds) {
            const Sprite* sprite = catalogue.sprite(kind.prefix + std::to_string(id));
            ASSERT_NE(sprite, nullptr) << kind.prefix << id;
            EXPECT_EQ(sprite->size.width, kind.width) << kind.prefix << id;
            EXPECT_EQ(sprite->size.height, kind.height) << kind.prefix << id;
        }
    EXPECT_EQ(catalogue.sprite("SD_Char_affection_0"), nullptr);  // the small figure has six faces, not eight
    // The small figures are named in their own bundle's layers file, the rest in the picture bundle's.
    EXPECT_NE(catalogue.smallLayersFile().find("\"SD_Char_happy_17\""), std::string::npos);
    // The two files must not overlap: a small figure listed in both would fail here.
    EXPECT_EQ(catalogue.layersFile().find("SD_Char_"), std::string::npos);
}

// Drawing every part is long, so the parts are shared out among several processes: each draws every kShares-th one.
constexpr int kShares = 16;

// The parameter is the number of the share, from 0 to kShares - 1.
class PortraitParts : public PortraitCatalogue, public ::testing::WithParamInterface<int> {};

TEST_P(PortraitParts, EveryPartDrawsWithoutFaultAndCanBeRead) {
    Catalogue catalogue(*atelier);
    const std::vector<Part>& parts = catalogue.parts();
    // With more parts than shares, no share is empty and passes without drawing anything.
    ASSERT_GT(parts.size(), static_cast<std::size_t>(kShares));
    // Share 3 draws parts 3, 19, 35 and so on; the sixteen shares together draw each part exactly
    // once.
    for (std::size_t index = GetParam(); index < parts.size(); index += kShares) {
        const Part& part = parts[index];
        // A list of its own for each part, so that a fault is reported under the name of the part
        // that caused it.
        Faults drawing;
        std::string svg = part.draw(drawing);
        for (const std::string& fault : drawing.list) ADD_FAILURE() << part.name << ": " << fault;
        // The 4 x 4 raster only shows that the SVG can be read and drawn; its pixels are not
        // looked at.
        Raster probe(4, 4, "");
        std::string error;
        EXPECT_TRUE(probe.drawSvg(svg, 0, 0, 4, 4, error)) << part.name << ": " << error;
        EXPECT_FALSE(part.sources.empty());
    }
}

// Range leaves out its end, giving 0 to 15. It has to use the same constant as the loop's step, or
// parts would be skipped or drawn twice.
INSTANTIATE_TEST_SUITE_P(Shares, PortraitParts, ::testing::Range(0, kShares));

TEST_F(PortraitCatalogue, TheLayersFileIsUpToDate) {
    Catalogue catalogue(*atelier);
    // Reads a whole file as text. One that cannot be opened gives an empty string, which then
    // fails the comparison.
    auto kept = [](const char* file) {
        std::ifstream in(std::string(PORTRAITS_FOLDER) + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_EQ(kept("/portraits.layers.toml"), catalogue.layersFile()) << "run build/portraits layers";
    EXPECT_EQ(kept("/sd/small.layers.toml"), catalogue.smallLayersFile()) << "run build/portraits layers";
}

}  // namespace
}  // namespace portraits
