/*
 * Covers what the bake makes with a length in time: voices for the lines of the cast tables, music
 * from scores and videos from timelines. The results are decoded again, sound by the engine and
 * video by libavformat, and judged by length, channels or size. The cast tests also check the JSON
 * tables that come from the same files as the voices. The last test uses the score parser alone,
 * without a bake.
 */
#include <nlohmann/json.hpp>

extern "C" {
#include <libavformat/avformat.h>
}

#include <fstream>

#include "bake/Files.h"
#include "bake/Score.h"
#include "bake/Tables.h"
#include "bake/baker/BakeFixture.h"
#include "engine/audio/AudioClip.h"

namespace baketest {
namespace {

using Json = nlohmann::json;

// Null when the bundle has no such entry. The span only views the bytes as unsigned, and they stay
// alive until decode has returned.
engine::SharedAudioClip clipOf(const engine::Bundle& bundle, const std::string& name) {
    auto bytes = bundle.read(name);
    if (!bytes) return nullptr;
    return engine::AudioClip::decode(name,
                                     std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

// write is protected in BakeTest, so a free function cannot name it; the fixture passes a pointer
// to it, taken where access is allowed.
void writeAudioMap(BakeTest& test, void (BakeTest::*write)(const std::string&, const std::string&)) {
    (test.*write)("bundles.toml", R"(
[[bundle]]
name = "Audio"
sources = ["music/**"]

[[bundle]]
name = "Video"
sources = ["video/**"]

[[bundle]]
name = "Pictures"
sources = ["art/**"]
)");
}

// The base constructor has made the content folder by the time this one runs, so each test starts
// with the bundle table in place.
class MediaBakeTest : public BakeTest {
protected:
    MediaBakeTest() { writeAudioMap(*this, &MediaBakeTest::write); }
};

// Characters 0 and 2 have files and 1 has none, which shows that a row's place comes from the
// character's id and not from the count of files.
TEST_F(MediaBakeTest, CastTablesHaveARowForEachCharacterInIdOrderAndTheirLinesAreVoiced) {
    write("cast/00.toml", R"(
pitch = 110
[TopMenuTalkText]
text1 = "おはよう。"
face1 = "通常"
eye1 = true
voice1 = "top_00_1"
text2 = "今日はいい天気だね、散歩にでも行こうか？"
voice2 = "top_00_2"

[CharData]
id = 0
name = "ひとり"

[FortuneTalkText.Tomorrow]
text1 = "明日も来てね"
voice1 = ""
)");
    write("cast/02.toml", R"(
[TopMenuTalkText]
text1 = "やあ"
voice1 = "top_02_1"

[CharData]
id = 2
name = "ふたり"
)");
    Run run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    // Characters without the table are named among the messages, but that is a warning: the bake
    // still ends with code 0.
    EXPECT_NE(run.errors.find("no [TopMenuTalkText] for characters 1, 3, 4"), std::string::npos) << run.errors;

    Json top = Json::parse(read("resources/Json/TopMenuTalkText.json"));
    // There are 22 rows although two files were written. Row 1 is an empty object that keeps
    // character 2 at index 2.
    ASSERT_EQ(top["talkText"].size(), 22u);
    EXPECT_EQ(top["talkText"][0]["text1"], "おはよう。");
    EXPECT_EQ(top["talkText"][0]["eye1"], true);
    EXPECT_EQ(top["talkText"][1], Json::object());
    EXPECT_EQ(top["talkText"][2]["voice1"], "top_02_1");
    // pitch stands above the first table header and so belongs to the file, not to a row.
    EXPECT_FALSE(top["talkText"][0].contains("pitch"));
    Json chars = Json::parse(read("resources/Json/CharData.json"));
    EXPECT_EQ(chars["charData"][2]["name"], "ふたり");
    Json tomorrow = Json::parse(read("resources/Json/FortuneTalkText.Tomorrow.json"));
    EXPECT_EQ(tomorrow["talkText"][0]["text1"], "明日も来てね");

    auto audio = bundle("audio");
    ASSERT_TRUE(audio);
    auto shortLine = clipOf(*audio, "top_00_1");
    auto longLine = clipOf(*audio, "top_00_2");
    auto other = clipOf(*audio, "top_02_1");
    ASSERT_TRUE(shortLine && longLine && other);
    EXPECT_FALSE(shortLine->empty());
    // The clip follows the line's length: a handful of syllables against a whole sentence.
    EXPECT_GT(longLine->length(), shortLine->length() * 2.5);
    EXPECT_LT(shortLine->length(), 1.5);
    EXPECT_FALSE(audio->contains("Tomorrow"));

    // A line edited in one table redoes that table and that voice only.
    write("cast/02.toml", R"(
[TopMenuTalkText]
text1 = "やあ、元気？"
voice1 = "top_02_1"

[CharData]
id = 2
name = "ふたり"
)");
    run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    // CharData stands in the edited file as well, but its contents are the same, so its JSON is
    // not made again. The voices of character 0 are left alone too.
    EXPECT_EQ(run.made, (std::vector<std::string>{"Audio/top_02_1.ogg", "resources/Json/TopMenuTalkText.json"}));
}

// A recording of a voice's name, anywhere the voices' bundle takes sounds from, is what the line plays.
TEST_F(MediaBakeTest, ARecordingTakesThePlaceOfTheMadeVoice) {
    // Two lines with different texts, so that their voices differ and one can be told from the
    // other below.
    write("cast/00.toml", R"(
[TopMenuTalkText]
text1 = "おはよう。今日もいい天気だね"
voice1 = "top_00_1"
text2 = "やあ"
voice2 = "top_00_2"
)");
    Run run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    auto made = bundle("audio")->read("top_00_1.ogg");
    ASSERT_TRUE(made);
    // Another line's voice stands in for the recording.
    std::string recording = *bundle("audio")->read("top_00_2.ogg");
    // The music folder feeds the Audio bundle, and the file's name without its extension is the
    // voice's name.
    write("music/top_00_1.ogg", recording);
    run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    // Compared inside EXPECT_TRUE so that a failure prints the message and not the bytes of two
    // sound files.
    EXPECT_TRUE(*bundle("audio")->read("top_00_1.ogg") == recording) << "the made voice is still there";
    EXPECT_TRUE(bundle("audio")->read("top_00_2.ogg"));
}

TEST_F(MediaBakeTest, ScoresBecomeMusicAndTimelinesBecomeVideos) {
    // Both parts fill the same four beats: the lead with three single notes and a chord of a
    // quarter each, the kit with two halves.
    write("music/tune.score", R"(
tempo 120
tail 0.5
instrument lead 0 volume 110
instrument kit drums
lead: c4/4 e4 g4 c5+e5+g5/4  # four beats at two a second
kit: n36/2 n38/2
)");
    write(
        "art/dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#fff"/></svg>)");
    // The picture's path starts from the timeline's own folder, so it climbs out of video/ to
    // reach art/.
    write("video/intro.toml", R"(
size = [64, 104]
length = 1.0
[[picture]]
file = "../art/dot.svg"
fade = [0.2, 0.2]
from = { x = 10, y = 10, scale = 1 }
to = { x = 50, y = 90, scale = 3 }
)");
    Run run = bake();
    ASSERT_EQ(run.code, 0) << run.errors;
    auto tune = clipOf(*bundle("audio"), "tune");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->channels(), 2);
    // Four beats at tempo 120 take 2 s and the tail adds 0.5 s.
    EXPECT_NEAR(tune->length(), 2.5, 0.1);
    float peak = 0;
    for (float s : tune->samples()) peak = std::max(peak, std::abs(s));
    // The right length could also be silence; the peak shows that something sounds.
    EXPECT_GT(peak, 0.05f);

    auto video = bundle("video");
    ASSERT_TRUE(video && video->contains("intro"));
    auto file = folder / "intro.mp4";
    { std::ofstream(file, std::ios::binary) << *video->read("intro"); }
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, file.c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    // A single stream means pictures without a sound track.
    ASSERT_EQ(format->nb_streams, 1u);
    EXPECT_EQ(format->streams[0]->codecpar->width, 64);
    EXPECT_EQ(format->streams[0]->codecpar->height, 104);
    // The container's duration is counted in units of AV_TIME_BASE, a millionth of a second.
    EXPECT_NEAR(static_cast<double>(format->duration) / AV_TIME_BASE, 1.0, 0.1);
    avformat_close_input(&format);
}

// Each text breaks one rule of the format, and the message must give the file and, where a line is
// at fault, its number. A score without notes has no such line, so only the file is named.
TEST(Score, FaultsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tempo fast", "song.score:1: 'tempo' takes one number"},
        {"lead: c4", "song.score:1: 'lead:' is no part"},
        {"instrument a 200", "song.score:1: '200' is not a program"},
        {"instrument a 1\na: h4", "song.score:2: 'h4' is not a note"},
        {"instrument a 1\na: c4/3.5", "song.score:2: 'c4/3.5': a length"},
        {"instrument a 1", "song.score: the score has no notes"},
        {"play c4", "song.score:1: 'play' starts no line"},
    };
    for (auto [text, told] : cases) {
        try {
            bake::Score::parse(text, "song.score");
            // Reached when parse did not throw, which is a failure of the case.
            ADD_FAILURE() << text << " was taken";
        } catch (const bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(told), std::string::npos) << error.what();
        }
    }
    // At tempo 60 a quarter lasts 1 s. c4/8 takes 0.5, d4 keeps that length, the dotted e4 takes
    // 1.5 and the rest 2, so f#4 starts at 4.5. The rest is not a note, which leaves four. The '#'
    // in f#4 is a sharp, while the one after a space starts a comment.
    bake::Score score = bake::Score::parse("tempo 60\ninstrument a 1\na: c4/8 d4 e4/4. r/2 f#4/1 # end", "s");
    ASSERT_EQ(score.notes.size(), 4u);
    EXPECT_EQ(score.notes[1].key, 62);
    EXPECT_DOUBLE_EQ(score.notes[2].length, 1.5);
    EXPECT_DOUBLE_EQ(score.notes[3].start, 0.5 + 0.5 + 1.5 + 2);
    EXPECT_EQ(score.notes[3].key, 66);
}

}  // namespace
}  // namespace baketest
