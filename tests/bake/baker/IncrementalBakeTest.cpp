/*
 * Checks that a bake redoes just what its sources call for. The tests bake the same sample
 * content, change it, bake again and compare three things: the labels of what was made, the
 * bundles' contents and the stamp that identifies the whole output. Together they cover an
 * untouched second run, an edited part, removed sources and faulty files. The steps within a test
 * build on each other, since the output of one bake is the starting point of the next.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "bake/baker/BakeFixture.h"

namespace baketest {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The table lists the bundle's sprites with their sizes, slices and layers. A bundle without one
// gives a null value.
Json spriteTable(const engine::Bundle& bundle) {
    auto text = bundle.read("_sprites.json");
    return text ? Json::parse(*text) : Json();
}

// Points into the table, which must therefore outlive the result; null when no sprite has the
// name.
const Json* sprite(const Json& table, const std::string& name) {
    for (const Json& s : table["sprites"])
        if (s["name"] == name) return &s;
    return nullptr;
}

TEST_F(BakeTest, MakesEveryRuleOnceAndASecondRunDoesNothing) {
    writePictures();
    Run first = bake();
    ASSERT_EQ(first.code, 0) << first.errors;
    // Part names carry the size they are drawn at, so smile.svg, used at two sizes, is made twice.
    // The layered sprites share one line that counts them.
    EXPECT_EQ(first.made, (std::vector<std::string>{
                              "Pictures/_parts/art~parts~face@50x50.webp",
                              "Pictures/_parts/art~parts~smile@100x200.webp",
                              "Pictures/_parts/art~parts~smile@50x50.webp",
                              "Pictures/badge.webp",
                              "Pictures/portrait (2 sprites)",
                              "Pictures/star.webp",
                              "items/spoon.webp",
                              "resources/Json/Cat.json",
                              "resources/Json/Names.json",
                          }));

    auto pictures = bundle("pictures");
    ASSERT_TRUE(pictures);
    Json table = spriteTable(*pictures);
    // Drawn at the size the table gives, or at the drawing's own.
    const Json* badge = sprite(table, "badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ((*badge)["width"], 64);
    EXPECT_EQ((*badge)["slice"], Json::array({4, 4, 4, 4}));
    EXPECT_EQ((*badge)["layers"][0]["file"], "badge.webp");
    const Json* star = sprite(table, "star");
    ASSERT_TRUE(star);
    EXPECT_EQ((*star)["width"], 20);
    EXPECT_EQ((*star)["height"], 10);
    // A layered sprite names its parts, which lie in the same bundle.
    const Json* happy = sprite(table, "portrait_happy_1");
    ASSERT_TRUE(happy);
    EXPECT_EQ((*happy)["height"], 200);
    ASSERT_EQ((*happy)["layers"].size(), 2u);
    // Layer 0 is the smile over the full 100x200, layer 1 the smile at 50x50 placed at [10, 20],
    // hence the x of 10.
    EXPECT_EQ((*happy)["layers"][1]["file"], "_parts/art~parts~smile@50x50.webp");
    EXPECT_EQ((*happy)["layers"][1]["x"], 10);
    for (const Json& layer : (*happy)["layers"]) EXPECT_TRUE(pictures->contains(layer["file"].get<std::string>()));
    // The face with the empty name leaves nothing between "portrait_" and "1".
    EXPECT_TRUE(sprite(table, "portrait_1"));

    // Every named bundle exists, even without contents; served files and resources lie as they are.
    auto empty = bundle("empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->names(), std::vector<std::string>{"_sprites.json"});
    EXPECT_FALSE(read("items/spoon.webp").empty());
    EXPECT_EQ(Json::parse(read("resources/Json/Cat.json")), Json::parse(R"({"talk":[{"line":"にゃ","wait":1.5}]})"));
    EXPECT_EQ(read("resources/Json/Names.json"), R"({"names":["a"]})");
    std::string stamped = stamp();
    EXPECT_FALSE(stamped.empty());

    // Taken before the second run, because an equal stamp alone would not show whether the bundle
    // had been written again with the same bytes.
    auto written = fs::last_write_time(out / "Android" / "pictures");
    Run second = bake();
    ASSERT_EQ(second.code, 0) << second.errors;
    EXPECT_TRUE(second.made.empty());
    EXPECT_EQ(fs::last_write_time(out / "Android" / "pictures"), written);
    EXPECT_EQ(stamp(), stamped);
}

// face.svg reaches the badge through an image reference and the portrait as a layer, so those are
// remade along with the part itself. The star and both sizes of the smile do not depend on it and
// must stay off the list.
TEST_F(BakeTest, AChangedPartRemakesOnlyThePicturesThatUseIt) {
    writePictures();
    ASSERT_EQ(bake().code, 0);
    std::string before = stamp();
    // Holds the old bytes, since the next bake replaces the bundle file.
    auto oldBadge = bundle("pictures")->read("badge.webp");

    write(
        "art/parts/face.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><circle cx="16" cy="16" r="9" fill="#0ff"/></svg>)");
    Run run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.made, (std::vector<std::string>{"Pictures/_parts/art~parts~face@50x50.webp", "Pictures/badge.webp",
                                                  "Pictures/portrait (2 sprites)"}));
    EXPECT_NE(bundle("pictures")->read("badge.webp"), oldBadge);
    EXPECT_NE(stamp(), before);
}

// Removing sources gives the bake nothing to make, yet its output must shrink: bundle entries,
// served files and resources go when their source goes.
TEST_F(BakeTest, ARemovedSourceDisappearsFromWhatWasBaked) {
    writePictures();
    ASSERT_EQ(bake().code, 0);
    remove("art/star.svg");
    remove("items/spoon.svg");
    remove("resources/Json/Cat.toml");
    remove("data/Names.json");
    remove("art/portrait.layers.toml");
    Run run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_TRUE(run.made.empty());

    auto pictures = bundle("pictures");
    ASSERT_TRUE(pictures);
    // With the portrait gone no sprite uses the pictures under _parts, so they leave the bundle
    // too, although face.svg and smile.svg are still in the content folder.
    EXPECT_EQ(pictures->names(), (std::vector<std::string>{"badge.webp", "_sprites.json"}));
    Json table = spriteTable(*pictures);
    EXPECT_EQ(table["sprites"].size(), 1u);
    EXPECT_FALSE(fs::exists(out / "items" / "spoon.webp"));
    // Cat.toml and Names.json were the folder's two sources; once both are gone the empty folder
    // is not left behind.
    EXPECT_FALSE(fs::exists(out / "resources" / "Json"));

    // And it comes back when its source does.
    write("art/star.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)");
    run = bake();
    // The badge made earlier is still good, so the star is the one thing made.
    EXPECT_EQ(run.made, std::vector<std::string>{"Pictures/star.webp"});
    EXPECT_TRUE(bundle("pictures")->contains("star"));
}

// Puts one faulty file at a time into content that baked before. Each must fail the bake with a
// message that names it, and leave the stamp and the bundles of the last good bake in place.
TEST_F(BakeTest, FaultsNameTheirFileFailTheBakeAndKeepWhatWasMade) {
    struct Case {
        const char* file;
        const char* text;
        const char* told;  // part of the message
    };
    const Case cases[] = {
        {"art/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect", "art/broken.svg"},
        {"art/nosize.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", "art/nosize.svg: has no size"},
        {"art/lost.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><image href='gone.svg'/></svg>",
         "art/lost.svg: 'gone.svg' does not exist"},
        {"resources/bad.toml", "a = \n", "resources/bad.toml:1:"},
        {"art/bad.layers.toml", "size = [10, 10]\n[[sprite]]\nname = \"x\"\nlayers = [\"parts/none.svg\"]\n",
         "art/bad.layers.toml:4:"},
        {"art/notes.xyz", "?", "art/notes.xyz: no rule"},
        {"stray/a.svg", "<svg/>", "stray/a.svg: no bundle"},
        {"cast/03.toml", "[TopMenuTalkText]\nvoice1 = \"v_03_1\"\n", "cast/03.toml:2:"},
        {"cast/3.toml", "", "cast/3.toml: cast files are named"},
    };
    writePictures();
    // The cast needs an Audio bundle for its voices.
    std::string map = "[[bundle]]\nname = \"Audio\"\nsources = []\n";
    {
        // The inner block closes the file before write replaces it. The fixture's own table
        // follows the Audio entry unchanged.
        std::ifstream in(content / "bundles.toml");
        std::ostringstream text;
        text << in.rdbuf();
        map += text.str();
    }
    write("bundles.toml", map);
    // A good bake first, so that there is a stamp and a bundle for the faults to leave alone.
    ASSERT_EQ(bake().code, 0);
    std::string stamped = stamp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.text);
        Run run = bake();
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.errors.find(c.told), std::string::npos) << run.errors;
        // Nothing half made reaches the app.
        EXPECT_EQ(stamp(), stamped);
        EXPECT_TRUE(bundle("pictures")->contains("badge"));
        // Takes the fault away before the next one comes, so that a message cannot stem from an
        // earlier case.
        remove(c.file);
    }
    // The content is now what it was before the first fault, so the bake must succeed again and
    // end at the same stamp.
    Run healed = bake();
    EXPECT_EQ(healed.code, 0) << healed.errors;
    EXPECT_EQ(stamp(), stamped);
}

}  // namespace
}  // namespace baketest
