/*
 * Drives one or two simulated phones through readings, a version check, a backup restore and the
 * settings page, and checks both the replies and the state the app keeps from them. Each phone is
 * a Device with its own engine and folder, and an answer arrives only while that phone's engine is
 * being run, which the tests do through await and pump. AppSetting is static and so common to both
 * phones, which is why it is reset between them and again in TearDown.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/net/CloudStore.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/net/ServiceHosts.h"
#include "core/net/VersionCheckResult.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "core/ui/share/ServiceWebView.h"
#include "corenet/Await.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/json/Json.h"
#include "engine/net/CloudClient.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/WebView.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/LogCapture.h"
#include "service/ServiceTest.h"

using namespace engine;
using corenettest::await;
using WebRequestUtil::FortuneWebRequestUtil;
using Json = nlohmann::ordered_json;

namespace {

// The app's web client and cloud store against the stand-in service, in this process over HTTPS, under the fixed
// host name that the app uses for it.
class LiveServiceTest : public service::test::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the device would be built from a server that may not be there.
        if (HasFatalFailure()) return;
        device = std::make_unique<Device>(*this, "one");
    }
    void TearDown() override {
        // The app-wide state goes first, because it can hold a share of a cloud store made on a
        // device's engine. The devices then go before the base class's own teardown, in the
        // reverse order of SetUp.
        AppSetting::ResetProcessState();
        other.reset();
        device.reset();
        ServiceTest::TearDown();
        // Checked last, so that errors logged while the phones shut down count as well.
        EXPECT_EQ(Log::errorCount(), 0) << log.all();
    }

    // One phone: its engine, web client, cloud client and local stores.
    struct Device {
        // The name becomes a folder under the test's root, so two phones in one test share no
        // files. The client gets the server's own certificate file to verify against, and the
        // fixed host name is tied to whatever port the server is listening on.
        Device(LiveServiceTest& test, const std::string& name)
            : folder(test.root / name),
              engine(EngineOptions{.startTime = test.now()}),
              http(std::make_shared<HttpClient>(
                  engine, HttpSettings{.caFile = test.server->certificateFile(),
                                       .hosts = {{.host = ServiceHosts::active.api, .port = test.server->port()}}})) {
            engine.provide(http);
            // The cloud client uses the same HTTP client as the rest of the phone. Its identity
            // file lies in the phone's folder, so a phone with another folder starts without this
            // one's cloud user, which the restore test depends on.
            engine.provide(
                std::make_shared<CloudClient>(engine, http,
                                              CloudSettings{.url = ServiceHosts::address(ServiceHosts::active.cloud),
                                                            .identityFile = folder / "cloud-user.json",
                                                            .observeWait = 1}));
            engine.provide(std::make_shared<KeyValueStore>(folder));
            engine.provide(std::make_shared<CredentialStore>(folder, CredentialBackend::File));
        }

        // Each call adds another "Web" object with a client of its own under the persistent root.
        // References from earlier calls stay usable for as long as the engine lives.
        FortuneWebRequestUtil& web() {
            auto& client = engine.scenes().persistent().root().addChild("Web").add<FortuneWebRequestUtil>();
            client.SetDomain(ServiceHosts::active.api, true);
            return client;
        }
        // A fatal assertion cannot be used in a function that returns a value, so a sign-in that
        // never completes is recorded as a failure and the store is still returned, without user
        // data.
        std::shared_ptr<CloudStore> signedInStore() {
            auto store = std::make_shared<CloudStore>(engine);
            store->Init();
            EXPECT_TRUE(nettest::pump(engine, [&] { return store->UserData().has_value(); }));
            return store;
        }

        // Members are initialised in this order whatever order the constructor lists. The HTTP
        // client is given the engine, so the engine has to be declared before it.
        std::filesystem::path folder;
        Engine engine;
        std::shared_ptr<HttpClient> http;
    };

    LogCapture log;
    std::unique_ptr<Device> device, other;
};

TEST_F(LiveServiceTest, EveryReadingComesBackGoodAndIsKept) {
    // The calls below put their results into this record, each kind of reading into a field of its
    // own, so it has to exist before the first request.
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    auto& data = *AppSetting::appData;
    auto& e = device->engine;
    std::string today = DateUtility::DateUtil::Format(DateUtility::DateUtil::Now(), DateUtility::DateForm::Compact);

    // False is the good outcome of these calls, which is why the result is compared and not tested
    // for truth. The status checked next shows that a good reading was really stored.
    ASSERT_EQ(await(e, device->web().GetTypeFortune(5, 14)), false) << log.all();
    EXPECT_TRUE(data.FortuneTypeResult.status);
    // Month and day are passed as one number, month times 100 plus day: 5 and 14 give 514, and 12
    // and 31 give 1231 further down.
    EXPECT_EQ(data.FortuneTypeResult.result.typeId, service::test::expectedType(514));
    int type = data.FortuneTypeResult.result.typeId;

    ASSERT_EQ(await(e, device->web().GetFortune(type, 22)), false) << log.all();
    EXPECT_TRUE(data.FortuneResult.status);
    EXPECT_EQ(data.FortuneResult.input.date, today);
    EXPECT_EQ(data.FortuneResult.input.tellerId, 22);
    EXPECT_FALSE(data.FortuneResult.result.text1.empty());

    ASSERT_EQ(await(e, device->web().GetFortuneTomorrow(type, 1)), false) << log.all();
    EXPECT_TRUE(data.FortuneTomorrowResult.status);
    // Dates in the compact form are compared as text. That puts a later day higher only because
    // larger units come first at a fixed width, as in 20240131 before 20240201.
    EXPECT_GT(data.FortuneTomorrowResult.input.date, today);

    ASSERT_EQ(await(e, device->web().GetSupremeFortune(3, 1)), false) << log.all();
    EXPECT_TRUE(data.FortuneSupremeResult.status);
    EXPECT_EQ(data.FortuneSupremeResult.input.categoryId, 3);
    EXPECT_EQ(data.FortuneSupremeResult.result.texts.size(), 4u);

    ASSERT_EQ(await(e, device->web().GetMiniFortune(1)), false) << log.all();
    EXPECT_TRUE(data.FortuneMiniResult.status);
    EXPECT_EQ(data.FortuneMiniResult.input.tellerId, 1);

    // This variant hands back the reply text itself, so the type is read from the JSON and not
    // from the app's record.
    auto guest = await(e, device->web().GetTypeFortuneJsonString(12, 31));
    ASSERT_TRUE(guest);
    EXPECT_EQ(Json::parse(*guest)["result"]["typeId"], service::test::expectedType(1231));

    auto verdict = await(e, device->web().GetVersionCheckJsonString({{"os", "Android"}, {"version", "1.0.0"}}));
    VersionCheckResultAsset::VersionCheckResult version;
    // The reply is dereferenced only after it is known to be there, because && stops at the first
    // false operand.
    ASSERT_TRUE(verdict && engine::fromJson(*verdict, version)) << log.all();
    EXPECT_TRUE(version.status);
    EXPECT_EQ(version.os, "Android");
    EXPECT_EQ(version.version, "1.0.0");
}

TEST_F(LiveServiceTest, ASavedBackupIsRestoredOnAnotherPhone) {
    // The first phone saves; its cloud user has a backup account that the service keeps.
    auto store = device->signedInStore();
    std::string account;
    // The account comes through a callback, possibly some frames later. An empty string means that
    // it has not arrived yet.
    store->LoadAccount([&](const std::string& a) { account = a; });
    ASSERT_TRUE(nettest::pump(device->engine, [&] { return !account.empty(); })) << log.all();

    // Saving works on the app-wide state, so the store, the record and the character list are all
    // set before SaveAppData is called.
    AppSetting::store = store;
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    AppSetting::appData->userNickName = "ケン";
    // A space and an ampersand have a meaning of their own in queries and forms. The restore below
    // succeeds only if the password reaches the service unchanged both times.
    AppSetting::appData->password = "pass word&1";
    AppSetting::appData->userPoint = 777;
    AppSetting::charList = std::make_unique<CharListAsset::CharList>();
    AppSetting::charList->charData.resize(22);
    AppSetting::charList->charData[9].favorite = true;
    AppSetting::SaveAppData(true);
    auto* client = device->engine.service<CloudClient>();
    // The save may still be on its way when SaveAppData returns. The phone must not be destroyed
    // before the count of pending writes is zero, or the backup could be incomplete.
    ASSERT_TRUE(nettest::pump(device->engine, [&] { return client->pendingWrites() == 0; }));
    // With the app's state cleared, the values checked at the end can only have come from the
    // service. The local pointer keeps the store alive long enough to read its user id.
    AppSetting::ResetProcessState();
    std::string firstUser = store->userId();
    // One engine runs at a time; the store outlives its own, as the app-wide state's may.
    device.reset();
    store.reset();

    // The second phone has a cloud user of its own and asks for the first phone's records.
    other = std::make_unique<Device>(*this, "two");
    auto otherStore = other->signedInStore();
    // With equal ids the test would only show a user getting back its own records.
    ASSERT_NE(otherStore->userId(), firstUser);
    auto& web = other->web();
    // A wrong password still gets a well-formed reply. The refusal is in its status, not in a
    // missing answer.
    auto wrong = await(other->engine, web.GetBackupRestoreJsonString(
                                          {{"uid", otherStore->userId()}, {"account", account}, {"password", "nope"}}));
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(Json::parse(*wrong)["status"].get<bool>());

    auto reply =
        await(other->engine, other->web().GetBackupRestoreJsonString(
                                 {{"uid", otherStore->userId()}, {"account", account}, {"password", "pass word&1"}}));
    ASSERT_TRUE(reply && !reply->empty()) << log.all();
    Json restored = Json::parse(*reply);
    ASSERT_TRUE(restored["status"].get<bool>()) << *reply;
    EXPECT_EQ(restored["result"]["appData"]["userNickName"], "ケン");
    EXPECT_EQ(restored["result"]["appData"]["userPoint"], 777);
    EXPECT_EQ(restored["result"]["charList"]["charData"][9]["favorite"], true);
}

TEST_F(LiveServiceTest, TheSettingsPageShowsTheAccountInTheApp) {
    auto store = device->signedInStore();
    store->LoadAccount([](const std::string& account) { AppSetting::Account = account; });
    auto& e = device->engine;
    ASSERT_TRUE(nettest::pump(e, [] { return !AppSetting::Account.empty(); }));

    e.scenes().define("ControlScene", [](Scene& scene) { scene.root().addChild("Help").add<HelpWebView>(); });
    e.scenes().load("ControlScene");
    // The scene is built in a frame, so the object can be looked up only after one has run.
    e.frame(1.0 / 30);
    auto* help = e.scenes().active()->find("Help")->get<HelpWebView>();
    ASSERT_TRUE(help && help->webViewObject);
    std::string page = "https://miranowa.localhost/settings/?account=" + AppSetting::Account;
    // The end of loading is recognised by the line the page's callback writes to the log. The
    // account was joined to the address as it is, so the two match only if it has no characters
    // that need percent encoding.
    ASSERT_TRUE(nettest::pump(e, [&] { return log.all().find("CallOnLoaded[" + page + "]") != std::string::npos; }))
        << log.all();
    EXPECT_FALSE(help->webViewObject->title().empty());

    // With MIRANOWA_SHOTS naming a folder, the screen is kept there to be looked at.
    if (const char* folder = std::getenv("MIRANOWA_SHOTS")) {
        nettest::frames(e, 10);
        auto renderer = Renderer::offscreen({540, 960});
        Painter painter;
        e.draw(painter);
        // The picture is 540 by 960 while the painter's commands are in canvas units, so the
        // renderer needs the canvas size to fit one to the other.
        renderer->render(painter, e.canvasSize());
        writePng(renderer->capture(), std::string(folder) + "/settings-page.png");
    }
}

}  // namespace
