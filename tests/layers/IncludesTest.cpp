#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The floors, lowest first. A source includes only its own floor and those below it; the service stands apart and
// only the app and the tools reach it.
constexpr std::array<std::string_view, 11> kFloors{"engine",   "service",   "core",   "home", "characters", "readings",
                                                   "cardgame", "cardgames", "scenes", "app",  "tools"};
// The floors that keep to the standard library and the engine, so that the app stays portable.
constexpr std::array<std::string_view, 7> kPortable{"core",     "home",      "characters", "readings",
                                                    "cardgame", "cardgames", "scenes"};

std::optional<std::size_t> rank(std::string_view floor) {
    auto found = std::find(kFloors.begin(), kFloors.end(), floor);
    if (found == kFloors.end()) return std::nullopt;
    return found - kFloors.begin();
}

std::string_view firstPart(std::string_view path) {
    return path.substr(0, path.find('/'));
}

// The floor a source belongs to, from its path below the top of the tree.
std::optional<std::string_view> floorOf(std::string_view source) {
    if (firstPart(source) == "tools") return "tools";
    if (firstPart(source) != "src") return std::nullopt;
    std::string_view rest = source.substr(4);
    if (rest.find('/') == std::string_view::npos) return std::nullopt;
    return rank(firstPart(rest)) ? std::optional(firstPart(rest)) : std::nullopt;
}

// Why a source may not include a header, or nothing where it may. Quoted names are looked up below src/ and tools/
// by their first folder; angle-bracket names are the standard library's or a package's.
std::string fault(std::string_view source, std::string_view header, bool angled, const fs::path& tools = {}) {
    auto floor = floorOf(source);
    if (!floor) return {};
    if (angled) {
        bool portable = std::find(kPortable.begin(), kPortable.end(), *floor) != kPortable.end();
        // A standard header has neither an ending nor a folder; fmt stands in for <format>, and the runtime's own
        // header names types in messages.
        bool standard =
            header.find_first_of("./") == std::string_view::npos || header.starts_with("fmt/") || header == "cxxabi.h";
        return portable && !standard ? std::string(*floor) + " uses a package header" : std::string();
    }
    if (header.find('/') == std::string_view::npos) return {};
    std::string_view target = firstPart(header);
    if (!rank(target) || target == "tools") {
        if (tools.empty() || !fs::is_directory(tools / target) || *floor == "tools") return {};
        target = "tools";
    }
    if (*floor == target) return {};
    if (target == "service" && *floor != "app" && *floor != "tools")
        return std::string(*floor) + " reaches the service";
    if (*floor == "service") return "the service reaches " + std::string(target);
    if (*rank(target) > *rank(*floor)) return std::string(*floor) + " reaches up to " + std::string(target);
    return {};
}

TEST(IncludesTest, TheRuleTellsDownFromUp) {
    struct Case {
        std::string_view source, header;
        bool angled, fault;
    };
    constexpr std::array kCases{
        Case{"src/scenes/Kit.cpp", "core/ui/DialogMain.h", false, false},
        Case{"src/core/ui/DialogMain.cpp", "scenes/Kit.h", false, true},
        Case{"src/cardgame/GameTypes.cpp", "cardgames/poker/PockerGame.h", false, true},
        Case{"src/cardgames/poker/PockerGame.cpp", "cardgame/GameTypes.h", false, false},
        Case{"src/home/hub/TopMenuMain.cpp", "home/hub/HubStatus.h", false, false},
        Case{"src/app/AppHost.cpp", "service/Server.h", false, false},
        Case{"src/core/net/WebApi.cpp", "service/Server.h", false, true},
        Case{"src/service/Server.cpp", "engine/base/Log.h", false, true},
        Case{"src/engine/base/Log.cpp", "core/state/AppData.h", false, true},
        Case{"tools/drive/Script.cpp", "scenes/Scenes.h", false, false},
        Case{"src/readings/daily/FortuneMain.cpp", "Local.h", false, false},
        Case{"src/core/state/AppData.cpp", "vector", true, false},
        Case{"src/core/state/AppData.cpp", "fmt/format.h", true, false},
        Case{"src/scenes/Kit.cpp", "SDL.h", true, true},
        Case{"src/home/hub/HubStatus.cpp", "nlohmann/json.hpp", true, true},
        Case{"src/engine/gfx/Painter.cpp", "cairo.h", true, false},
        Case{"src/app/main.cpp", "CLI/CLI.hpp", true, false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(!fault(c.source, c.header, c.angled).empty(), c.fault) << c.source << " includes " << c.header;
}

// A header of the tools' folders included from the app's floors points up as well.
TEST(IncludesTest, TheToolsAreTheTopFloor) {
    fs::path tools = fs::path(MIRANOWA_SOURCE_DIR) / "tools";
    EXPECT_FALSE(fault("src/scenes/Scenes.cpp", "drive/Script.h", false, tools).empty());
    EXPECT_TRUE(fault("tools/bench/main.cpp", "drive/Script.h", false, tools).empty());
}

TEST(IncludesTest, EveryIncludeOfTheTreePointsDown) {
    const fs::path top = MIRANOWA_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    int sources = 0;
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
            std::string ending = entry.path().extension().string();
            if (!entry.is_regular_file() || (ending != ".h" && ending != ".cpp")) continue;
            std::string source = entry.path().lexically_relative(top).generic_string();
            ++sources;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                std::string why = fault(source, match[2].str(), match[1] == "<", top / "tools");
                if (!why.empty())
                    faults.push_back(source + ":" + std::to_string(number) + ": " + match[2].str() + " (" + why + ")");
            }
        }
    }
    EXPECT_GT(sources, 100);
    std::string list;
    for (const auto& f : faults) list += f + "\n";
    EXPECT_TRUE(faults.empty()) << list;
}

}  // namespace
