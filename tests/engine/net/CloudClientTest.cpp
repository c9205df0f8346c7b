/*
 * Signs clients in, then writes, reads and observes values against a fake service in the same
 * process. Its handlers run on the server's threads, so its state is guarded by one mutex, which
 * tests take themselves or through get and set. Each stored value carries the number of its last
 * write; a poll sends the number it knows and is held until the value has another or the wait is
 * over. The client moves on as the tests pump the engine.
 */
#include "engine/net/CloudClient.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"

using namespace engine;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// The cloud database's protocol as the client expects it, just enough of it: versions per path only.
class FakeCloud {
public:
    // The handlers capture this object, so it must outlive the running server.
    explicit FakeCloud(httplib::Server& routes) {
        routes.Post("/auth/anonymous", [this](const auto&, auto& res) {
            std::lock_guard lock(mutex);
            // The first sign-in gives "token-1" and "user1", the second "token-2" and "user2", so
            // tests can name their paths beforehand.
            int n = ++signIns;
            tokens["token-" + std::to_string(n)] = "user" + std::to_string(n);
            res.set_content(Json{{"uid", "user" + std::to_string(n)}, {"token", "token-" + std::to_string(n)}}.dump(),
                            "application/json");
        });
        routes.Put(R"(/db/(.+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            if (!allowed(req, res, false)) return;
            // Each 503 uses up one of the refusals, and nothing is recorded or stored for it, so
            // the list of writes holds accepted ones only.
            if (busyWrites > 0) {
                --busyWrites;
                res.status = 503;
                return;
            }
            writes.push_back(req.matches[1].str() + " " + req.body);
            store(req.matches[1], req.body);
            res.set_content(Json{{"version", version}}.dump(), "application/json");
        });
        routes.Get(R"(/db/(.+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex);
            if (!allowed(req, res, true)) return;
            std::string path = req.matches[1];
            if (req.has_param("since")) {
                std::uint64_t since = std::stoull(req.get_param_value("since"));
                // Counted before the wait, so a test can see that a poll has arrived while it is
                // still being held.
                ++polls;
                // The wait lets go of the mutex, so a write can come in meanwhile and wake it. A
                // path not yet written has number 0 here, so a poll with since=0 is held until its
                // first write.
                changed.wait_for(lock, std::chrono::seconds(std::stoi(req.get_param_value("wait"))),
                                 [&] { return closing || values[path].second != since; });
                if (values[path].second == since) {
                    res.status = 204;
                    return;
                }
            }
            auto& [json, v] = values[path];
            // A path that was never written holds an empty string, which the parser would reject
            // with an exception; it is sent as null.
            Json value = json.empty() ? Json() : Json::parse(json);
            res.set_content(Json{{"version", v}, {"value", value}}.dump(), "application/json");
        });
    }

    // As a write from another device, or from the service itself.
    void set(const std::string& path, const std::string& json) {
        std::lock_guard lock(mutex);
        store(path, json);
    }
    // Wakes the held polls, which then answer 204 if nothing has changed, so that they do not
    // delay the server's stop.
    void close() {
        std::lock_guard lock(mutex);
        closing = true;
        changed.notify_all();
    }
    // Returns a copy made under the mutex. The argument is only a reference to one of the members,
    // so nothing is read before the lock is held.
    template <typename T>
    T get(const T& field) {
        std::lock_guard lock(mutex);
        return field;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::string> tokens;  // to user ids
    std::map<std::string, std::pair<std::string, std::uint64_t>> values;
    std::uint64_t version = 0;
    std::vector<std::string> writes;
    int signIns = 0;
    int busyWrites = 0;
    int polls = 0;
    bool closing = false;

private:
    // The caller must hold the mutex. The counter is shared by all paths and raised before use, so
    // the first write gets 1 and 0 stays free to mean "never written".
    void store(const std::string& path, const std::string& json) {
        values[path] = {json, ++version};
        changed.notify_all();
    }

    // Expects the mutex to be held. On refusal it has already set the status, 401 for an unknown
    // token and 403 for a path that is not the user's, so the handler just returns. The slash in
    // the prefix matters: user1 may use "users/user1/a" but not "users/user10".
    bool allowed(const httplib::Request& req, httplib::Response& res, bool reading) {
        auto header = req.get_header_value("Authorization");
        auto token = tokens.find(header.starts_with("Bearer ") ? header.substr(7) : "");
        if (token == tokens.end()) {
            res.status = 401;
            return false;
        }
        std::string path = req.matches[1];
        const std::string& uid = token->second;
        if (path == "users/" + uid || path.starts_with("users/" + uid + "/") ||
            (reading && path == "user_to_account_map/" + uid))
            return true;
        res.status = 403;
        return false;
    }
};

class CloudClientTest : public ::testing::Test {
protected:
    // The server's handlers use what the fixture holds: stop it before that goes.
    ~CloudClientTest() override { server.stop(); }

    void SetUp() override {
        certificate.writePem(temp.path / "ca.pem");
        server.start();
        http = std::make_shared<HttpClient>(engine, HttpSettings{.caFile = temp.path / "ca.pem"});
    }
    void TearDown() override { cloud.close(); }

    // Clients made without an argument share one identity file, so a second one behaves like the
    // same device started again.
    std::unique_ptr<CloudClient> client(std::filesystem::path identity = {}) {
        return std::make_unique<CloudClient>(
            engine, http,
            CloudSettings{.url = server.url(""),
                          .identityFile = identity.empty() ? temp.path / "data" / "cloud-user.json" : identity,
                          .observeWait = 1});
    }

    // Takes the task by value, so callers holding one in a variable move it in. When the pump
    // gives up, the test fails and a default value is returned.
    template <typename T>
    T await(Task<T> task) {
        EXPECT_TRUE(nettest::pump(engine, [&] { return task.done(); }));
        return task.done() ? task.result() : T{};
    }

    std::unique_ptr<CloudClient> signedInClient() {
        auto c = client();
        EXPECT_FALSE(await(c->signInAnonymously()).failed);
        return c;
    }

    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost,IP:127.0.0.1"};
    nettest::TestServer server{certificate};
    // Needs the server to register its routes, so it is declared after it and destroyed before it;
    // hence the explicit stop in the destructor.
    FakeCloud cloud{server.routes()};
    Engine engine;
    std::shared_ptr<HttpClient> http;
};

TEST_F(CloudClientTest, KeepsTheSignedInUserOnTheDevice) {
    auto first = client();
    EXPECT_FALSE(first->signedIn());
    Task<CloudSignIn> signIn = first->signInAnonymously();
    // Called while the first sign-in is still running: it must join that one, as a second request
    // would raise the count checked at the end.
    Task<CloudSignIn> again = first->signInAnonymously();
    CloudSignIn result = await(std::move(signIn));
    ASSERT_FALSE(result.failed) << result.error;
    EXPECT_EQ(result.uid, "user1");
    EXPECT_TRUE(again.done());
    EXPECT_EQ(first->userId(), "user1");
    auto file = temp.path / "data" / "cloud-user.json";
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // With the first client gone, the next one can know the user only from the file.
    first.reset();

    auto later = client();
    EXPECT_TRUE(later->signedIn());
    EXPECT_EQ(later->userId(), "user1");
    Task<CloudSignIn> known = later->signInAnonymously();
    ASSERT_TRUE(known.done());
    EXPECT_EQ(known.result().uid, "user1");
    // The stored token has to be a working one, or the service would answer 401.
    EXPECT_FALSE(await(later->setRawJson("users/user1", R"({"appData":{}})")).failed);
    EXPECT_EQ(cloud.get(cloud.signIns), 1);
}

TEST_F(CloudClientTest, WritesArriveInOrderAfterAnOutage) {
    enum Outage { NetworkOff, ServiceBusy, Offline };
    for (Outage outage : {NetworkOff, ServiceBusy, Offline}) {
        SCOPED_TRACE(outage);
        // From the second round on the client finds user1 in the identity file. A fresh sign-in
        // would make it user2, whose writes to this path are refused.
        auto c = signedInClient();
        {
            std::lock_guard lock(cloud.mutex);
            cloud.writes.clear();
            cloud.busyWrites = outage == ServiceBusy ? 3 : 0;
        }
        if (outage == NetworkOff) http->setNetworkEnabled(false);
        if (outage == Offline) c->goOffline();

        std::vector<Task<CloudWrite>> writes;
        for (int n = 1; n <= 3; ++n) writes.push_back(c->setRawJson("users/user1", fmt::format(R"({{"n":{}}})", n)));
        // A busy service is left out, because its three refusals may be over before the frames
        // are, with the writes already accepted.
        if (outage != ServiceBusy) {
            nettest::frames(engine, 120);
            EXPECT_EQ(c->pendingWrites(), 3u);
            EXPECT_TRUE(cloud.get(cloud.writes).empty());
        }
        http->setNetworkEnabled(true);
        c->goOnline();

        ASSERT_TRUE(nettest::pump(engine, [&] { return c->pendingWrites() == 0; }));
        for (auto& w : writes) EXPECT_TRUE(w.done() && !w.result().failed);
        // The exact list shows that each write was accepted once and that retries did not change
        // the order.
        EXPECT_EQ(cloud.get(cloud.writes), (std::vector<std::string>{R"(users/user1 {"n":1})", R"(users/user1 {"n":2})",
                                                                     R"(users/user1 {"n":3})"}));
    }
}

TEST_F(CloudClientTest, RefusedWritesFailWithoutHoldingBackTheRest) {
    auto stranger = client(temp.path / "nobody.json");
    EXPECT_TRUE(stranger->setRawJson("users/user1", "{}").done());

    auto c = signedInClient();
    // These paths are turned down by the client itself: the task is done before a frame has been
    // pumped.
    for (const char* path : {"users/../user1", "users//user1", "", "users/user1?x=1"}) {
        Task<CloudWrite> w = c->setRawJson(path, "{}");
        ASSERT_TRUE(w.done()) << path;
        EXPECT_TRUE(w.result().failed) << path;
    }
    Task<CloudWrite> notJson = c->setRawJson("users/user1", "{appData:");
    ASSERT_TRUE(notJson.done());
    EXPECT_TRUE(notJson.result().failed);

    // The service answers this one with 403. The write queued behind it must still get through,
    // and only that one is recorded.
    Task<CloudWrite> forbidden = c->setRawJson("users/user2", R"({"n":0})");
    Task<CloudWrite> allowed = c->setRawJson("users/user1", R"({"n":1})");
    CloudWrite refused = await(std::move(forbidden));
    EXPECT_TRUE(refused.failed);
    CloudWrite taken = await(std::move(allowed));
    EXPECT_FALSE(taken.failed) << taken.error;
    EXPECT_EQ(cloud.get(cloud.writes), std::vector<std::string>{R"(users/user1 {"n":1})"});
}

TEST_F(CloudClientTest, ReadsAndObservesValues) {
    auto c = signedInClient();
    cloud.set("user_to_account_map/user1", R"("acct-42")");
    CloudValue account = await(c->read("user_to_account_map/user1"));
    ASSERT_FALSE(account.failed) << account.error;
    EXPECT_TRUE(account.exists);
    EXPECT_EQ(account.json, R"("acct-42")");
    // Reading a path without a value succeeds and reports that nothing exists; only a refused path
    // counts as a failure.
    CloudValue nothing = await(c->read("users/user1"));
    ASSERT_FALSE(nothing.failed) << nothing.error;
    EXPECT_FALSE(nothing.exists);
    EXPECT_TRUE(await(c->read("user_to_account_map/user2")).failed);

    std::vector<std::string> seen;
    CloudObserverId id = c->observe("users/user1", [&](const CloudValue& v) { seen.push_back(v.json); });
    ASSERT_TRUE(nettest::pump(engine, [&] { return cloud.get(cloud.polls) > 0; }));
    EXPECT_FALSE(await(c->setRawJson("users/user1", R"({"appData":{"userPoint":7}})")).failed);
    // Waiting here keeps the two changes apart: the service holds only the latest value, so a
    // second write made too early could hide the first.
    ASSERT_TRUE(nettest::pump(engine, [&] { return seen.size() == 1; }));
    cloud.set("users/user1", R"({"appData":{"userPoint":8},"charList":[]})");
    ASSERT_TRUE(nettest::pump(engine, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{R"({"appData":{"userPoint":7}})",
                                              R"({"appData":{"userPoint":8},"charList":[]})"}));
    c->stopObserving(id);

    // A path kept synced answers from its last value while offline.
    c->keepSynced("user_to_account_map/user1");
    int polls = cloud.get(cloud.polls);
    ASSERT_TRUE(nettest::pump(engine, [&] { return cloud.get(cloud.polls) > polls; }));
    c->goOffline();
    CloudValue kept = await(c->read("user_to_account_map/user1"));
    EXPECT_FALSE(kept.failed) << kept.error;
    EXPECT_EQ(kept.json, R"("acct-42")");
    // This path was observed earlier but not kept synced, so there is no answer for it offline.
    EXPECT_TRUE(await(c->read("users/user1")).failed);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
