/*
 * Checks baked content against what the text tables and screens name. The CastWalk suite starts
 * one engine, loads four asset bundles in a scene and shares both with its tests, which read the
 * baked JSON tables straight from disk. A recursive walk hands each string to a test together with
 * its key, and the key decides whether it is checked as words, a face or a voice. Missing assets
 * are gathered first and reported together. The jewel test at the end needs no engine and reads
 * the tarot source texts instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <nlohmann/json.hpp>

#include "core/content/AssetBundleUtil.h"
#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "core/state/TalkTable.h"
#include "engine/bundle/BundleCache.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "readings/result/LuckyJewel.h"
#include "scenes/Theme.h"

// Walks every text table of the content, as the screens read them, and finds what each line asks for: the picture
// of each face in every costume, the mouth that moves with it, the voice, and the videos the screens play. Every
// line has words, fits the speech balloon and has a glyph for each of its characters.
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using BundleUtil::AssetBundleUtil;

// Character ids run from 0 to 21 and double as row numbers in the talk tables.
constexpr int kCharacters = 22;
// The speech balloon of the screen that shows a table; the screens of the readings and rooms use a wide one.
engine::Vec2 balloonOf(const std::string& table) {
    static const std::map<std::string, engine::Vec2> kBalloons{
        {"TopMenuTalkText", {480, 262}},
        {"FortuneResultTalkText", {660, 250}},
    };
    // A table without an entry gets the wide balloon. The margins are totals for both sides, so
    // TopMenuTalkText leaves 480 - 90 = 390 by 262 - 70 = 192 for its words.
    auto found = kBalloons.find(table);
    engine::Vec2 balloon = found == kBalloons.end() ? engine::Vec2{860, 260} : found->second;
    // The kit's margins around the words.
    return balloon - engine::Vec2{90, 70};
}
// A line may shrink to fit its balloon, down to the smallest type the screens use.
constexpr float kSmallestType = 26;
// The card table's line balloon is smaller; those lines stay short.
constexpr std::size_t kCardTableLine = 48;

// Engine and bundles are static because opening them is slow; the tests look things up in them and
// must leave them as they were.
class CastWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::path baked = MIRANOWA_BAKED_DIR;
        // Without the stamp there is no bake to test, and the version set below is read from that
        // same file.
        ASSERT_TRUE(fs::exists(baked / "stamp")) << "nothing baked in " << baked;
        engine = new engine::Engine();
        // The client is made first because the bundle cache takes it as an argument.
        auto http = std::make_shared<engine::HttpClient>(*engine);
        engine->provide(http);
        engine->provide(
            std::make_shared<engine::BundleCache>(*engine, http, fs::path(::testing::TempDir()) / "cast-walk-cache"));
        // The bundle address is the local baked folder. Address, protocol and version are set
        // before the scene that loads the bundles is created.
        AppSetting::webBundleUrl = baked.string();
        AppSetting::webBundleProtocol = 0;
        AssetBundleUtil::SetBundleVersion(AssetBundleUtil::VersionOfStampFile(baked / "stamp"));
        // The builder runs when the scene is loaded and leaves the loader in the static util,
        // where the wait below and the tests find it. A test that looks into another bundle needs
        // that bundle's name added to this list.
        engine->scenes().define("Load", [](engine::Scene& scene) {
            util = &scene.root().addChild("AssetBundleManager").add<AssetBundleUtil>();
            util->assetBundleRootPathArray = {"CharacterData", "CharacterDataSd", "Audio", "Video"};
        });
        engine->scenes().load("Load");
        // Bundles open on the cache's own thread, in real time.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The limit is 60 seconds of real time, while the engine's clock moves by a thirtieth of a
        // second per pass. The short sleep leaves the loading thread time to work.
        while (!(util && util->GetComplete()) && std::chrono::steady_clock::now() < end) {
            engine->frame(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Tells a good load from three bad ones: no loader was made, the time ran out, or the
        // loader reports an error.
        ASSERT_TRUE(util && util->GetComplete() && !util->GetError());
    }
    // The loader belongs to the engine's scene, so its pointer is cleared along with the engine.
    static void TearDownTestSuite() {
        delete engine;
        engine = nullptr;
        util = nullptr;
    }

    // An unreadable file records a failure and gives a null value, in which contains() is false
    // and strings() finds nothing, so a caller can carry on with the other tables.
    static Json table(const std::string& name) {
        std::ifstream in(fs::path(MIRANOWA_BAKED_DIR) / "resources" / "Json" / (name + ".json"));
        EXPECT_TRUE(in) << name;
        return in ? Json::parse(in) : Json();
    }
    static std::vector<std::string> tables() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(MIRANOWA_BAKED_DIR) / "resources" / "Json"))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        // Directory order is unspecified; sorting keeps the order of failures the same between
        // runs.
        std::sort(names.begin(), names.end());
        return names;
    }

    static inline engine::Engine* engine = nullptr;
    static inline AssetBundleUtil* util = nullptr;
};

// Every string of a JSON value, with the key it stands under ("" in a list) and where it is.
void strings(const Json& value, const std::string& path, const std::string& key,
             const std::function<void(const std::string&, const std::string&, const std::string&)>& visit) {
    // Numbers, booleans and nulls are passed over without a visit.
    if (value.is_string()) {
        visit(path, key, value.get<std::string>());
    } else if (value.is_object()) {
        for (const auto& [k, v] : value.items()) strings(v, path + "." + k, k, visit);
    } else if (value.is_array()) {
        // List items get an empty key, so the name of the list itself is found in the path alone:
        // the first string of a list "a" in table T is visited with path "T.a[0]" and key "".
        for (std::size_t i = 0; i < value.size(); ++i) strings(value[i], fmt::format("{}[{}]", path, i), "", visit);
    }
}

bool startsWith(const std::string& text, std::string_view prefix) {
    // A text shorter than the prefix compares unequal, so no length check is needed.
    return text.compare(0, prefix.size(), prefix) == 0;
}
bool numbered(const std::string& key, std::string_view stem) {
    // The stem must be followed by digits and nothing else: with the stem "text", "text12" passes
    // while "text" and "textColor" do not. The size check matters because all_of is true for an
    // empty range.
    return startsWith(key, stem) && key.size() > stem.size() &&
           std::all_of(key.begin() + static_cast<long>(stem.size()), key.end(), ::isdigit);
}

// The characters that the app's fonts, with the fallbacks that text layout takes, can draw.
class Glyphs {
public:
    // Builds one character set per font family. Fontconfig needs both substitutions done on the
    // pattern before it sorts; the sort then gives the matching fonts in order of preference and
    // the union of the characters they cover.
    Glyphs() {
        FcInit();
        for (const char* family : {theme::font::serif, theme::font::tabs, "EB Garamond"}) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            FcCharSet* covered = nullptr;
            FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, &covered, &result);
            // The copy keeps a reference for this object, so the one returned by the sort can be
            // released below.
            if (covered) _sets.push_back(FcCharSetCopy(covered));
            if (fonts) FcFontSetDestroy(fonts);
            if (covered) FcCharSetDestroy(covered);
            FcPatternDestroy(pattern);
        }
    }
    // Gives back the references taken in the constructor.
    ~Glyphs() {
        for (auto* set : _sets) FcCharSetDestroy(set);
    }
    // The serif family is first in the constructor's list, so its set, fallback fonts included, is
    // at the front. With no set at all, each character counts as missing.
    bool serif(char32_t c) const { return !_sets.empty() && FcCharSetHasChar(_sets.front(), c); }

private:
    // Owned references, released once by the destructor; pass a Glyphs by reference, as checkWords
    // does, and don't copy it.
    std::vector<FcCharSet*> _sets;
};

// What a line of a table must be, wherever it stands: words, each with a glyph.
void checkWords(const Glyphs& glyphs, const std::string& where, const std::string& text) {
    std::string shown = ReplaceLineBreaks(text);
    // Spaces, line feeds and the ideographic space U+3000 don't count as words, so a line made of
    // these alone is empty.
    EXPECT_FALSE(shown.find_first_not_of(" \n\u3000") == std::string::npos) << where << " is empty";
    // The step is the byte length that decodeUtf8 reports, so a kana of three bytes moves the
    // position by 3 and is looked up once.
    for (std::size_t at = 0, length = 0; at < shown.size(); at += length) {
        char32_t c = engine::decodeUtf8(shown, at, &length);
        // Line breaks and tabs steer the layout and need no glyph.
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        EXPECT_TRUE(glyphs.serif(c)) << where << ": no glyph for U+" << fmt::format("{:04X}", static_cast<int>(c))
                                     << " in \"" << shown << "\"";
    }
}

TEST_F(CastWalk, EveryTalkTableHasARowForEachCharacterWithWordsThatFitTheBalloon) {
    Glyphs glyphs;
    engine::TextStyle speech = theme::textStyle(theme::look::speech);
    speech.lineSpacing = 1.2f;
    // Shrink lets the layout reduce the type until the words fit, so fittedSize() below tells how
    // small the line had to become.
    speech.overflow = engine::Overflow::Shrink;
    int lines = 0;
    for (const auto& name : tables()) {
        Json data = table(name);
        // Tables without "talkText" are left to the next test; the two conditions are opposites,
        // so a table is handled by one of them.
        if (!data.contains("talkText")) continue;
        SCOPED_TRACE(name);
        // A wrong number of rows ends the test here, because a row's number is its character.
        ASSERT_EQ(data["talkText"].size(), static_cast<std::size_t>(kCharacters));
        strings(data, name, "", [&](const std::string& where, const std::string& key, const std::string& text) {
            // Takes text1, text2 and so on; face and voice keys in the same rows hold names, not
            // words.
            if (!numbered(key, "text")) return;
            ++lines;
            checkWords(glyphs, where, text);
            engine::TextLayout layout(ReplaceLineBreaks(text), speech, balloonOf(name));
            EXPECT_GE(layout.fittedSize(), kSmallestType)
                << where << " is too long for its balloon: \"" << text << "\"";
        });
    }
    // A floor of 660 lines, so that the test cannot pass by finding hardly anything to check.
    EXPECT_GT(lines, 22 * 30);
}

TEST_F(CastWalk, EveryOtherTextHasWordsAndGlyphs) {
    Glyphs glyphs;
    const std::set<std::string> names{"message", "text", "value", "chrName", "talkList", "profileName", "comment", ""};
    int lines = 0;
    for (const auto& name : tables()) {
        Json data = table(name);
        if (data.contains("talkText")) continue;
        strings(data, name, "", [&](const std::string& where, const std::string& key, const std::string& text) {
            // Strings under these keys name pictures and sounds; they are not shown as words.
            if (startsWith(key, "face") || startsWith(key, "voice") || key == "faceId") return;
            ++lines;
            checkWords(glyphs, where, text);
            if (key == "message" && startsWith(name, "CardGameTalkData")) {
                // Counted in code points, since bytes would count a kana three times.
                EXPECT_LE(engine::codePointCount(ReplaceLineBreaks(text)), kCardTableLine) << where;
            }
        });
    }
    // Again a floor, 462 strings, against a walk that found next to nothing.
    EXPECT_GT(lines, 22 * 21);
}

// Each face a table names, in every costume of its character, with the mouth that moves with it.
TEST_F(CastWalk, EveryFaceAndVoiceThatATableNamesIsInTheContent) {
    std::map<int, std::set<std::string>> faces;  // by character
    std::set<std::string> voices;
    std::vector<std::string> unknown;
    // An empty file name is right for "通常" and means an unknown face for any other name. It is
    // stored in both cases, and the picture then looked for is the costume's name followed
    // directly by the character's id.
    auto face = [&](int character, const std::string& where, const std::string& named) {
        if (named != "通常" && AppSetting::GetFaceFileName(named).empty()) unknown.push_back(where + ": " + named);
        faces[character].insert(AppSetting::GetFaceFileName(named));
    };
    for (const auto& name : tables()) {
        Json data = table(name);
        if (data.contains("talkText")) {
            for (int id = 0; id < kCharacters; ++id)
                for (const auto& [key, value] : data["talkText"][id].items()) {
                    // In talk tables the row number says whose face it is, so the check covers
                    // that character's costumes and no one else's.
                    if (numbered(key, "face")) face(id, fmt::format("{}[{}].{}", name, id, key), value);
                    if (numbered(key, "voice")) voices.insert(value.get<std::string>());
                }
        }
        // Voices under "voicePath" may stand at any depth, hence the full walk. An empty path
        // means a line without a voice.
        strings(data, name, "", [&](const std::string&, const std::string& key, const std::string& text) {
            if (key == "voicePath" && !text.empty()) voices.insert(text);
        });
        // In these talks each line names its own speaker, so one talk can add faces to several
        // characters.
        if (data.contains("livingDatas"))
            for (const auto& talk : data["livingDatas"])
                for (const auto& line : talk["talks"]) face(line["chrId"].get<int>(), name, line["faceName"]);
    }
    // The voices that screens name by pattern: the choice, the two lines of the select overlay's profile, the hub's
    // partner button and the game partner's choice.
    for (int id = 0; id < kCharacters; ++id) {
        // Numbers are padded to two digits here but not in the two names below: character 3 gives
        // voice_chr03_04, top_menu_voice_3 and select_voice_3.
        for (int number : {4, 39, 40}) voices.insert(fmt::format("voice_chr{:02}_{:02}", id, number));
        voices.insert(fmt::format("top_menu_voice_{}", id));
        voices.insert(fmt::format("select_voice_{}", id));
    }
    EXPECT_TRUE(unknown.empty()) << "faces no picture is drawn for: " << fmt::format("{}", fmt::join(unknown, ", "));

    std::vector<std::string> missing;
    for (int id = 0; id < kCharacters; ++id) {
        // Each face is looked up in all costumes of its character, once as the picture and once
        // with "_mouth" added, so one new face in a table calls for two sprites per costume.
        for (int costume = 0; costume < Constants::ClothesCount; ++costume) {
            std::string dress = AppSetting::GetClothesName(id, costume, true);
            for (const auto& part : faces[id]) {
                std::string picture = dress + part + std::to_string(id);
                if (!util->GetBundleSprite("CharacterData", picture)) missing.push_back(picture);
                if (!util->GetBundleSprite("CharacterData", picture + "_mouth")) missing.push_back(picture + "_mouth");
            }
        }
        // The small figure has no costumes or faces: one sprite per character.
        if (!util->GetBundleSprite("CharacterDataSd", "SD_Char_" + std::to_string(id)))
            missing.push_back("SD_Char_" + std::to_string(id));
    }
    for (const auto& voice : voices)
        if (!util->GetBundleAudioClip("Audio", voice)) missing.push_back(voice);
    // More than 880 different voices. The loop above adds at most 22 * 5 = 110, so the tables must
    // supply the rest.
    EXPECT_GT(voices.size(), 22u * 40);
    // The message gives the full count but lists at most 20 names, to stay readable when a whole
    // bundle is absent.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, among them: "
                                 << fmt::format("{}",
                                                fmt::join(missing.begin(),
                                                          missing.begin() + std::min<long>(20, missing.size()), ", "));
}

TEST_F(CastWalk, EveryVideoTheScreensPlayIsThere) {
    std::vector<std::string> videos{"fortune_today", "fortune_tomorrow", "level_max",
                                    "lounge_open",   "start_intro",      "story_intro"};
    // Months run from 1 to 12 and spreads from 1 to 4, without padding, which with the six fixed
    // names makes 22 videos.
    for (int month = 1; month <= 12; ++month) videos.push_back(fmt::format("fortune_month_{}", month));
    for (int spread = 1; spread <= 4; ++spread) videos.push_back(fmt::format("supreme_{}", spread));
    // A missing video does not stop the loop, so one run names all that are absent.
    for (const auto& video : videos) EXPECT_TRUE(util->GetBundleVideoClip("Video", video)) << video;
}

}  // namespace

namespace {

// Each lucky colour that a reading can name shows its own jewel.
TEST(LuckyColours, EveryColourOfTheReadingsHasItsJewel) {
    // The whole line must match, starting with the key and ending at the closing quote; an
    // indented line or one with a trailing comment is skipped.
    const std::regex colourLine(R"~(^color = "(.*)"$)~");
    int colours = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MIRANOWA_SOURCE_DIR) / "content" / "text" / "tarot")) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_match(line, match, colourLine)) continue;
            ++colours;
            EXPECT_TRUE(LuckyColourRgb(match[1].str())) << entry.path().filename() << ": " << match[1];
        }
    }
    // Counts lines, not different colours, so a colour named twice counts twice. The exact number
    // also catches lines that stopped matching the pattern, and it has to change when readings are
    // added or removed.
    EXPECT_EQ(colours, 44);
}

}  // namespace
