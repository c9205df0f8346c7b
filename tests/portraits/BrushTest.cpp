/*
 * Checks how a portrait drawing is built up, from single curves to SVG text. The first three tests
 * work on values they make themselves: path data is measured and offset, a curve becomes a tapered
 * outline, colour names are resolved. The drawing tests share a fixture whose draw() parses a TOML
 * text, hands its shared garment to the library and only then draws the items. Faults gather in
 * the fixture, so a test reads them after draw() returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "portraits/Band.h"
#include "portraits/Curve.h"
#include "portraits/Drawing.h"
#include "portraits/Palette.h"

namespace portraits {
namespace {

TEST(PortraitCurve, MeasuresAndOffsetsToTheLeftOfTravel) {
    Curve line = Curve::fromPath("M0 0L100 0");
    EXPECT_NEAR(line.length(), 100, 1e-6);
    Point middle = line.at(0.5, 10);
    EXPECT_NEAR(middle.x, 50, 1e-6);
    EXPECT_NEAR(middle.y, -10, 1e-6);  // above a curve drawn rightwards, y down

    // The same cubic given as points and as path data; H and V and a closing Z are followed too.
    Curve points = Curve::fromPoints({{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    Curve path = Curve::fromPath("M0 0C0 50 100 50 100 0");
    EXPECT_NEAR(points.length(), path.length(), 1e-6);
    // Halfway along this symmetric cubic, y is (0 + 3*50 + 3*50 + 0) / 8 = 37.5.
    EXPECT_NEAR(points.at(0.5).y, 37.5, 0.5);
    // Four sides of 10: the last is drawn by Z alone, so a Z that added no length would give 30.
    EXPECT_NEAR(Curve::fromPath("M0 0H10V10H0Z").length(), 40, 1e-6);
    EXPECT_TRUE(Curve::fromPath("").empty());
}

TEST(PortraitBand, TaperIsOneClosedOutlineThatComesToPoints) {
    Curve c = Curve::fromPath("M0 0L200 0");
    std::string d = taper(c, 20);
    EXPECT_EQ(d.front(), 'M');
    EXPECT_EQ(d.back(), 'Z');
    EXPECT_EQ(d.find('M', 1), std::string::npos);
    // Both ends are needle points on the curve, the middle is the full width.
    EXPECT_EQ(d.substr(0, 4), "M0 0");
    Curve outline = Curve::fromPath(d);
    // The outline runs 200 out and 200 back; the bulge adds a little, which the tolerance covers.
    EXPECT_NEAR(outline.length(), 400, 8);
}

TEST(PortraitPalette, ResolvesNamesAndBlends) {
    Palette p;
    p.set("ink", "#000000");
    p.set("coat", "#FF0000");
    // Shading is no plain blend towards black: #FF0000 becomes #8D0C19, which gains some green and
    // blue.
    p.set("coat-shade", "shade(coat, 0.5)");
    p.set("lining", "coat");
    p.set("glow", "light(coat, 0.5)");
    p.set("half", "mix(ink, #FFFFFF, 0.5)");
    // These two name each other; the lookup has to end with no colour instead of going round for
    // ever.
    p.set("loop", "other");
    p.set("other", "loop");
    struct Case {
        const char* name;
        std::optional<std::string> colour;
    } cases[] = {{"coat", "#FF0000"},       {"lining", "#FF0000"},  {"glow", "#FF8080"},      {"half", "#808080"},
                 {"coat-shade", "#8D0C19"}, {"loop", std::nullopt}, {"nothing", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(p.colour(c.name), c.colour) << c.name;

    Palette over;
    over.set("coat", "#00FF00");
    p.merge(over);
    EXPECT_EQ(p.colour("lining"), "#00FF00");  // later entries replace, and what refers to them follows
    EXPECT_NE(p.style().find(".s-coat{stroke:#00FF00}"), std::string::npos);
}

class PortraitDrawing : public ::testing::Test {
protected:
    std::string draw(std::string_view text) {
        document = toml::parse(text);
        // The library is handed a pointer into document, which is a member and so outlives this
        // call. A text without a shared array skips this step, but every text needs an items
        // array.
        if (const toml::array* shared = document["shared"].as_array()) library.add("shared", shared);
        DrawContext context{library, faults, "test.toml", {}};
        return drawItems(canvas, *document["items"].as_array(), context);
    }
    toml::table document;
    Library library;
    Faults faults;
    Canvas canvas;
};

TEST_F(PortraitDrawing, UsedGarmentsTakeTheUsersColours) {
    std::string svg = draw(R"(
        shared = [{ piece = "M0 0H10V10Z", fill = "coat", inside = [{ shape = "M0 0H5V5Z", fill = "coat-shade" }] }]
        items = [{ use = "shared", colours = { coat = "jacket", coat-shade = "jacket-dark", ink = "skin-line" } }]
    )");
    EXPECT_TRUE(faults.empty());
    EXPECT_NE(svg.find("class=\"jacket\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"jacket-dark\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"s-skin-line\""), std::string::npos);  // the edge line is renamed too
    EXPECT_EQ(svg.find("\"coat\""), std::string::npos);
    EXPECT_NE(canvas.definitions().find("<clipPath id=\"cut\">"), std::string::npos);
}

TEST_F(PortraitDrawing, FaultsNameTheLineAndDrawingGoesOn) {
    std::string svg = draw(R"(items = [
        { brush = "M0 0" },
        { use = "missing" },
        { taper = 5 },
        { shape = "M0 0H4V4Z", fill = "coat" },
    ])");
    ASSERT_EQ(faults.list.size(), 3u);
    EXPECT_NE(faults.list[0].find("test.toml:2:"), std::string::npos) << faults.list[0];
    EXPECT_NE(faults.list[1].find("'missing'"), std::string::npos);
    EXPECT_NE(svg.find("class=\"coat\""), std::string::npos);
}

TEST_F(PortraitDrawing, AGarmentThatUsesItselfStops) {
    draw(R"(
        shared = [{ use = "shared" }]
        items = [{ use = "shared" }]
    )");
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.list.back().find("uses itself"), std::string::npos);
}

}  // namespace
}  // namespace portraits
