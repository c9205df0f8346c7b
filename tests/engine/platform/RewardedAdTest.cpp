/*
 * Plays advertisements frame by frame and checks which events reach the listener, and in what
 * order. An advertisement is created, given a listener, loaded and shown; the engine's frames then
 * move its countdown on until the reward, and a tap on the close caption ends it. The events come
 * from a thread other than the app's, so Recorder locks its list and the tests read it through
 * events().
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/services/RewardedAd.h"

using namespace engine;
using namespace platform_test;

namespace {

// Writes down what arrives and on which thread.
struct Recorder : RewardedAdListener {
    std::mutex mutex;
    std::vector<std::string> events;
    double amount = 0;
    bool onAppThread = false;
    // Taken at construction, so a Recorder has to be made on the app's thread.
    const std::thread::id app = std::this_thread::get_id();

    void note(std::string event) {
        std::lock_guard lock(mutex);
        // Stays true once a single event has come on the app's thread.
        onAppThread |= std::this_thread::get_id() == app;
        events.push_back(std::move(event));
    }
    void OnAdLoaded() override { note("loaded"); }
    void OnAdFailedToLoad(const std::string&) override { note("failed to load"); }
    void OnAdOpening() override { note("opening"); }
    void OnAdFailedToShow(const std::string&) override { note("failed to show"); }
    void OnUserEarnedReward(const AdReward& reward) override {
        // Set before note takes the lock, so whoever has read "reward" from the list also sees the
        // amount.
        amount = reward.amount;
        note("reward");
    }
    void OnAdClosed() override { note("closed"); }
};

class RewardedAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        ad = ads.create("house-unit");
        ad->setListener(&recorder);
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    std::vector<std::string> events() {
        // Without the flush, events still on their way from the other thread would be missed.
        ads.flush();
        std::lock_guard lock(recorder.mutex);
        return recorder.events;
    }

    // Members go in reverse order: the advertisement first, then its listener, the service and the
    // engine.
    Engine engine;
    RewardedAds ads{engine};
    Recorder recorder;
    std::unique_ptr<RewardedAd> ad;
};

TEST_F(RewardedAdTest, WatchingToTheEndEarnsTheReward) {
    ad->load();
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded"}));
    ad->show();
    EXPECT_TRUE(ads.showing());
    runFor(engine, 4.5);
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded", "opening"}));
    EXPECT_TRUE(findCaption(engine, "あと 1 秒"));
    // 5.5 seconds in all: the reward falls somewhere after 4.5.
    runFor(engine, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded", "opening", "reward"}));
    EXPECT_EQ(recorder.amount, 10);
    EXPECT_TRUE(findCaption(engine, "報酬を獲得しました"));

    ASSERT_TRUE(tapCaption(engine, "閉じる"));
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_FALSE(recorder.onAppThread);  // as a network's would, the events come from elsewhere

    ad->show();  // one load, one showing
    EXPECT_EQ(events().back(), "failed to show");
}

TEST_F(RewardedAdTest, ClosingEarlyEarnsNothing) {
    ads.settings().rewardAmount = 25;
    ad->load();
    ad->show();
    runFor(engine, 2);
    ASSERT_TRUE(tapCaption(engine, "閉じる"));
    // Long enough for the reward had the countdown gone on after closing.
    runFor(engine, 10);
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_EQ(recorder.amount, 0);
}

TEST_F(RewardedAdTest, FailuresAndADestroyedAdvertisementReportNothingFurther) {
    ad->show();
    EXPECT_EQ(events(), (std::vector<std::string>{"failed to show"}));
    ads.settings().available = false;
    ad->load();
    EXPECT_EQ(events().back(), "failed to load");

    ads.settings().available = true;
    // The same advertisement can be loaded again after a failure.
    ad->load();
    ad->show();
    engine.frame(1.0 / 30);
    auto before = events();
    EXPECT_EQ(before.back(), "opening");
    ad->destroy();
    EXPECT_FALSE(ads.showing());
    runFor(engine, 6);
    EXPECT_EQ(events(), before);  // neither a reward nor a close once destroyed
}

}  // namespace

namespace {

// Scene objects may keep their advertisements until after the engine's services are gone.
TEST_F(RewardedAdTest, AnAdvertisementMayOutliveItsService) {
    // A service of the test's own, so that it can go while the advertisement and the engine
    // remain.
    auto service = std::make_unique<RewardedAds>(engine);
    auto late = service->create("late");
    late->setListener(&recorder);
    late->load();
    late->show();
    service.reset();
    late->show();
    late->destroy();
    EXPECT_FALSE(findCaption(engine, "広告"));
}

}  // namespace
