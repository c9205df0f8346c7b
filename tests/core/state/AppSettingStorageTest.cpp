/*
 * Boots AppSetting again and again over one key store and compares the JSON text under "appData"
 * and "charData" with the static state a later boot loads from it. A test starts the engine first,
 * then seeds or deletes store keys, then boots, because the boot is what reads the records.
 * AppSetting's state is static and outlives an engine, so the tests that swap engines by hand
 * reset it explicitly. The remaining tests cover the password's separate storage, repair of
 * damaged records, the cloud copy, the save on exit and the per-place cat flags.
 */
#include <filesystem>

#include "core/state/AppSetting.h"
#include "core/state/CatGuide.h"
#include "core/state/StateFixture.h"
#include "engine/json/Json.h"
#include "engine/scene/Object.h"

using DateUtility::DateUtil;

namespace {

class AppSettingStorageTest : public StateTest {
protected:
    // Stores a registered user as the first run leaves one.
    void registerUser(const std::string& nickName, int points) {
        // The boot has to come first: the lines below dereference appData and charList, which a
        // boot fills.
        bootScene();
        auto& data = *AppSetting::appData;
        // This flag is what marks a user as registered; without it SaveOnExit stores nothing.
        data.appFirstAccess = true;
        data.userNickName = nickName;
        data.userPoint = points;
        AppSetting::charList->SetFavorite(2);
        // Besides the main records, this leaves the last-save copies from which the damage test
        // recovers.
        AppSetting::SaveAppData(true);
    }

    // Returns the raw text as the store holds it, so a test can judge the written JSON without
    // going through the loader.
    std::string stored(const std::string& key) { return store->getString(key); }
};

// Joins count copies with commas and no trailing one, so repeat("false", 3) gives
// "false,false,false". A count of zero or less gives an empty string.
std::string repeat(const std::string& item, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + item;
    return text;
}

// The whole text is compared, not single keys, so a field that is added, renamed, moved or given
// another default fails here and shows that the stored format has changed.
TEST_F(AppSettingStorageTest, ASaveWritesBothRecordsAsJsonInDeclaredOrder) {
    // The clock is fixed on a Monday because the ticket granted below gets its limit from it: the
    // end of Sunday, 2024/06/16 23:59:59.
    startEngine(DateUtil::Make(2024, 6, 10, 12, 0, 0));
    bootScene();
    auto& data = *AppSetting::appData;
    data.appFirstAccess = data.appTOSAccess = true;
    data.appLastAccess = "2024/06/10 12:00:00";
    data.userNickName = "みらの";
    data.userBirthDay = "1990/04/01 00:00:00";
    data.AddUserPoint(3000);
    data.AddUserTicket(1);
    // Only the counter is cleared. The ticket granted above stays in ticketManager, so the
    // expected text holds "userTicket":0 beside one listed ticket, which shows that the two are
    // stored independently.
    data.userTicket = 0;
    // A known value for each character lets the entry for character 1 be spelled out below.
    for (auto& c : AppSetting::charList->charData) c.heartPoint = 1;
    AppSetting::charList->SetFavorite(1);
    AppSetting::SaveAppData(true);

    // The same index record appears twice in a daily reply, once inside "input" and once beside
    // it.
    const std::string index = R"({"typeId":0,"date":"","index":0,"reverse":false})";
    // Used for both FortuneResult and FortuneTomorrowResult, which share one shape.
    const std::string daily =
        R"({"status":false,"created":"","type_analysis":"","result":{"index":0,"isReverse":false,)"
        R"("tarotName":"","tarotId":0,"levelName":"","levelId":0,"positionName":"",)"
        R"("fortuneTellerId":0,"fortuneTellerName":"","text1":"","text2":"","text3":"",)"
        R"("color":"","itemName":"","itemUrl":"","description":""},)"
        R"("input":{"typeId":0,"date":"","tellerId":0,"index":)" +
        index + "},\"index\":" + index + "}";
    // The volumes are floats and must be written in short form: 0.15f widened to double would
    // print as 0.15000000596 and no longer match.
    const std::string expected =
        R"({"account":"","password":"","appFirstAccess":true,"appTOSAccess":true,)"
        R"("appLastAccess":"2024/06/10 12:00:00","appDailyAccess":"2000/01/01 00:00:00","appDailyLoginCount":0,)"
        R"("userNickName":"みらの","userBirthDay":"1990/04/01 00:00:00","userPoint":3000,"userTicket":0,)"
        R"("userPremiumTicket":0,"userLastLogin":"2000/01/01 00:00:00","userPushNotify":true,"bgmVol":0.15,)"
        R"("seVol":0.15,"voiceVol":0.4,"fortuneLastAccess":["","","",""],"fortuneMonthPlay":false,)"
        R"("roomFirstAccess":[)" +
        repeat("false", 6) + R"(],"livingLastAccess":"2000/01/01 00:00:00","adCompStatus":[0,0,0,0,0],)" +
        R"("isCatAnimation":[)" + repeat("false", 15) + "],\"FortuneResult\":" + daily +
        ",\"FortuneTomorrowResult\":" + daily +
        R"(,"FortuneTypeResult":{"status":false,"created":"","type":"","result":{"typeId":0,"zodiac":"",)"
        R"("startAt":0,"endAt":0,"tarotId":0,"tarotName":"","itemName":"","itemId":0,"description":""},)"
        R"("input":{"mmdd":0}},)"
        R"("FortuneSupremeResult":{"status":false,"created":"","type":"","result":{"group":0,"categoryId":false,)"
        R"("categoryName":"","resultId":0,"levelId":0,"levelName":"","image":{"layoutId":0,"cards":[]},)"
        R"("texts":["","","",""]},"input":{"categoryId":0,"index":0,"tellerId":0}},)"
        R"("FortuneMiniResult":{"status":false,"created":"","typeAnalysis":"","result":{"tarotId":0,)"
        R"("tarotName":"","isReverse":false,"levelId":0,"levelName":"","positionName":"","fortuneTellerId":0,)"
        R"("fortuneTellerName":"","text":"","description":""},"input":{"tellerId":0,"index":0,"date":""}},)"
        R"("ticketManager":{"tickets":[{"ticketType":1,"dateLimitStr":"2024/06/16 23:59:59"}]},)"
        R"("gameAdViewCount":0,"gameAdViewMax":6})";
    EXPECT_EQ(stored("appData"), expected);

    const auto& one = AppSetting::charList->charData[1];
    // Name, job and cv are taken from the live record because they come from the content file, so
    // a change of wording there does not break this test. "favorite" is true through
    // SetFavorite(1) above.
    std::string entry = R"({"id":1,"name":")" + one.name + R"(","job":")" + one.job + R"(","cv":")" + one.cv +
                        R"(","heartPoint":1,"imagePath":"","favorite":true,"loungeLastAccessLevel":1,)"
                        R"("loungeAlbumOpen":[true,false,false,false,false,false],"clothesId":0,"topClothesId":0})";
    std::string charText = stored("charData");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(charText.rfind(R"({"charData":[{"id":0,"name":")", 0), 0u) << charText;
    // The closing brace before the entry and the opening of id 2 after it pin the entry from both
    // sides, so neither an extra key nor another order of characters can pass.
    EXPECT_NE(charText.find("}," + entry + ",{\"id\":2,"), std::string::npos) << charText;

    // Read back, the save before any reading holds every reply as a record of defaults.
    restart();
    // Writing the loaded record again must give the same text, so nothing is lost or altered by
    // one round of save and load.
    EXPECT_EQ(engine::toJson(*AppSetting::appData), expected);
    // The partner is not a key of either record; it is worked out again from the favourite flag
    // set before the save.
    EXPECT_EQ(AppSetting::mainCharId, 1);
}

// The three places are checked separately: the cloud snapshot carries the password, the "appData"
// text holds an empty one, and the credential store keeps it under "backupPassword".
TEST_F(AppSettingStorageTest, ThePasswordLivesInTheCredentialStoreAndTheCloudCopy) {
    const std::string secret = "sekai-no-owari-7";
    auto cloud = std::make_shared<FakeCloudFactory>();
    cloud->user = "u-1";
    startEngine();
    // The factory is provided before the boot because the boot is what picks up a cloud store.
    engine->provide<CloudStoreFactory>(cloud);
    bootScene();
    AppSetting::appData->appFirstAccess = true;
    AppSetting::appData->password = secret;
    AppSetting::SaveAppData(true);

    ASSERT_EQ(cloud->last->saves.size(), 1u);
    EXPECT_EQ(cloud->last->saves[0].appData->password, secret);
    EXPECT_NE(stored("appData").find(R"("password":"")"), std::string::npos);
    // The test lets go of its store, credentials and engine before the scan, so that the files are
    // read once it no longer holds them.
    store.reset();
    credentials.reset();
    engine.reset();
    // Every file below the folder is searched, whatever its name, so the credential store's own
    // files may not show the password as plain text either.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        EXPECT_EQ(readFile(file.path()).find(secret), std::string::npos) << file.path();
    }

    restart();
    EXPECT_EQ(AppSetting::appData->password, secret);
    EXPECT_TRUE(AppSetting::appData->appFirstAccess);
    // The log is checked as well, since loading and saving both write to it.
    EXPECT_EQ(log.all().find(secret), std::string::npos);

    // Once the save is gone, a new user does not inherit its password.
    store->deleteKey("appData");
    restart();
    EXPECT_EQ(AppSetting::appData->password, "");
    AppSetting::SaveAppData(true);
    // Saving an empty password removes the entry altogether, so the lookup gives no value instead
    // of an empty string.
    EXPECT_EQ(credentials->get("backupPassword"), std::nullopt);
}

// The boot alone does the move: no save is called here, yet the credential entry exists afterwards
// and the stored text has been rewritten without the password.
TEST_F(AppSettingStorageTest, AClearPasswordOfAnOldSaveMovesToTheCredentialStore) {
    startEngine();
    store->setString("appData", R"({"appFirstAccess":true,"password":"old-secret","userNickName":"ゆう"})");
    bootScene();
    EXPECT_EQ(AppSetting::appData->password, "old-secret");
    EXPECT_EQ(credentials->get("backupPassword"), "old-secret");
    EXPECT_EQ(stored("appData").find("old-secret"), std::string::npos);
    // On this second boot the text no longer holds the password, so finding it again proves that
    // it came from the credential store.
    restart();
    EXPECT_EQ(AppSetting::appData->password, "old-secret");
    EXPECT_EQ(AppSetting::appData->userNickName, "ゆう");
}

TEST_F(AppSettingStorageTest, AnUnreadableRecordIsSetAsideAndTheLastSaveGoesOn) {
    startEngine();
    registerUser("ひかり", 500);
    // This text fails twice over: the points are a string and the closing brace is missing.
    const std::string damaged = R"({"userNickName":"ひかり","userPoint":"lots")";
    store->setString("appData", damaged);
    // Valid JSON, but an array where an object is expected, which counts as unreadable too.
    store->setString("charData", "[1,2,3]");

    restart();
    EXPECT_EQ(AppSetting::appData->userNickName, "ひかり");
    // The damaged text holds the same nickname, so it is the points and the flag below that show
    // the values came from the last save.
    EXPECT_EQ(AppSetting::appData->userPoint, 500);
    EXPECT_TRUE(AppSetting::appData->appFirstAccess);
    // The character list recovers on its own from its own copy, which still has 2 as the
    // favourite.
    EXPECT_EQ(AppSetting::mainCharId, 2);
    EXPECT_EQ(stored("appData.unreadable"), damaged);
    EXPECT_EQ(stored("charData.unreadable"), "[1,2,3]");
    // The recovered record has already replaced the damaged one under the main key, so the next
    // start does not have to recover again.
    EXPECT_NE(stored("appData"), damaged);
    EXPECT_NE(log.all().find("The stored appData cannot be read"), std::string::npos) << log.all();

    // With no readable copy either, the app starts as for a new user, and the first damaged text stays kept.
    store->setString("appData", "{not json");
    store->setString("appData.lastSave", "{neither");
    restart();
    EXPECT_FALSE(AppSetting::appData->appFirstAccess);
    EXPECT_EQ(AppSetting::appData->userPoint, 0);
    EXPECT_EQ(stored("appData.unreadable"), damaged);
    // The name ending in ".unreadable" is taken, so the second damaged text gets a number instead
    // of overwriting the first.
    EXPECT_EQ(stored("appData.unreadable.2"), "{not json");
    EXPECT_EQ(stored("appData.lastSave.unreadable"), "{neither");
}

TEST_F(AppSettingStorageTest, StoredRecordsOutOfShapeAreBroughtBackInRange) {
    startEngine();
    // Numbers out of range go to the nearest limit: 123456 points become 99999 and -3 tickets
    // become 0. Arrays that are too short are filled up with defaults, and a date that does not
    // read, or that no calendar has, such as 30 February, becomes the default date.
    store->setString("appData", R"({"appFirstAccess":true,"userPoint":123456,"userTicket":-3,"bgmVol":1.0,)"
                                R"("seVol":1.0,"voiceVol":1.0,"isCatAnimation":[true],"adCompStatus":[1,2],)"
                                R"("appLastAccess":"yesterday","userBirthDay":"1990/02/30 00:00:00",)"
                                R"("FortuneResult":{"status":true,"result":{"levelId":9,"tarotId":0}}})");
    // The second entry claims id 7 but stands at position 1. The position decides, so it is loaded
    // as character 1 and its favourite flag makes 1 the partner.
    store->setString("charData", R"({"charData":[{"id":0,"heartPoint":999,"clothesId":9},)"
                                 R"({"id":7,"heartPoint":-5,"favorite":true,"loungeAlbumOpen":[true,true]}]})");
    bootScene();
    const auto& data = *AppSetting::appData;
    EXPECT_EQ(data.userPoint, 99999);
    EXPECT_EQ(data.userTicket, 0);
    EXPECT_EQ(data.isCatAnimation[0], true);
    EXPECT_EQ(data.isCatAnimation[14], false);
    EXPECT_EQ(data.adCompStatus[4], 0);
    EXPECT_EQ(data.appLastAccess, "2000/01/01 00:00:00");
    EXPECT_EQ(data.userBirthDay, "2000/01/01 00:00:00");
    EXPECT_EQ(data.FortuneResult.result.levelId, 5);
    // Zero is raised to 1 here because this reply has its status set. A reply that was never
    // received keeps tarotId 0, as the round trip in the first test shows.
    EXPECT_EQ(data.FortuneResult.result.tarotId, 1);
    EXPECT_EQ(data.gameAdViewMax, 6) << "a key the text lacks keeps its default";
    // Whatever was stored, every start sets the volumes.
    EXPECT_EQ(data.bgmVol, 0.15f);
    EXPECT_EQ(data.seVol, 0.15f);
    EXPECT_EQ(data.voiceVol, 0.4f);

    auto& list = *AppSetting::charList;
    // Two stored entries plus twenty from the character list make 22. This is an ASSERT because
    // the lines below index up to 21.
    ASSERT_EQ(list.charData.size(), 22u) << "the missing characters come from the character list";
    EXPECT_EQ(list.charData[0].heartPoint, 300);
    // Unlike the heart points, which stop at the limit, a costume number out of range falls back
    // to 0.
    EXPECT_EQ(list.charData[0].clothesId, 0);
    EXPECT_EQ(list.charData[1].id, 1);
    EXPECT_EQ(list.charData[1].heartPoint, 0);
    EXPECT_TRUE(list.charData[1].loungeAlbumOpen[1]);
    EXPECT_FALSE(list.charData[1].loungeAlbumOpen[2]);
    EXPECT_EQ(list.charData[0].name, "") << "a stored list replaces the character list's entries whole";
    EXPECT_FALSE(list.charData[21].name.empty());
    EXPECT_EQ(AppSetting::mainCharId, 1);
    EXPECT_EQ(AppSetting::GetClothesName(0, false), "Character_0");
}

// mainCharId is derived from the favourite flags at each boot and keeps its earlier value when no
// flag is set.
TEST_F(AppSettingStorageTest, ThePartnerFollowsTheFavouriteFlags) {
    // Three favourites: the last in list order wins.
    startEngine();
    // Starting from the real character list keeps the seeded record complete, so only the three
    // flags differ from the content.
    CharListAsset::CharList list;
    ASSERT_TRUE(engine::fromJson(contentText("CharacterList.json"), list));
    for (int id : {4, 11, 17}) list.charData[id].favorite = true;
    store->setString("charData", engine::toJson(list));
    store->setString("appData", R"({"appFirstAccess":true})");
    bootScene();
    EXPECT_EQ(AppSetting::mainCharId, 17);

    // With "charData" missing or empty, the list and its favourite come from the scene's character list.
    for (const char* charData : std::initializer_list<const char*>{"", nullptr}) {
        // The old engine goes first, then the static state, and only then does a new engine start.
        // Without the reset, partner 17 could be left over from the boot above and hide a wrong
        // load.
        engine.reset();
        AppSetting::ResetProcessState();
        startEngine();
        if (charData) {
            store->setString("charData", charData);
        } else {
            // The last-save copy goes too, so that no stored list remains to be loaded in place of
            // the scene's.
            store->deleteKey("charData");
            store->deleteKey("charData.lastSave");
        }
        CharListAsset::CharList asset;
        ASSERT_TRUE(engine::fromJson(contentText("CharacterList.json"), asset));
        // A different favourite from the 17 stored earlier, so that the source of the list can be
        // told from the result.
        asset.charData[8].favorite = true;
        bootScene(engine::toJson(asset));
        EXPECT_EQ(AppSetting::mainCharId, 8);
        EXPECT_FALSE(AppSetting::charList->charData[17].favorite);
    }

    // Nothing stored: the partner stays where it was.
    engine.reset();
    AppSetting::ResetProcessState();
    // Set after the reset, so the reset cannot touch it. The character list itself has no
    // favourite, so nothing in the boot replaces 5.
    AppSetting::mainCharId = 5;
    startEngine();
    store->deleteKey("appData");
    store->deleteKey("charData");
    bootScene();
    EXPECT_EQ(AppSetting::mainCharId, 5);
    EXPECT_NE(log.all().find("初回"), std::string::npos);
}

// Reads the save record in its own first-frame step.
class Reader : public engine::Component {
public:
    // A copy taken at the moment Start runs, so a load that happens later cannot make the test
    // pass.
    std::string nickName;

protected:
    void Start() override { nickName = AppSetting::appData->userNickName; }
};

TEST_F(AppSettingStorageTest, RecordsAreLoadedBeforeAnyOtherFirstFrame) {
    startEngine();
    store->setString("appData", R"({"appFirstAccess":true,"userNickName":"そら"})");
    Reader* reader = nullptr;
    // The scene is defined by hand here to put the reader ahead of AppSetting in the tree. If the
    // records were loaded in AppSetting's own first-frame step, the reader could run before them.
    engine->scenes().define("LoadAssetBundleScene", [&](engine::Scene& scene) {
        reader = &scene.root().addChild("First").add<Reader>();
        auto& setting = scene.root().addChild("AppSetting").add<AppSetting>();
        // These texts are assigned after add has returned, so they can be parsed only in a later
        // step, not while the component is being added.
        setting.jsonCharText = contentText("CharacterList.json");
        setting.jsonProfileText = contentText("ProfileList.json");
        setting.jsonProfileNameText = contentText("ProfileNameList.json");
    });
    engine->scenes().load("LoadAssetBundleScene");
    engine->frame(1.0 / 30);
    engine->frame(1.0 / 30);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->nickName, "そら");
    EXPECT_EQ(engine->targetFrameRate(), 30);
    EXPECT_EQ(AppSetting::profileList->profileData.size(), 22u);
}

// The second boot runs on the same engine with no reset between, as when the scene is loaded
// again. The saved records are read anew, so 900 points fall back to 500; the chosen character and
// the return scene stay, while the change flag is cleared.
TEST_F(AppSettingStorageTest, ARebuildDropsWhatWasNotSaved) {
    startEngine();
    registerUser("ひかり", 500);
    AppSetting::appData->userPoint = 900;
    AppSetting::selectCharId = 4;
    AppSetting::returnSceneName = "FortuneScene";
    AppSetting::characterChange = true;
    bootScene();
    EXPECT_EQ(AppSetting::appData->userPoint, 500);
    EXPECT_EQ(AppSetting::selectCharId, 4);
    EXPECT_EQ(AppSetting::returnSceneName, "FortuneScene");
    EXPECT_FALSE(AppSetting::characterChange);
}

TEST_F(AppSettingStorageTest, TheCloudStoreOfEachRebuild) {
    startEngine();
    bootScene();
    // The ending tells the two cases without a user apart: 1 when no cloud factory is provided, 2
    // when there is one but it has no user.
    EXPECT_EQ(AppSetting::userId(), "UNKNOWN-USER-1");

    auto cloud = std::make_shared<FakeCloudFactory>();
    engine->provide<CloudStoreFactory>(cloud);
    bootScene();
    EXPECT_EQ(AppSetting::userId(), "UNKNOWN-USER-2");
    EXPECT_EQ(AppSetting::Account, "");

    cloud->user = "u-42";
    cloud->account = "MIRA-0042";
    bootScene();
    // "last" is the store made by the newest boot, and it must have been initialised exactly once.
    EXPECT_EQ(cloud->last->inits, 1);
    EXPECT_EQ(AppSetting::userId(), "u-42");
    EXPECT_EQ(AppSetting::Account, "MIRA-0042");
    EXPECT_NE(log.all().find("アカウントは MIRA-0042"), std::string::npos);

    // The argument decides about the cloud only: with false the record still goes to the local
    // store, but no snapshot is sent.
    AppSetting::SaveAppData(false);
    EXPECT_TRUE(cloud->last->saves.empty());
    EXPECT_TRUE(store->hasKey("appData"));
    AppSetting::SaveAppData(true);
    ASSERT_EQ(cloud->last->saves.size(), 1u);
    EXPECT_EQ(cloud->last->saves[0].charList->charData.size(), 22u);
}

// SaveOnExit depends on appFirstAccess, so closing the app before registration leaves no record
// that a later start would take for a user.
TEST_F(AppSettingStorageTest, ClosingTheAppSavesARegisteredUser) {
    startEngine();
    bootScene();
    AppSetting::appData->userPoint = 10;
    AppSetting::SaveOnExit();
    EXPECT_FALSE(store->hasKey("appData")) << "a new user has nothing to keep yet";

    AppSetting::appData->appFirstAccess = true;
    AppSetting::SaveOnExit();
    restart();
    EXPECT_EQ(AppSetting::appData->userPoint, 10);
}

// Notes each requested place instead of showing anything, so the test can check both the places
// and how often they were asked for.
class FakeCatGuide : public CatGuide {
public:
    std::vector<CatMessageLocation> shown;
    void Show(CatMessageLocation location, const engine::Template&) override { shown.push_back(location); }
};

TEST_F(AppSettingStorageTest, TheCatSpeaksOncePerPlace) {
    startEngine();
    auto guide = std::make_shared<FakeCatGuide>();
    engine->provide<CatGuide>(guide);
    bootScene();
    AppSetting::appData->isCatAnimation[static_cast<int>(CatMessageLocation::Game)] = true;
    // The builder does nothing because the fake guide ignores the template.
    engine::Template cat{"Cat", [](engine::Object&) {}};

    // The flag for this place was set by hand above, so neither the guide nor the store may be
    // touched.
    AppSetting::CatAnimation(CatMessageLocation::Game, cat);
    EXPECT_TRUE(guide->shown.empty());
    EXPECT_FALSE(store->hasKey("appData")) << "a place already flagged saves nothing";

    AppSetting::CatAnimation(CatMessageLocation::Museum, cat);
    EXPECT_EQ(guide->shown, std::vector{CatMessageLocation::Museum});
    // The array has 15 slots, with true at index 11 and index 14: one is the flag set by hand, the
    // other the flag set by the call above, which also saved the record.
    EXPECT_NE(stored("appData").find(R"("isCatAnimation":[)" + repeat("false", 11) + ",true,false,false,true]"),
              std::string::npos)
        << stored("appData");
}

}  // namespace
