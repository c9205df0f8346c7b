/*
 * Drives the fortune web client against an in-process TLS server that returns prepared replies by
 * path and records each request. Calls go through await, which runs engine frames until the task
 * yields; an empty optional means that it did not finish in time. For the readings the yielded
 * bool means failure, so false is the good result, and a good reply lands in the app-wide
 * AppSetting::appData. The engine's clock starts on 5 March 2026, which is where 20260305 in the
 * paths comes from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "corenet/Await.h"
#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/store/LogCapture.h"

using namespace engine;
using corenettest::await;
using WebRequestUtil::FortuneWebRequestUtil;

namespace {

// Card 22 is the highest accepted and teller 1 the lowest. The unknown key checks that extra
// fields do not spoil a reply.
constexpr const char* kDaily = R"({"status":true,"created":"2026-03-05","type_analysis":"",
    "result":{"index":12,"tarotId":22,"levelId":4,"text1":"one","text2":"two","text3":"three","itemName":"pen",
              "unknownKey":1},
    "input":{"typeId":3,"date":"20260305","tellerId":1}})";
constexpr const char* kType = R"({"status":true,"result":{"typeId":7,"tarotId":1,"tarotName":"t","itemName":"i"}})";
// Teller 22 and level 1 are still accepted; teller 23 and level 0 are refused further down.
constexpr const char* kMini = R"({"status":true,"result":{"tarotId":5,"levelId":1,"text":"mini"},
    "input":{"tellerId":22,"index":4,"date":"20260305"}})";
// Sits on the edges of what is accepted: level 5, cards 1 and 22, and exactly four texts.
constexpr const char* kSupreme = R"({"status":true,"result":{"levelId":5,
    "image":{"layoutId":2,"cards":[{"cardId":1,"normal":true},{"cardId":22,"normal":false}]},
    "texts":["a","b","c","d"]},"input":{"categoryId":7}})";

struct Answer {
    int status = 200;
    std::string body;
};

// One request as the server received it; form stays empty for anything but a POST.
struct Seen {
    std::string method, path;
    std::multimap<std::string, std::string> form;
};

class WebRequestTest : public ::testing::Test {
protected:
    // The server's handlers use what the fixture holds: stop it before that goes.
    ~WebRequestTest() override { server.stop(); }

    void SetUp() override {
        auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on server threads while the test thread sets answers and reads the
            // record, so both sides take the mutex.
            std::lock_guard lock(mutex);
            Seen seen{req.method, req.path, {}};
            if (req.method == "POST") seen.form = req.params;
            seen_.push_back(seen);
            // A path without a prepared answer gets a 404, so a request to a wrong address shows
            // up as a failed reading.
            Answer answer = answers.count(req.path) ? answers[req.path] : Answer{404, "none"};
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        };
        server.routes().Get(".*", serve);
        server.routes().Post(".*", serve);
        server.start();
        certificate.writePem(temp.path / "ca.pem");
        engine.provide(std::make_shared<HttpClient>(engine, HttpSettings{.caFile = temp.path / "ca.pem"}));
        // The readings are stored into this object, so it has to exist before a call is made.
        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    }
    void TearDown() override {
        AppSetting::ResetProcessState();
        EXPECT_EQ(Log::errorCount(), 0) << log.all();
    }

    // Each call adds a new component, whose error flag starts clear. It sits under the persistent
    // root, so the returned reference stays good after the statement. The true asks for https, as
    // url() expects.
    FortuneWebRequestUtil& client() {
        auto& web = engine.scenes().persistent().root().addChild("Web").add<FortuneWebRequestUtil>();
        web.SetDomain("localhost:" + std::to_string(server.port()), true);
        return web;
    }
    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex);
        answers[path] = std::move(a);
    }
    // Returns a copy, so the caller can look through it without holding the mutex.
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex);
        return seen_;
    }
    AppDataAsset::AppData& data() { return *AppSetting::appData; }
    // Builds the address as the client logs it, for comparison with the log.
    std::string url(const std::string& path) const {
        return "https://localhost:" + std::to_string(server.port()) + path;
    }

    LogCapture log;
    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost,IP:127.0.0.1"};
    nettest::TestServer server{certificate};
    // The morning of 5 March 2026, local time.
    Engine engine{
        EngineOptions{.startTime = DateUtility::DateUtil::ToClock(DateUtility::DateUtil::Make(2026, 3, 5, 9))}};
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Seen> seen_;
};

// Runs each kind of reading once with a good reply and checks the path asked, the stored result
// and the log. Month and day are padded to two digits: 3 and 5 give 0305.
TEST_F(WebRequestTest, EachReadingAsksItsPathAndKeepsAGoodReply) {
    answer("/api/type/0305", {200, kType});
    answer("/api/type/1231", {200, kType});
    answer("/api/daily/3/1/20260305", {200, kDaily});
    answer("/api/tomorrow/3/1/20260305", {200, kDaily});
    answer("/api/supreme/7/5", {200, kSupreme});
    answer("/api/mini/22", {200, kMini});

    struct Case {
        std::function<Task<bool>(FortuneWebRequestUtil&)> call;
        std::string path;
        std::function<bool()> stored;
    };
    // The order matters: the GetFortune case checks that tomorrow's reading is still unset, so it
    // has to run before GetFortuneTomorrow.
    std::vector<Case> cases{
        {[](auto& w) { return w.GetTypeFortune(3, 5); }, "/api/type/0305",
         [&] { return data().FortuneTypeResult.status && data().FortuneTypeResult.result.typeId == 7; }},
        {[](auto& w) { return w.GetTypeFortune(12, 31); }, "/api/type/1231",
         [&] { return data().FortuneTypeResult.result.tarotId == 1; }},
        {[](auto& w) { return w.GetFortune(3, 1); }, "/api/daily/3/1/20260305",
         [&] {
             auto& r = data().FortuneResult;
             return r.status && r.result.tarotId == 22 && r.result.levelId == 4 && r.result.text3 == "three" &&
                    r.input.tellerId == 1 && data().FortuneTomorrowResult.status == false;
         }},
        {[](auto& w) { return w.GetFortuneTomorrow(3, 1); }, "/api/tomorrow/3/1/20260305",
         [&] { return data().FortuneTomorrowResult.status && data().FortuneTomorrowResult.result.index == 12; }},
        {[](auto& w) { return w.GetSupremeFortune(7, 5); }, "/api/supreme/7/5",
         [&] {
             auto& r = data().FortuneSupremeResult;
             return r.status && r.input.categoryId == 7 && r.result.image.cards.size() == 2 &&
                    r.result.texts == std::vector<std::string>{"a", "b", "c", "d"};
         }},
        {[](auto& w) { return w.GetMiniFortune(22); }, "/api/mini/22",
         [&] { return data().FortuneMiniResult.status && data().FortuneMiniResult.result.text == "mini"; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto& web = client();
        auto failed = await(engine, c.call(web));
        // Separates a task that never finished from one that finished and reported a failure.
        ASSERT_TRUE(failed.has_value());
        EXPECT_FALSE(*failed) << log.all();
        EXPECT_FALSE(web.GetError());
        EXPECT_TRUE(c.stored());
        ASSERT_FALSE(seen().empty());
        EXPECT_EQ(seen().back().method, "GET");
        EXPECT_EQ(seen().back().path, c.path);
        // The success line must follow the address directly, with nothing logged in between.
        EXPECT_NE(log.all().find("WebRequest : " + url(c.path) + "\nWebRequest Success\n"), std::string::npos)
            << log.all();
    }
    // One request for each case, so no reading asked twice or fetched anything besides.
    EXPECT_EQ(seen().size(), cases.size());
}

// These calls return the body as it came and do not judge it: a reply with status false is no
// failure here, and the type text, which is not even JSON, is accepted without touching the stored
// type reading.
TEST_F(WebRequestTest, TextEndpointsHandTheBodyOverUnread) {
    answer("/api/type/0704", {200, "type body"});
    answer("/api/users/_restore/", {200, R"({"status":false})"});
    answer("/api/app/version", {200, R"({"status":true})"});

    auto& web = client();
    EXPECT_EQ(await(engine, web.GetTypeFortuneJsonString(7, 4)), "type body");
    // The ampersand, space and equals sign would break the form if they were sent unescaped; the
    // server must get back the same values.
    EXPECT_EQ(await(engine, web.GetBackupRestoreJsonString({{"uid", "u1"}, {"account", "A&B C"}, {"password", "p=w"}})),
              R"({"status":false})");
    EXPECT_EQ(await(engine, web.GetVersionCheckJsonString({{"os", "Android"}, {"version", "1.0.0"}})),
              R"({"status":true})");
    EXPECT_FALSE(web.GetError());
    EXPECT_FALSE(data().FortuneTypeResult.status);

    auto requests = seen();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].form,
              (std::multimap<std::string, std::string>{{"account", "A&B C"}, {"password", "p=w"}, {"uid", "u1"}}));
    // The version check is a form POST too: its fields show up in form, which is filled only for
    // that method.
    EXPECT_EQ(requests[2].path, "/api/app/version");
    EXPECT_EQ(requests[2].form, (std::multimap<std::string, std::string>{{"os", "Android"}, {"version", "1.0.0"}}));
    // The password travels in the body only, and the log does not show it.
    EXPECT_EQ(log.all().find("p=w"), std::string::npos);
}

// Feeds a series of bad replies to a client that already holds a good reading. Each must yield
// true, set the error flag and leave the stored reading as it was.
TEST_F(WebRequestTest, AFailedReadingLeavesTheStoredOneAndSetsTheFlag) {
    struct Case {
        const char* what;
        Answer answer;
    };
    // The first case has a perfectly good body, so only its status 500 can fail it. The range
    // cases each break one value and keep the others valid, which puts cards at 1 to 22, levels at
    // 1 to 5 and tellers at 1 to 22.
    const std::vector<Case> cases{
        {"error status", {500, kDaily}},
        {"empty body", {200, ""}},
        {"not JSON", {200, "<html>busy</html>"}},
        {"not an object", {200, "[1,2]"}},
        {"a field of the wrong type", {200, R"({"status":"yes"})"}},
        {"card 0", {200, R"({"status":true,"result":{"tarotId":0,"levelId":3},"input":{"tellerId":1}})"}},
        {"card 23", {200, R"({"status":true,"result":{"tarotId":23,"levelId":3},"input":{"tellerId":1}})"}},
        {"level 0", {200, R"({"status":true,"result":{"tarotId":2,"levelId":0},"input":{"tellerId":1}})"}},
        {"level 6", {200, R"({"status":true,"result":{"tarotId":2,"levelId":6},"input":{"tellerId":1}})"}},
        {"no teller", {200, R"({"status":true,"result":{"tarotId":2,"levelId":3}})"}},
        {"teller 23", {200, R"({"status":true,"result":{"tarotId":2,"levelId":3},"input":{"tellerId":23}})"}},
    };
    FortuneWebRequestDataAsset::FortuneWebRequestData kept;
    kept.status = true;
    kept.result.text1 = "kept";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored afresh for every case, so that damage done by one cannot show up in the next.
        data().FortuneResult = kept;
        answer("/api/daily/3/1/20260305", c.answer);
        // A new instance for each case, because the error flag would otherwise still be set from
        // the case before.
        auto& web = client();
        auto before = seen().size();
        auto failed = await(engine, web.GetFortune(3, 1));
        ASSERT_TRUE(failed.has_value());
        EXPECT_TRUE(*failed);
        EXPECT_TRUE(web.GetError());
        EXPECT_TRUE(data().FortuneResult.status);
        EXPECT_EQ(data().FortuneResult.result.text1, "kept");
        // Asked once: there is no retry.
        EXPECT_EQ(seen().size(), before + 1);
    }

    // The premium reading's own ranges: its level, every card of the spread and the four texts.
    const std::vector<Case> supreme{
        {"level 0", {200, R"({"status":true,"result":{"levelId":0,"texts":["a","b","c","d"]}})"}},
        {"card 23", {200, R"({"status":true,"result":{"levelId":2,"image":{"cards":[{"cardId":3},{"cardId":23}]},
                                                     "texts":["a","b","c","d"]}})"}},
        {"three texts", {200, R"({"status":true,"result":{"levelId":2,"texts":["a","b","c"]}})"}},
    };
    FortuneSupremeWebRequestDataAsset::FortuneSupremeWebRequestData paid;
    paid.status = true;
    paid.result.texts = {"paid", "", "", ""};
    for (const auto& c : supreme) {
        SCOPED_TRACE(std::string("premium ") + c.what);
        data().FortuneSupremeResult = paid;
        answer("/api/supreme/1/1", c.answer);
        auto& web = client();
        // Compares with true inside the optional, so a call that timed out fails here as well.
        EXPECT_EQ(await(engine, web.GetSupremeFortune(1, 1)), true);
        EXPECT_EQ(data().FortuneSupremeResult.result.texts.at(0), "paid");
    }

    // A text endpoint that gets nothing reports a failure too.
    answer("/api/type/0101", {200, ""});
    auto& web = client();
    // The caller gets an empty string, and only the flag tells that this was a failure.
    EXPECT_EQ(await(engine, web.GetTypeFortuneJsonString(1, 1)), "");
    EXPECT_TRUE(web.GetError());
}

// A well-formed reply with status false is treated differently from a broken one: it replaces the
// stored reading, except for the premium one, which stays. The call reports a failure either way.
TEST_F(WebRequestTest, ARefusalClearsTheStoredReadingButNotThePremiumOne) {
    // Card, level and teller are all in range, so status false is the only ground for refusal.
    const std::string refused = R"({"status":false,"result":{"tarotId":3,"levelId":3},"input":{"tellerId":2}})";
    for (const char* path :
         {"/api/type/0102", "/api/daily/1/2/20260305", "/api/tomorrow/1/2/20260305", "/api/mini/2", "/api/supreme/1/2"})
        answer(path, {200, refused});
    auto& d = data();
    // Marks all five readings as present, so that a cleared one can be told from one that was
    // never set.
    d.FortuneTypeResult.status = d.FortuneResult.status = d.FortuneTomorrowResult.status = d.FortuneMiniResult.status =
        d.FortuneSupremeResult.status = true;
    d.FortuneResult.result.text1 = "today, already read";
    d.FortuneSupremeResult.result.texts = {"paid", "", "", ""};

    EXPECT_EQ(await(engine, client().GetTypeFortune(1, 2)), true);
    EXPECT_EQ(await(engine, client().GetFortune(1, 2)), true);
    EXPECT_EQ(await(engine, client().GetFortuneTomorrow(1, 2)), true);
    EXPECT_EQ(await(engine, client().GetMiniFortune(2)), true);
    EXPECT_EQ(await(engine, client().GetSupremeFortune(1, 2)), true);

    EXPECT_FALSE(d.FortuneTypeResult.status);
    EXPECT_FALSE(d.FortuneResult.status);
    // The text has gone as well, so the whole record was replaced and not just its status.
    EXPECT_EQ(d.FortuneResult.result.text1, "");
    EXPECT_FALSE(d.FortuneTomorrowResult.status);
    EXPECT_FALSE(d.FortuneMiniResult.status);
    EXPECT_TRUE(d.FortuneSupremeResult.status);
    EXPECT_EQ(d.FortuneSupremeResult.result.texts.at(0), "paid");
}

// Once set, the error flag is not cleared by a later success on the same instance.
TEST_F(WebRequestTest, TheFlagStaysSetForTheInstancesLife) {
    answer("/api/mini/1", {503, "busy"});
    auto& web = client();
    EXPECT_EQ(await(engine, web.GetMiniFortune(1)), true);
    EXPECT_NE(log.all().find("WebRequest Error : "), std::string::npos);

    answer("/api/mini/1", {200, kMini});
    // The request is sent and the reply is good, but the flag from the first call still makes the
    // reading fail, and nothing is stored.
    EXPECT_EQ(await(engine, web.GetMiniFortune(1)), true);
    EXPECT_FALSE(data().FortuneMiniResult.status);
    EXPECT_EQ(seen().size(), 2u);

    answer("/api/type/0101", {200, "body"});
    // Text calls still hand over the body while the flag is set, so GetError alone does not say
    // that this call went wrong.
    EXPECT_EQ(await(engine, web.GetTypeFortuneJsonString(1, 1)), "body");
    EXPECT_TRUE(web.GetError());

    // A fresh instance starts clear.
    EXPECT_EQ(await(engine, client().GetMiniFortune(1)), false);
    EXPECT_TRUE(data().FortuneMiniResult.status);
}

// Skips client() to see the defaults, then destroys the component while its request is under way.
// The routine must still end and report a failure.
TEST_F(WebRequestTest, AnInstanceNotPointedAnywhereAsksPlainLocalhost) {
    auto& web = engine.scenes().persistent().root().addChild("Web").add<FortuneWebRequestUtil>();
    EXPECT_EQ(web.domain(), "localhost");
    EXPECT_EQ(web.protocol(), "http");
    web.SetProtocol(true);
    // Called without the second argument, SetDomain keeps the https chosen just before, as the
    // logged address shows.
    web.SetDomain("example.test");
    auto task = web.GetMiniFortune(4);
    // The test holds the lifeline itself, so the routine does not end merely because the component
    // goes.
    auto life = std::make_shared<Lifeline>();
    std::optional<bool> result;
    // Started by hand because await would run frames until the task was done, leaving no moment to
    // destroy the object. The address is logged before any frame runs, so the routine starts at
    // once.
    engine.startRoutine(corenettest::collect(std::move(task), result), life);
    EXPECT_NE(log.all().find("WebRequest : https://example.test/api/mini/4"), std::string::npos);
    // The screen goes before the reply comes: the request's end touches nothing of it.
    web.object().destroy();
    EXPECT_TRUE(nettest::pump(engine, [&] { return result.has_value(); }));
    EXPECT_EQ(result, true);
}

}  // namespace
