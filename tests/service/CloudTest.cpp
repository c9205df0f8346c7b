/*
 * Runs the service's sign-in and database over HTTPS and checks who may read and write what, how
 * versions move, how a waiting read is woken, and what ends up on disk. A test signs in, and the
 * uid then forms the path while the token goes along with each request. Reads answer with a value
 * and its version, and that version is what a later observation passes as since. The last two
 * tests look into the data folder itself, one after stopping the server and one around a restart.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "ServiceTest.h"

namespace service::test {
namespace {

namespace fs = std::filesystem;

// Read as binary, so that the bytes come back unchanged for comparing and searching.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using CloudTest = ServiceTest;

TEST_F(CloudTest, EachSignInIsAUserWithAnAccountThatOnlyTheServiceWrites) {
    User one = signIn(), two = signIn();
    EXPECT_NE(one.uid, two.uid);
    EXPECT_NE(one.token, two.token);
    // These characters need no escaping in a URL, so the tests can put the uid into a path as it
    // is.
    EXPECT_TRUE(std::regex_match(one.uid, std::regex("[A-Za-z0-9_-]{1,128}")));
    EXPECT_GE(one.token.size(), 40u);

    Reply account = getWithToken("/db/user_to_account_map/" + one.uid + ".json", one.token);
    ASSERT_EQ(account.status, 200);
    Json body = account.json();
    EXPECT_GT(body["version"].get<std::uint64_t>(), 0u);
    ASSERT_TRUE(body["value"].is_string());
    EXPECT_TRUE(std::regex_match(body["value"].get<std::string>(), std::regex("[A-Z2-9]{4}-[A-Z2-9]{4}-[A-Z2-9]{4}")));
    // The user may read this node but not write it, even with their own token.
    EXPECT_EQ(put("/db/user_to_account_map/" + one.uid + ".json", "\"MINE\"", one.token).status, 403);
}

TEST_F(CloudTest, AUserReadsAndWritesOnlyTheirOwnNodes) {
    User me = signIn(), other = signIn();
    std::string mine = "/db/users/" + me.uid + ".json";
    Reply written = put(mine, R"({"appData":{"userPoint":40},"charList":{"charData":[]}})", me.token);
    ASSERT_EQ(written.status, 200) << written.body;
    Json read = getWithToken(mine, me.token).json();
    EXPECT_EQ(read["value"]["appData"]["userPoint"], 40);
    EXPECT_EQ(read["version"], written.json()["version"]);

    // The expected answers fall into three kinds. A path that is malformed or names no user gives
    // 400, a missing or unknown token gives 401, and a well-formed path outside the user's own
    // node gives 403.
    struct Case {
        std::string path;
        std::string token;
        int get, put;
    };
    for (const Case& c :
         {Case{"/db/users/" + other.uid + ".json", me.token, 403, 403},
          Case{"/db/users/" + other.uid + "/appData.json", me.token, 403, 403},
          Case{"/db/user_to_account_map/" + other.uid + ".json", me.token, 403, 403},
          Case{"/db/users.json", me.token, 400, 400}, Case{"/db/other/" + me.uid + ".json", me.token, 403, 403},
          Case{"/db/users/" + me.uid + "/a..b.json", me.token, 400, 400},
          Case{"/db/users/" + me.uid + "//x.json", me.token, 400, 400}, Case{mine, "", 401, 401},
          Case{mine, other.token + "x", 401, 401}}) {
        EXPECT_EQ(getWithToken(c.path, c.token).status, c.get) << c.path;
        // The body is valid JSON, so a refusal here comes from the path or the token and not from
        // the content.
        EXPECT_EQ(put(c.path, "{}", c.token).status, c.put) << c.path;
    }
    EXPECT_EQ(get(mine).status, 401);
    EXPECT_EQ(put(mine, "{not json", me.token).status, 400);
    // The brackets match, but they are nested 100000 deep, which the service has to refuse instead
    // of following them down. The read after it shows that the refused writes left the stored 40
    // alone.
    EXPECT_EQ(put(mine, std::string(100000, '[') + std::string(100000, ']'), me.token).status, 400);
    EXPECT_EQ(getWithToken(mine, me.token).json()["value"]["appData"]["userPoint"], 40);
}

TEST_F(CloudTest, WritesReplaceAtTheirPathAndVersionTheirWholeLine) {
    User me = signIn();
    std::string base = "/db/users/" + me.uid;
    put(base + ".json", R"({"appData":{"userPoint":1,"nickName":"ミラ"},"charList":{"charData":[1]}})", me.token);
    auto version = [&](const std::string& path) { return getWithToken(base + path, me.token).json()["version"]; };
    std::uint64_t charList = version("/charList.json");

    // A write to one leaf gives its new version to the nodes above it, here appData and the user's
    // root. The sibling charList keeps the version it had, so an observer of that branch is not
    // woken for nothing.
    std::uint64_t written = put(base + "/appData/userPoint.json", "99", me.token).json()["version"];
    EXPECT_EQ(version(".json"), written);
    EXPECT_EQ(version("/appData.json"), written);
    EXPECT_EQ(version("/charList.json"), charList);
    Json appData = getWithToken(base + "/appData.json", me.token).json()["value"];
    EXPECT_EQ(appData, (Json{{"userPoint", 99}, {"nickName", "ミラ"}}));

    // Writing null empties the node. It then reads like a path that was never written: an answer
    // with a null value, not an error.
    EXPECT_EQ(put(base + "/charList.json", "null", me.token).status, 200);
    EXPECT_TRUE(getWithToken(base + "/charList.json", me.token).json()["value"].is_null());
    EXPECT_TRUE(getWithToken(base + "/nothing/here.json", me.token).json()["value"].is_null());
}

TEST_F(CloudTest, AnObservationAnswersOnChangeAndOtherwiseEmptyAfterItsWait) {
    User me = signIn();
    std::string path = "/db/users/" + me.uid + ".json";
    std::uint64_t first = put(path, R"({"n":1})", me.token).json()["version"];

    EXPECT_EQ(getWithToken(fmt::format("{}?since={}&wait=0", path, first), me.token).status, 204);
    // A since below the current version means that the caller has missed something, so the answer
    // comes with the current value instead of waiting.
    Json stale = getWithToken(fmt::format("{}?since={}&wait=30", path, first - 1), me.token).json();
    EXPECT_EQ(stale["version"], first);
    EXPECT_EQ(getWithToken(path + "?since=x", me.token).status, 400);

    // A second connection waits while this one writes.
    Reply woken;
    // The order of the two threads does not matter. If the write wins, since is already out of
    // date when the observation arrives and it is answered with the same version and value.
    std::thread observer([&] {
        httplib::Client watcher(fmt::format("https://localhost:{}", server->port()));
        watcher.set_ca_cert_path(server->certificateFile().c_str());
        watcher.enable_server_certificate_verification(true);
        // The read timeout has to be longer than the 30 seconds that the service may hold the
        // request.
        watcher.set_read_timeout(60);
        auto result =
            watcher.Get(fmt::format("{}?since={}&wait=30", path, first), {{"Authorization", "Bearer " + me.token}});
        if (result) woken = {result->status, result->body, ""};
    });
    std::uint64_t second = put(path, R"({"n":2})", me.token).json()["version"];
    // Joined before the first assertion, because a failed ASSERT leaves the test at once and
    // destroying a thread that is still joinable ends the program.
    observer.join();
    ASSERT_EQ(woken.status, 200);
    EXPECT_EQ(woken.json()["version"], second);
    EXPECT_EQ(woken.json()["value"]["n"], 2);
}

TEST_F(CloudTest, TheBackupPasswordIsNeverStoredInTheClear) {
    User me = signIn();
    const std::string password = "hoshi-no-kagi7";
    std::string path = "/db/users/" + me.uid + ".json";
    std::string record =
        fmt::format(R"({{"appData":{{"account":"","password":"{}","userPoint":5}},"charList":{{}}}})", password);
    // The password comes in by each way that a save can take: within the whole record, in the same
    // record again, and at its own path. The field stays in place but reads as empty, while the
    // rest of the record is kept.
    ASSERT_EQ(put(path, record, me.token).status, 200);
    ASSERT_EQ(put(path, record, me.token).status, 200);  // a save that repeats it
    ASSERT_EQ(put("/db/users/" + me.uid + "/appData/password.json", "\"" + password + "\"", me.token).status, 200);
    Json stored = getWithToken(path, me.token).json()["value"];
    EXPECT_EQ(stored["appData"]["password"], "");
    EXPECT_EQ(stored["appData"]["userPoint"], 5);

    // The files are searched after the server has stopped, when it no longer writes to them. The
    // search covers the raw bytes of each regular file below the data folder, so logs or leftovers
    // of earlier writes would be found too.
    stopServer();
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(readFile(entry.path()).find(password), std::string::npos) << entry.path();
        }
    }
}

TEST_F(CloudTest, KeyCertificateAndUsersOutliveARestart) {
    User me = signIn();
    std::string certificate = readFile(dataDir / "cert.pem");
    struct stat key {};
    ASSERT_EQ(::stat((dataDir / "key.pem").c_str(), &key), 0);
    // The mask leaves the permission bits alone, and 0600 lets only the file's owner read and
    // write the key.
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    ASSERT_EQ(put("/db/users/" + me.uid + ".json", R"({"kept":true})", me.token).status, 200);

    // The new server works on the same data folder. The certificate has to stay the same for
    // clients that already hold it, and the token from before the restart must still open the
    // user's node.
    startServer();
    EXPECT_EQ(readFile(dataDir / "cert.pem"), certificate);
    EXPECT_EQ(getWithToken("/db/users/" + me.uid + ".json", me.token).json()["value"]["kept"], true);
}

}  // namespace
}  // namespace service::test
