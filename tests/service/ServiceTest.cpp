/*
 * Gives the service tests a running HTTPS server on temporary folders, and the calls to talk to
 * it. SetUp writes the texts, bundle and pictures and then starts the server; TearDown stops it
 * before the folders are removed. The request helpers all go through one client, which is made on
 * first use for the current port and dropped when the server stops. The texts are built from ids
 * by simple formulas, which other tests repeat to know what to expect.
 */
#include "ServiceTest.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <fstream>

namespace service::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of its
// statement, so the file is complete before a server reads it.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every card position has texts of its own; the levels cycle so that each of 1 to 5 occurs.
void writeTexts(const fs::path& folder) {
    for (int card = 1; card <= 22; ++card) {
        std::string text = fmt::format("name = \"カード{0}\"\nenglish = \"CARD {0}\"\n", card);
        // Card 22 gets level 22 % 5 + 1 = 3 upright and 24 % 5 + 1 = 5 reversed. Tests use the
        // same formulas, so both must change together.
        for (auto [position, level] : {std::pair{"upright", card % 5 + 1}, std::pair{"reversed", (card + 2) % 5 + 1}})
            text += fmt::format(
                "[{0}]\nlevel = {1}\noverall = \"{2}{0}の一日\"\nlove = \"{2}{0}の恋\"\nkey = \"{2}{0}の鍵\"\n"
                "mini = \"{2}{0}のひとこと\"\ncolor = \"{2}{0}の色\"\n",
                position, level, card);
        write(folder / fmt::format("tarot/{:02}.toml", card), text);
    }
    std::string types;
    // The card is the id plus 2, so a reply that mixed up the type and its card would show.
    for (const auto& type : kTypeRanges)
        types += fmt::format(
            "[[type]]\nid = {0}\nzodiac = \"星座{0}\"\nstart = {1}\nend = {2}\ntarot = {3}\nitem = \"品{0}\"\n"
            "item_id = {0}\ndescription = \"タイプ{0}の人\"\n",
            type.id, type.start, type.end, type.id + 2);
    write(folder / "types.toml", types);
    // File n lays n cards and carries n in its texts: file 3 has x = 0, 100, 200 with y = 150, and
    // its second level starts with "3-2-1".
    for (int file = 1; file <= 10; ++file) {
        std::string spread;
        for (int card = 0; card < file; ++card)
            spread += fmt::format("{}{{ x = {}, y = {} }}", card ? ", " : "", 100 * card, 50 * file);
        std::string text = fmt::format("name = \"テーマ{}\"\nspread = [ {} ]\n", file, spread);
        for (int level = 1; level <= 5; ++level)
            text += fmt::format("[[level]]\ntexts = [\"{0}-{1}-1\", \"{0}-{1}-2\", \"{0}-{1}-3\", \"{0}-{1}-4\"]\n",
                                file, level);
        write(folder / fmt::format("premium/{:02}.toml", file), text);
    }
    // The pictures are named without an ending; SetUp provides the first as PNG and the other two
    // as WebP.
    write(folder / "lucky.toml",
          "[[item]]\nname = \"銀のスプーン\"\npicture = \"silver_spoon\"\n"
          "[[item]]\nname = \"月の鍵\"\npicture = \"moon_key\"\n"
          "[[item]]\nname = \"星の鈴\"\npicture = \"star_bell\"\n");
}

}  // namespace

// Birthdays are month * 100 + day. The ranges follow each other without gaps, and type 10 runs
// over the turn of the year, so its start is greater than its end.
const std::vector<TypeRange> kTypeRanges{{1, 321, 419},   {2, 420, 520},   {3, 521, 621},  {4, 622, 722},
                                         {5, 723, 822},   {6, 823, 922},   {7, 923, 1023}, {8, 1024, 1122},
                                         {9, 1123, 1221}, {10, 1222, 119}, {11, 120, 218}, {12, 219, 320}};

// For a range over the turn of the year either side is enough: 105 is not from 1222 on, but it is
// up to 119, so it is type 10. The date itself is not checked; 0 means that no range matched.
int expectedType(int mmdd) {
    for (const auto& type : kTypeRanges)
        if (type.start <= type.end ? mmdd >= type.start && mmdd <= type.end : mmdd >= type.start || mmdd <= type.end)
            return type.id;
    return 0;
}

void ServiceTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "service-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a buffer it can write to, and the pattern
    // holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    dataDir = root / "data";
    contentDir = root / "content";
    bundlesDir = root / "bundles";
    writeTexts(contentDir);
    write(bundlesDir / "Android" / "fortune", "bundle of the daily reading");
    write(bundlesDir / "fortune_items" / "silver_spoon.png", "\x89PNG silver_spoon");
    for (const char* picture : {"moon_key", "star_bell"})
        write(bundlesDir / "fortune_items" / (std::string(picture) + ".webp"), std::string("RIFF ") + picture);
    // Lies beside the served folders, so that a test can tell by its text when a path leads out of
    // them.
    write(root / "secret.txt", "outside the folders");
    startServer();
}

// The server goes first, as it works in these folders. The error code keeps a failed removal from
// throwing.
void ServiceTest::TearDown() {
    stopServer();
    std::error_code error;
    fs::remove_all(root, error);
}

std::chrono::system_clock::time_point ServiceTest::now() const {
    // A fixed moment, so that the dates of the replies do not depend on when the test runs.
    return std::chrono::sys_days(std::chrono::year(2024) / 5 / 14) + std::chrono::hours(12) +
           std::chrono::seconds(_offset.load());
}

// Any running server is stopped first. The settings take the draw as it is now, while the clock
// calls back into the fixture, so advanceClock works on a running server.
void ServiceTest::startServer(bool withTexts) {
    stopServer();
    ServerSettings settings{
        .dataDir = dataDir, .contentDir = withTexts ? contentDir : root / "none", .bundlesDir = bundlesDir};
    settings.clock = [this] { return now(); };
    settings.log = [](std::string_view) {};
    settings.draw = draw;
    server = std::make_unique<Server>(settings);
    ASSERT_TRUE(server->start()) << server->error();
}

// Dropping the client closes its kept connection and makes the next request build one for the new
// server's port. Calling this with no server running does nothing.
void ServiceTest::stopServer() {
    _client.reset();
    if (server) server->stop();
    server.reset();
}

httplib::Client& ServiceTest::client() {
    if (!_client) {
        _client = std::make_unique<httplib::Client>(fmt::format("https://localhost:{}", server->port()));
        // The server's own certificate is the authority, so verification stays on in the tests.
        _client->set_ca_cert_path(server->certificateFile().c_str());
        _client->enable_server_certificate_verification(true);
        _client->set_read_timeout(60);
        _client->set_keep_alive(true);
        _client->set_tcp_nodelay(true);
    }
    return *_client;
}

namespace {
Reply replyOf(const httplib::Result& result) {
    // A failed connection becomes status 0 with the reason as the body, so a test that prints the
    // body on a wrong status shows why.
    if (!result) return {0, "no reply: " + httplib::to_string(result.error()), ""};
    return {result->status, result->body, result->get_header_value("Content-Type")};
}
}  // namespace

Reply ServiceTest::get(const std::string& path, const httplib::Headers& headers) {
    return replyOf(client().Get(path, headers));
}

Reply ServiceTest::post(const std::string& path, const httplib::Params& form) {
    return replyOf(client().Post(path, form));
}

Reply ServiceTest::put(const std::string& path, const std::string& body, const std::string& token) {
    return replyOf(client().Put(path, {{"Authorization", "Bearer " + token}}, body, "application/json"));
}

Reply ServiceTest::getWithToken(const std::string& path, const std::string& token) {
    return get(path, {{"Authorization", "Bearer " + token}});
}

// Makes a new anonymous user on each call. A missing key gives an empty string, and the check is
// an EXPECT because an ASSERT cannot be used in a function that returns a value.
ServiceTest::User ServiceTest::signIn() {
    Reply reply = replyOf(client().Post("/auth/anonymous"));
    EXPECT_EQ(reply.status, 200) << reply.body;
    Json body = reply.json();
    return {body.value("uid", ""), body.value("token", "")};
}

}  // namespace service::test
