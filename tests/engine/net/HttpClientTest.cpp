/*
 * Sends requests to a local server with its own certificate and checks replies, refusals, time and
 * size limits, progress and switching the network off. Handlers run on the server's threads, while
 * the tests pump the engine until a call is done. Some handlers block on a shared condition until
 * release is called, so a test can look at a request that is half finished.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // The server's handlers use what the fixture holds: stop it before that goes.
    ~HttpClientTest() override { server.stop(); }

    void SetUp() override {
        certificate.writePem(temp.path / "ca.pem");
        auto& routes = server.routes();
        routes.Get("/hello", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        routes.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        routes.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::ordered_json fields;
            for (auto& [name, value] : req.params) fields[name] = value;
            // The parentheses keep this extra entry apart from the form fields echoed beside it.
            fields["(type)"] = req.get_header_value("Content-Type");
            res.set_content(fields.dump(), "application/json");
        });
        routes.Get("/slow", [this](const auto&, auto& res) {
            waitForRelease();
            res.set_content("late", "text/plain");
        });
        // Half the body, then the rest once released.
        routes.Get("/partial", [this](const auto&, httplib::Response& res) {
            res.set_content_provider(20000, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The provider is called again for each part: at offset 0
                                         // it sends 10000 bytes at once, at offset 10000 it waits,
                                         // then sends the rest of the announced 20000.
                                         if (offset >= 10000) waitForRelease();
                                         std::string chunk(10000, 'p');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        routes.Get("/big", [](const auto&, auto& res) { res.set_content(std::string(100000, 'x'), "image/png"); });
        routes.Get("/big-unsized", [](const auto&, httplib::Response& res) {
            // A chunked reply announces no length, so the client cannot know the size beforehand.
            // Ten chunks of 10000 bytes go out before the end is signalled.
            res.set_chunked_content_provider("image/png", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= 100000) {
                    sink.done();
                    return true;
                }
                std::string chunk(10000, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.start();
        http = std::make_shared<HttpClient>(engine, HttpSettings{.caFile = temp.path / "ca.pem"});
    }

    // Releasing comes first, so that blocked handlers can return and do not hold up the server's
    // stop in the destructor.
    void TearDown() override {
        release();
        http.reset();
    }

    // The flag stays set once released, so later requests pass straight through. The limit of 15 s
    // ends the wait even if no release comes.
    void waitForRelease() {
        std::unique_lock lock(mutex);
        released.wait_for(lock, 15s, [this] { return isReleased; });
    }
    void release() {
        std::lock_guard lock(mutex);
        isReleased = true;
        released.notify_all();
    }

    // Returns an empty reply if the pump gives up, after marking the test as failed.
    HttpReply await(const HttpCall& call) {
        EXPECT_TRUE(nettest::pump(engine, [&] { return call.done(); }));
        return call.reply() ? *call.reply() : HttpReply{};
    }

    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost,DNS:service.miranowa.test,IP:127.0.0.1"};
    nettest::TestServer server{certificate};
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    Engine engine;
    std::shared_ptr<HttpClient> http;
};

TEST_F(HttpClientTest, GetsAndPostsForms) {
    HttpReply hello = await(http->get(server.url("/hello")));
    EXPECT_FALSE(hello.failed) << hello.error;
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");

    // An error status counts as a failure but keeps its status and body, unlike a request that got
    // no answer, whose status is 0.
    HttpReply missing = await(http->get(server.url("/missing")));
    EXPECT_TRUE(missing.failed);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "nothing here");

    // The values hold characters that have a meaning in forms, such as &, =, + and %, so a missing
    // escape would split or change a field.
    FormFields fields{{"uid", "ミラノワ"}, {"account", "愛 & 恋=1+1"}, {"password", "%20/?#"}};
    HttpReply posted = await(http->postForm(server.url("/form"), fields));
    ASSERT_FALSE(posted.failed) << posted.error;
    auto echoed = nlohmann::ordered_json::parse(posted.body);
    for (auto& [name, value] : fields) EXPECT_EQ(echoed[name], value) << name;
    EXPECT_EQ(echoed["(type)"], "application/x-www-form-urlencoded");
    // A space becomes %20, not a plus sign. The & between pairs stays as it is, while the one
    // inside the name "a&b" becomes %26.
    EXPECT_EQ(HttpClient::formEncode({{"名", "ノ ワ"}, {"a&b", "="}}), "%E5%90%8D=%E3%83%8E%20%E3%83%AF&a%26b=%3D");
}

TEST_F(HttpClientTest, RefusesAddressesOtherThanWebOnesAtOnce) {
    for (std::string url :
         {"file:///etc/passwd", "ftp://localhost/hello", "gopher://localhost/", "localhost/hello", "https://", ""}) {
        HttpCall call = http->get(url);
        // No frame has been pumped yet, so the refusal comes from looking at the address alone.
        ASSERT_TRUE(call.done()) << url;
        EXPECT_TRUE(call.reply()->failed) << url;
        EXPECT_EQ(call.reply()->status, 0) << url;
    }
}

TEST_F(HttpClientTest, RefusesServersItCannotVerify) {
    nettest::Certificate stranger{"DNS:localhost,IP:127.0.0.1"};
    nettest::Certificate elsewhere{"DNS:elsewhere.test"};
    stranger.writePem(temp.path / "stranger.pem");
    elsewhere.writePem(temp.path / "elsewhere.pem");
    // Each case breaks one condition: the server's certificate is not the one trusted, nothing is
    // trusted, or the trusted certificate names another host than the address does.
    struct Case {
        const char* what;
        const nettest::Certificate& serverCertificate;
        std::filesystem::path caFile;
    } cases[] = {
        {"unknown certificate", stranger, temp.path / "ca.pem"},
        {"no trust given", certificate, {}},
        {"certificate for another name", elsewhere, temp.path / "elsewhere.pem"},
    };
    for (const auto& c : cases) {
        nettest::TestServer other{c.serverCertificate};
        other.routes().Get("/hello", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        other.start();
        HttpClient client(engine, {.caFile = c.caFile});
        HttpCall call = client.get(other.url("/hello"));
        ASSERT_TRUE(nettest::pump(engine, [&] { return call.done(); })) << c.what;
        EXPECT_TRUE(call.reply()->failed) << c.what;
        // A failed check must also keep the server's content from reaching the caller.
        EXPECT_NE(call.reply()->body, "hello") << c.what;
    }
}

TEST_F(HttpClientTest, SendsAFixedHostNameToTheMappedPort) {
    // The address has no port and uses a name under .test, which is reserved and does not resolve,
    // so the reply can come only through this mapping. The fixture's certificate lists the name,
    // or the check would refuse it.
    http->configure({.caFile = temp.path / "ca.pem", .hosts = {{"service.miranowa.test", "127.0.0.1", server.port()}}});
    HttpReply reply = await(http->get("https://service.miranowa.test/hello"));
    EXPECT_FALSE(reply.failed) << reply.error;
    EXPECT_EQ(reply.body, "hello");
}

TEST_F(HttpClientTest, TimesOutAndAborts) {
    HttpReply late = await(http->get(server.url("/slow"), 0.3));
    EXPECT_TRUE(late.failed);
    EXPECT_NE(late.error.find("Timeout"), std::string::npos) << late.error;

    HttpCall call = http->get(server.url("/slow"));
    // A few frames let the request get under way, so that the abort hits a running one.
    nettest::frames(engine, 3);
    EXPECT_FALSE(call.done());
    call.abort();
    // The abort completes the call by itself, with no further frame.
    ASSERT_TRUE(call.done());
    EXPECT_TRUE(call.reply()->failed);
    EXPECT_EQ(call.reply()->error, "aborted");

    release();
    EXPECT_EQ(await(http->get(server.url("/hello"))).body, "hello");
}

TEST_F(HttpClientTest, ReportsProgressWhileReceiving) {
    HttpCall call = http->get(server.url("/partial"));
    // The server holds back the second half, so the count rests at 10000 until the release and the
    // values below cannot change meanwhile.
    ASSERT_TRUE(nettest::pump(engine, [&] { return call.progress().received >= 10000; }));
    HttpProgress half = call.progress();
    EXPECT_FALSE(half.done);
    EXPECT_EQ(half.total, 20000u);
    EXPECT_GT(half.fraction(), 0.f);
    EXPECT_LT(half.fraction(), 1.f);
    release();
    HttpReply reply = await(call);
    EXPECT_EQ(reply.body.size(), 20000u);
    EXPECT_EQ(call.progress().fraction(), 1.f);
}

TEST_F(HttpClientTest, LimitsTheSizeOfDownloads) {
    // The first path announces its size; for the second the limit can be applied only by counting
    // what arrives. Both send 100000 bytes, far over the limit of 1000 and within 200000.
    for (const char* path : {"/big", "/big-unsized"}) {
        HttpReply tooBig = await(http->download(server.url(path), 1000));
        EXPECT_TRUE(tooBig.failed) << path;
        EXPECT_LE(tooBig.body.size(), 1000u) << path;
        HttpReply fits = await(http->download(server.url(path), 200000));
        EXPECT_FALSE(fits.failed) << path << ": " << fits.error;
        EXPECT_EQ(fits.body.size(), 100000u) << path;
    }
}

TEST_F(HttpClientTest, NetworkOffFailsRequestsLikeADeadNetwork) {
    HttpCall underWay = http->get(server.url("/slow"));
    nettest::frames(engine, 3);
    // The number stays the same when the network goes off and rises when it comes back, so
    // comparing it with an older one tells whether the network has returned since.
    auto generation = http->networkGeneration();
    http->setNetworkEnabled(false);
    // The handler is still blocked, so this failure can come only from the switch.
    EXPECT_TRUE(await(underWay).failed);
    HttpReply refused = await(http->get(server.url("/hello")));
    EXPECT_TRUE(refused.failed);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(http->networkGeneration(), generation);

    http->setNetworkEnabled(true);
    EXPECT_GT(http->networkGeneration(), generation);
    EXPECT_EQ(await(http->get(server.url("/hello"))).body, "hello");
}

}  // namespace
