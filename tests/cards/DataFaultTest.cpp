/*
 * Feeds small faulty card files to cards::drawCards and checks the faults it reports. The fixture
 * gives each test a folder of its own under the system's temporary directory; a test writes one
 * arcanum there, draws the folder and searches the fault texts. Such a folder lacks nearly all of
 * a deck, so faults about absent files always come along and have to be told apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cards/Deck.h"

namespace {

// A card folder holding one arcanum of the given text and nothing else.
class CardFolder : public ::testing::Test {
protected:
    // The folder is named after the running test, and whatever an earlier run left in it is
    // removed first.
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() /
                ("cards-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "arcana");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Each call overwrites the same file. The unnamed stream closes at the end of its statement,
    // so the text is on disk before drawCards reads it. Faults that don't name this file are
    // dropped.
    std::vector<std::string> faultsFor(const std::string& arcanum) {
        std::ofstream(_root / "arcana" / "05_test.toml") << arcanum;
        std::vector<std::string> mine;
        for (const std::string& f : cards::drawCards(_root).faults)
            if (f.find("05_test.toml") != std::string::npos) mine.push_back(f);
        return mine;
    }

    std::filesystem::path _root;
};

TEST_F(CardFolder, FaultsNameTheFileAndLineOfWhatIsWrong) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // a part of the one fault
    };
    const std::string head = "number = 5\nname = \"TEST\"\n";
    const Case cases[] = {
        {"two kinds", head + "near = [\n  { circle = [1, 2, 3], rect = [1, 2, 3, 4] },\n]\n",
         ":4: a shape has one kind"},
        {"no kind", head + "near = [\n  { fill = \"gold\" },\n]\n", ":4: a shape needs one of"},
        {"short list", head + "near = [\n  { circle = [1, 2] },\n]\n", ":4: \"circle\" is a list of 3 numbers"},
        {"misspelt key", head + "near = [\n  { circle = [1, 2, 3], fil = \"gold\" },\n]\n", "has no key \"fil\""},
        {"unknown paint", head + "near = [\n  { circle = [1, 2, 3], fill = \"mauve\" },\n]\n",
         "unknown paint \"mauve\""},
        {"unknown motif", head + "near = [\n  { motif = \"nothing\" },\n]\n", ":4: no motif is called \"nothing\""},
        {"arc in a taper", head + "near = [\n  { taper = \"M0 0A5 5 0 0 1 10 0\" },\n]\n",
         "cannot follow the command 'A'"},
        {"plane under a motif's header",
         head + "[motif.x]\nshapes = [{ circle = [0, 0, 1] }]\nnear = [{ motif = \"x\" }]\n",
         ":5: motif \"x\" has no key \"near\""},
        {"motif placing itself", head + "near = [{ motif = \"x\" }]\n[motif.x]\nshapes = [{ motif = \"x\" }]\n",
         "motif \"x\" places itself"},
        {"not TOML", head + "near = [\n", "05_test.toml:3: "},
        {"number out of range", "number = 22\nname = \"X\"\n", "its number (0 to 21)"},
    };
    for (const Case& c : cases) {
        auto faults = faultsFor(c.text);
        ASSERT_FALSE(faults.empty()) << c.what;
        // The first fault is compared; further ones from the same text are allowed.
        EXPECT_NE(faults.front().find(c.expected), std::string::npos) << c.what << ": " << faults.front();
    }
}

TEST_F(CardFolder, AMissingCardOrFileIsAFaultAndTheRestIsStillDrawn) {
    std::ofstream(_root / "arcana" / "05_test.toml") << "number = 5\nname = \"TEST\"\n";
    cards::Drawing drawing = cards::drawCards(_root);
    auto has = [&](const std::string& text) {
        for (const std::string& f : drawing.faults)
            if (f.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("no file holds card 4"));
    EXPECT_FALSE(has("no file holds card 5"));
    EXPECT_TRUE(has("tarot_back.toml"));
    EXPECT_TRUE(has("faces.toml"));
    ASSERT_FALSE(drawing.pictures.empty());
    // The lone card comes first in the list although the cards before it are absent.
    EXPECT_EQ(drawing.pictures.front().name, "card_05");
}

}  // namespace
