/*
 * Runs the cloud store against an in-process TLS server whose routes are answered by FakeCloud,
 * and judges it by the writes that arrive, the callbacks that fire and the exact log lines.
 * Requests make progress only while the engine runs frames, so the tests pump the engine until a
 * condition holds and then often run some extra frames to catch an unwanted late call. A sign-in
 * belongs to the CloudClient, which the engine provides as a service; stores built later on the
 * same engine take the user from it.
 */
#include "core/net/CloudStore.h"
#include "core/state/AppSetting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "corenet/net/FakeCloud.h"
#include "engine/json/Json.h"
#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/LogCapture.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

class CloudStoreTest : public ::testing::Test {
protected:
    // The server's handlers use what the fixture holds: stop it before that goes.
    ~CloudStoreTest() override { server.stop(); }

    void SetUp() override {
        // The HTTP client gets the test server's own certificate as its CA file, so the file is
        // written before the client is built.
        certificate.writePem(temp.path / "ca.pem");
        server.start();
        http = std::make_shared<HttpClient>(engine, HttpSettings{.caFile = temp.path / "ca.pem"});
        engine.provide(http);
    }
    void TearDown() override {
        // A test may have put a store built on this engine into the app-wide state, which outlives
        // the fixture; the reset runs while the engine still exists.
        AppSetting::ResetProcessState();
        // Lets go of reads that FakeCloud is holding open. TearDown runs before the destructor, so
        // no handler is still waiting when the server is stopped there.
        cloud.close();
        EXPECT_EQ(Log::errorCount(), 0) << log.all();
    }

    // Kept apart from SetUp so that a test can first try a store on an engine that has no cloud
    // client. The server must already be running, because its URL goes into the settings.
    std::shared_ptr<CloudClient> provideClient() {
        auto client = std::make_shared<CloudClient>(
            engine, http,
            CloudSettings{.url = server.url(""), .identityFile = temp.path / "cloud-user.json", .observeWait = 1});
        engine.provide(client);
        return client;
    }
    // A store whose device has signed in before.
    std::unique_ptr<CloudStore> signedInStore() {
        auto client = provideClient();
        Task<CloudSignIn> signIn = client->signInAnonymously();
        // The sign-in is finished before the store exists, so Init finds the user at once and the
        // store can save or load without another frame.
        EXPECT_TRUE(nettest::pump(engine, [&] { return signIn.done(); }));
        auto store = std::make_unique<CloudStore>(engine);
        store->Init();
        EXPECT_TRUE(store->UserData());
        return store;
    }
    // The added newline pins the end of the line: a search for "#user1" does not match "#user10".
    // The start is not pinned.
    bool logged(const std::string& line) const { return log.all().find(line + "\n") != std::string::npos; }
    // Counts occurrences of the text, not whole lines; the search resumes one character after each
    // hit.
    int count(const std::string& line) const {
        int n = 0;
        std::string all = log.all();
        for (auto at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++n;
        return n;
    }

    LogCapture log;
    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost,IP:127.0.0.1"};
    nettest::TestServer server{certificate};
    corenettest::FakeCloud cloud{server.routes()};
    Engine engine;
    std::shared_ptr<HttpClient> http;
};

// The password and the nested levelId are there to be followed through the local and the cloud
// copy.
AppDataAsset::AppData someSave() {
    AppDataAsset::AppData data;
    data.userNickName = "ケン";
    data.password = "s3cret";
    data.userPoint = 1234;
    data.FortuneResult.status = true;
    data.FortuneResult.result.levelId = 4;
    return data;
}

// Ids run from 0 to 21 and match the index, with heartPoint from 0 to 210, so a lost or shifted
// row shows up in a comparison.
CharListAsset::CharList allCharacters() {
    CharListAsset::CharList list;
    list.charData.resize(22);
    for (int id = 0; id < 22; ++id) {
        list.charData[id].id = id;
        list.charData[id].name = "name" + std::to_string(id);
        list.charData[id].heartPoint = id * 10;
    }
    list.charData[5].favorite = true;
    return list;
}

// Follows one sign-in through two stores. The first has no user until the reply arrives, and a
// save made in that gap is dropped for the cloud, not queued. The second finds the client already
// signed in and has its user as soon as Init returns.
TEST_F(CloudStoreTest, SignsInOnceAndLaterStoresAdoptTheUserAtOnce) {
    provideClient();
    auto first = std::make_unique<CloudStore>(engine);
    first->Init();
    EXPECT_TRUE(logged("CloudStore: 初期化します"));
    EXPECT_TRUE(logged("CloudStore: ユーザを登録します"));
    EXPECT_FALSE(first->UserData());

    // Saved before the sign-in has come back: the save reaches only the local store.
    first->Save(someSave(), allCharacters());
    EXPECT_TRUE(logged("CloudStore: UserDataがないため、Saveできません"));

    ASSERT_TRUE(nettest::pump(engine, [&] { return first->UserData().has_value(); }));
    EXPECT_EQ(first->userId(), "user1");
    EXPECT_EQ(count("CloudStore: ユーザ作成成功: #user1"), 2);

    auto second = std::make_unique<CloudStore>(engine);
    second->Init();
    ASSERT_TRUE(second->UserData());
    EXPECT_EQ(second->UserData()->UserId, "user1");
    EXPECT_TRUE(logged("CloudStore: ユーザは登録済み: #user1"));
    // Gives a second sign-in or a delayed save thirty frames to reach the server before both are
    // ruled out.
    nettest::frames(engine, 30);
    EXPECT_EQ(cloud.signInCount(), 1);
    EXPECT_TRUE(cloud.takeWrites().empty());
}

// Saves through AppSetting, so that the local stores and the cloud store are fed by the same call.
// The cloud body must equal the two local JSON values except for the password, which is blank in
// the local appData and present in what is sent.
TEST_F(CloudStoreTest, ASaveSendsWhatTheLocalKeysHoldWithThePassword) {
    engine.provide(std::make_shared<KeyValueStore>(temp.path / "data"));
    engine.provide(std::make_shared<CredentialStore>(temp.path / "data", CredentialBackend::File));
    AppSetting::store = std::shared_ptr<CloudStore>(signedInStore());
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>(someSave());
    AppSetting::charList = std::make_unique<CharListAsset::CharList>(allCharacters());
    AppSetting::SaveAppData(true);

    std::vector<std::string> writes;
    // takeWrites empties the server's list, so what each poll returns is collected here; otherwise
    // the write would be lost once the condition had seen it.
    ASSERT_TRUE(nettest::pump(engine, [&] {
        for (auto& w : cloud.takeWrites()) writes.push_back(w);
        return !writes.empty();
    }));
    ASSERT_EQ(writes.size(), 1u);
    const std::string prefix = "users/user1 ";
    ASSERT_TRUE(writes[0].starts_with(prefix)) << writes[0];
    Json sent = Json::parse(writes[0].substr(prefix.size()));

    auto* local = engine.service<KeyValueStore>();
    Json localData = Json::parse(local->getString("appData"));
    Json localList = Json::parse(local->getString("charData"));
    EXPECT_EQ(localData["password"], "");
    // Puts the password back into the local copy so that the two can be compared whole. Assigning
    // to an existing key keeps its place, which matters because ordered_json compares keys in
    // order.
    localData["password"] = "s3cret";
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.begin().key(), "appData");
    EXPECT_EQ(sent["appData"], localData);
    EXPECT_EQ(sent["appData"]["FortuneResult"]["result"]["levelId"], 4);
    EXPECT_EQ(sent["charList"], localList);
    EXPECT_EQ(sent["charList"]["charData"].size(), 22u);
    EXPECT_EQ(sent["charList"]["charData"][21]["name"], "name21");
}

// Reads the same path in three states: absent, a number and a string. Only the string reaches the
// callback.
TEST_F(CloudStoreTest, TheAccountIsReadFromTheAccountMap) {
    auto store = signedInStore();
    std::vector<std::string> accounts;
    auto remember = [&](const std::string& account) { accounts.push_back(account); };

    // Nothing there yet: the line names the user, and nobody is called.
    store->LoadAccount(remember);
    EXPECT_TRUE(logged("CloudStore: LoadAccountを行います uid:user1"));
    ASSERT_TRUE(
        nettest::pump(engine, [&] { return logged("CloudStore: LoadAccountでsnapshotがありません refkey:user1"); }));

    // Valid JSON but not a string: the content is logged, and the final check on accounts proves
    // that the callback was not run for it.
    cloud.set("user_to_account_map/user1", "42");
    store->LoadAccount(remember);
    ASSERT_TRUE(nettest::pump(engine, [&] { return logged("CloudStore: LoadAccountでsnapshotの内容は[42]"); }));

    cloud.set("user_to_account_map/user1", R"("MRN-0042")");
    store->LoadAccount(remember);
    ASSERT_TRUE(nettest::pump(engine, [&] { return !accounts.empty(); }));
    // Extra frames would expose a second call; the list must hold exactly the one account.
    nettest::frames(engine, 10);
    EXPECT_EQ(accounts, std::vector<std::string>{"MRN-0042"});
    EXPECT_TRUE(logged("CloudStore: LoadAccountの取得成功: [MRN-0042]"));
}

// Covers two ways to have no user: no client on the engine, and a client whose sign-in is refused.
// Both are ordinary log lines, not errors, since TearDown still expects an error count of zero.
TEST_F(CloudStoreTest, WithoutACloudUserNothingIsSentOrRead) {
    CloudStore noClient(engine);
    noClient.Init();
    EXPECT_TRUE(logged("CloudStore: authがnullなので処理を続行できません"));
    noClient.Save(someSave(), allCharacters());
    noClient.LoadAccount([](const std::string&) { ADD_FAILURE(); });
    EXPECT_TRUE(logged("CloudStore: UserDataがないため、Saveできません"));
    EXPECT_TRUE(logged("CloudStore: UserDataがないため、LoadAccountできません"));
    EXPECT_EQ(noClient.userId(), "");

    // A failed sign-in leaves the store without a user; the next store tries again.
    provideClient();
    {
        // The sign-in handler reads this flag on a server thread, so it is changed under the same
        // mutex.
        std::lock_guard lock(cloud.mutex);
        cloud.refuseSignIn = true;
    }
    CloudStore refused(engine);
    refused.Init();
    ASSERT_TRUE(nettest::pump(engine, [&] { return logged("CloudStore: ユーザ作成失敗"); }));
    EXPECT_FALSE(refused.UserData());
}

// Destroys the store while its sign-in is under way. The client still completes the sign-in, but
// the store's success line must not appear.
TEST_F(CloudStoreTest, AStoreThatHasGoneHearsNothing) {
    auto client = provideClient();
    auto store = std::make_unique<CloudStore>(engine);
    store->Init();
    store.reset();
    ASSERT_TRUE(nettest::pump(engine, [&] { return client->signedIn(); }));
    nettest::frames(engine, 5);
    EXPECT_FALSE(logged("CloudStore: ユーザ作成成功: #user1"));
}

// Observe keeps reporting, while Load answers for a single read. The thirty frames before the save
// let the observer meet the empty path; heard[0] holding a payload shows that the missing value
// was not reported.
TEST_F(CloudStoreTest, TheSaveReadsBackOnceAndOnEveryChange) {
    auto store = signedInStore();
    std::vector<std::optional<UserDataPayload>> heard;
    store->Observe([&](const std::optional<UserDataPayload>& payload) { heard.push_back(payload); });
    nettest::frames(engine, 30);

    store->Save(someSave(), allCharacters());
    ASSERT_TRUE(nettest::pump(engine, [&] { return !heard.empty(); }));
    ASSERT_TRUE(heard[0] && heard[0]->appData && heard[0]->charList);
    EXPECT_EQ(heard[0]->appData->userNickName, "ケン");
    EXPECT_TRUE(logged("CloudStore: ユーザの情報変更を受信しました"));
    EXPECT_TRUE(logged("CloudStore: UserDataPayloadの復元に成功"));

    // userPoint is text where a number belongs, so the restore fails. The observer is still
    // called, with an empty payload.
    cloud.set("users/user1", R"({"appData":{"userPoint":"many"}})");
    ASSERT_TRUE(nettest::pump(engine, [&] { return heard.size() == 2; }));
    EXPECT_FALSE(heard[1]);
    EXPECT_TRUE(logged("CloudStore: UserDataPayloadの復元に失敗"));

    // The outer optional says that the callback ran, the inner one whether it brought a payload,
    // so an empty answer would end the wait and then fail the next assertion.
    std::optional<std::optional<UserDataPayload>> loaded;
    cloud.set("users/user1", engine::toJson(UserDataPayload(someSave(), allCharacters())));
    store->Load([&](const std::optional<UserDataPayload>& payload) { loaded = payload; });
    ASSERT_TRUE(nettest::pump(engine, [&] { return loaded.has_value(); }));
    ASSERT_TRUE(*loaded && (*loaded)->charList);
    EXPECT_EQ((*loaded)->charList->charData.size(), 22u);
    EXPECT_EQ((*loaded)->appData->password, "s3cret");
}

}  // namespace
