/*
 * Gives a bake test a temporary content folder, runs the real bake over it and turns the outcome
 * into values that can be compared. A test writes or removes sources, calls bake, then looks at
 * the returned Run, at files under out or at an opened bundle. Both folders last as long as the
 * fixture, so a second bake in the same test meets the output of the first.
 */
#include "bake/baker/BakeFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "bake/Bake.h"

namespace baketest {

namespace fs = std::filesystem;

// The random number keeps test processes that run side by side apart. Just the content folder is
// made here; out is left to the bake.
BakeTest::BakeTest() {
    std::random_device random;
    folder = fs::temp_directory_path() / ("miranowa-bake-" + std::to_string(random()));
    content = folder / "content";
    out = folder / "out";
    fs::create_directories(content);
}

BakeTest::~BakeTest() {
    // With an error code remove_all reports trouble there instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void BakeTest::write(const std::string& name, const std::string& text) {
    fs::create_directories((content / name).parent_path());
    // Replaces a file of that name. The unnamed stream closes at the end of the statement, so the
    // text is on disk before the next bake reads it.
    std::ofstream(content / name, std::ios::binary) << text;
}

void BakeTest::remove(const std::string& name) {
    fs::remove(content / name);
}

std::string BakeTest::read(const std::string& outName) const {
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(out / outName, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

BakeTest::Run BakeTest::bake() {
    std::ostringstream progress, errors;
    bake::BakeOptions options{.content = content, .out = out, .jobs = 3};
    options.progress = &progress;
    options.errors = &errors;
    Run run;
    run.code = bake::bake(options);
    run.errors = errors.str();
    std::istringstream lines(progress.str());
    // Lines that start with '[' are the progress of single rules. The label is what follows "] ",
    // so "[...] Pictures/badge.webp" gives "Pictures/badge.webp".
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with('[')) run.made.push_back(line.substr(line.find("] ") + 2));
    // Several jobs can finish in a different order from run to run; sorted labels compare the
    // same.
    std::sort(run.made.begin(), run.made.end());
    return run;
}

// Bundle files have lower-case names: the bundle "Pictures" is opened as "pictures". A failed open
// is recorded as a test failure here, with its reason.
std::shared_ptr<const engine::Bundle> BakeTest::bundle(const std::string& name) const {
    auto result = engine::Bundle::open(out / "Android" / name, engine::Bundle::Check::Contents);
    EXPECT_FALSE(result.failed()) << name << ": " << result.error;
    return result.bundle;
}

void BakeTest::writePictures() {
    write("bundles.toml", R"(
[[bundle]]
name = "Pictures"
sources = ["art/**"]

[[bundle]]
name = "Empty"
sources = []

[[folder]]
name = "items"
sources = ["items/**"]

[[picture]]
names = ["badge"]
size = [64, 64]
slice = [4, 4, 4, 4]
)");
    write(
        "art/parts/face.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><circle cx="16" cy="16" r="15" fill="#f00"/></svg>)");
    write(
        "art/parts/smile.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="#0f0"/></svg>)");
    // It has a viewBox but no width or height, so its size comes from the [[picture]] entry above.
    // It draws face.svg, which makes that part a dependency of the badge.
    write("art/badge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
  <rect width="64" height="64" fill="#00f"/><image href="parts/face.svg" x="16" y="16" width="32" height="32"/></svg>)");
    write(
        "art/star.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#ff0"/></svg>)");
    // The two faces expand to portrait_1 and portrait_happy_1. Smile lies under both at 100x200
    // and on top of the happy one at 50x50, face on top of the other at 50x50: three parts in all.
    write("art/portrait.layers.toml", R"(
size = [100, 200]
[[sprite]]
name = "portrait_{face.name}1"
layers = ["parts/smile.svg", { part = "parts/{face.file}.svg", at = [10, 20], size = [50, 50] }]
each.face = [{ name = "", file = "face" }, { name = "happy_", file = "smile" }]
)");
    write(
        "items/spoon.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill="#888"/></svg>)");
    write("resources/Json/Cat.toml", "[[talk]]\nline = \"にゃ\"\nwait = 1.5\n");
    write("data/Names.json", R"({"names":["a"]})");
    // Lies among the art sources without being one; the bake must pass over it without a fault.
    write("art/README.md", "not a source");
}

}  // namespace baketest
