/*
 * Starts the whole app without an audio device in a folder of its own and talks to its embedded
 * service through the engine's HTTP and cloud clients. Requests are coroutine tasks, so the
 * fixture wraps each in a routine and turns the engine's frames until the result is there. The
 * tests then look at the reply and, in one case, at the count of logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/AppHost.h"
#include "engine/base/Log.h"
#include "engine/net/CloudClient.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

using app::AppHost;

// Bridges a task to a routine the engine can run. out stays empty until the task has finished,
// which is how await knows when to stop.
template <typename T>
Routine store(Task<T> task, std::optional<T>& out) {
    out = co_await std::move(task);
}

class AppHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests from sharing a data folder, and leftovers of an earlier run
        // are removed before the host opens it.
        folder = std::filesystem::temp_directory_path() /
                 ("miranowa-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // The count is static and outlives a test, so it must start from zero for the check at a
        // test's end to mean anything.
        Log::resetErrorCount();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the task as a routine, frame by frame, until it has finished.
    template <typename T>
    T await(AppHost& host, Task<T> task) {
        std::optional<T> out;
        host.engine().startRoutine(store(std::move(task), out), nullptr);
        // Each round lets outside work finish, then runs a frame in which the routine can pick up
        // its result. 3000 frames of 1/30 s give up after 100 s of engine time.
        for (int i = 0; i < 3000 && !out; ++i) {
            host.engine().outsideWork().waitIdle(std::chrono::seconds(10));
            host.engine().frame(1.0 / 30);
        }
        EXPECT_TRUE(out.has_value());
        return out.value_or(T{});
    }

    std::filesystem::path folder;
};

// The app reaches its own service under a host name that stays the same whatever port the service got.
TEST_F(AppHostTest, TheEmbeddedServiceAnswersUnderItsFixedName) {
    AppHost host({.dataFolder = folder, .seed = 5, .audioDevice = false});
    auto* http = host.engine().service<HttpClient>();
    ASSERT_NE(http, nullptr);
    auto reply = await(
        host,
        http->postForm("https://miranowa.localhost/api/app/version", {{"os", "Android"}, {"version", "1.0.0"}}).task());
    EXPECT_FALSE(reply.failed) << reply.error;
    // The text searched for has no space after the colon, so it relies on the reply being compact
    // JSON.
    EXPECT_NE(reply.body.find("\"status\":true"), std::string::npos) << reply.body;

    auto* cloud = host.engine().service<CloudClient>();
    ASSERT_NE(cloud, nullptr);
    auto signIn = await(host, cloud->signInAnonymously());
    EXPECT_FALSE(signIn.failed) << signIn.error;
    EXPECT_FALSE(signIn.uid.empty());
    EXPECT_EQ(Log::errorCount(), 0);
}

// A cut network must fail the request rather than leave it waiting, and the same host must answer
// again once the network is back.
TEST_F(AppHostTest, TheNetworkSwitchCutsTheService) {
    AppHost host({.dataFolder = folder, .seed = 5, .audioDevice = false});
    host.setNetwork(false);
    auto* http = host.engine().service<HttpClient>();
    auto reply = await(host, http->get("https://miranowa.localhost/").task());
    EXPECT_TRUE(reply.failed);
    host.setNetwork(true);
    reply = await(host, http->get("https://miranowa.localhost/").task());
    EXPECT_FALSE(reply.failed) << reply.error;
}

}  // namespace
