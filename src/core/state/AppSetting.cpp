/*
 * Builds, loads, saves and resets the state that the screens share through static fields. Awake
 * makes fresh records from the scene's text assets, then Start lays the local store over them and
 * sets _loaded, which SaveOnExit waits for. SaveAppData goes the other way, to the cloud store,
 * the credential store and the local store. The password takes its own path: it is stripped from
 * the local text, and _keptPassword remembers what the credential store holds, so that it is
 * written only on a change. The remaining helpers derive names, sizes and ids from this state and
 * from constant tables.
 */
#include "core/state/AppSetting.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/state/CatGuide.h"
#include "core/state/DateUtility.h"
#include "core/state/LocalSave.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

namespace {

// The name of the backup password in the credential store.
constexpr std::string_view kPasswordName = "backupPassword";

// Indexed by card number - 1, so card 1 is entry 0 and card 22 is entry 21. The order must match
// kTarotEngNames below, or a card would show the Japanese name of one and the English name of
// another.
constexpr std::array<std::string_view, Constants::TarotCount> kTarotNames{
    "愚者", "魔術師",       "女教皇", "女帝", "皇帝", "法王", "恋人", "戦車", "力",   "隠者", "運命の輪",
    "正義", "吊るされた男", "死神",   "節制", "悪魔", "塔",   "星",   "月",   "太陽", "審判", "世界"};

// The High Priestess ends in an ideographic space, as the card faces print it.
constexpr std::array<std::string_view, Constants::TarotCount> kTarotEngNames{"THE FOOL",
                                                                             "THE MAGICIAN",
                                                                             "THE HIGH PRIESTESS\u3000",
                                                                             "THE EMPRESS",
                                                                             "THE EMPEROR",
                                                                             "THE HIEROPHANT",
                                                                             "THE LOVERS",
                                                                             "THE CHARIOT",
                                                                             "STRENGTH",
                                                                             "THE HERMIT",
                                                                             "WHEEL OF FORTUNE",
                                                                             "JUSTICE",
                                                                             "THE HANGED MAN",
                                                                             "DEATH",
                                                                             "TEMPERANCE",
                                                                             "THE DEVIL",
                                                                             "THE TOWER",
                                                                             "THE STAR",
                                                                             "THE MOON",
                                                                             "THE SUN",
                                                                             "JUDGEMENT",
                                                                             "THE WORLD"};

// Pairs a face key of the talk table with the piece it adds to a picture name.
struct FacePart {
    std::string_view face;
    std::string_view part;
};
// Keys are compared as exact text, and two of them share "happy_". The size is written out, so a
// new row needs the 9 raised as well.
constexpr std::array<FacePart, 9> _faceTable{{{"通常", ""},
                                              {"うれしい", "happy_"},
                                              {"よろこび", "happy_"},
                                              {"驚き", "surprise_"},
                                              {"慈愛", "affection_"},
                                              {"照れ", "shy_"},
                                              {"悲しい", "sad_"},
                                              {"無表情", "pokerface_"},
                                              {"逆位置", "reverse_"}}};

// Null when no engine exists, which lets the static helpers be called outside a running engine.
engine::Engine* currentEngine() {
    return engine::Engine::exists() ? &engine::Engine::current() : nullptr;
}

// Logs the missing store itself, so callers only need to test for null.
engine::KeyValueStore* localStore() {
    auto* engine = currentEngine();
    auto* store = engine ? engine->service<engine::KeyValueStore>() : nullptr;
    if (!store) engine::engineError("No local store for the save records");
    return store;
}

// Unlike localStore, this is silent when there is no store; callers then skip their password step.
engine::CredentialStore* credentialStore() {
    auto* engine = currentEngine();
    return engine ? engine->service<engine::CredentialStore>() : nullptr;
}

// A scene's text asset; content that does not read leaves the record empty.
template <engine::JsonRecord T>
std::unique_ptr<T> parseAsset(std::string_view asset, const std::string& text) {
    // The result is never null, even for unreadable text, so Awake can use the character list
    // straight away.
    auto record = std::make_unique<T>();
    std::string error;
    if (!engine::fromJson(text, *record, &error)) engine::engineError("The {} cannot be read: {}", asset, error);
    return record;
}

// Prefix "Character_xmas_" with id 3 gives "Character_xmas_3", or the bare prefix with nameOnly.
std::string withId(std::string_view prefix, int charId, bool nameOnly) {
    std::string name(prefix);
    if (!nameOnly) name += std::to_string(charId);
    return name;
}

}  // namespace

void AppSetting::Awake() {
    auto& engine = this->engine();
    auto now = DateUtil::Now();
    engine::logInfo("{}", DateUtil::Format(now, DateForm::DateTime));
    engine.setTargetFrameRate(30);
    auto sinceEpoch = now.time_since_epoch();
    // Only the fraction of the current second becomes the seed. Even counted in nanoseconds it
    // stays below 10^9, so the cast to 32 bits loses nothing.
    engine.random().seed(static_cast<std::uint32_t>((sinceEpoch % std::chrono::seconds{1}).count()));

    auto* factory = engine.service<CloudStoreFactory>();
    // Without a factory the store stays null and the app runs on local saves alone, which is why
    // later uses test it first.
    store = factory ? factory->MakeCloudStore() : nullptr;
    if (store) store->Init();

    profileList = parseAsset<ProfileListAsset::ProfileList>("profile texts", jsonProfileText);
    profileNameList = parseAsset<ProfileNameListAsset::ProfileNameList>("profile titles", jsonProfileNameText);
    appData = std::make_unique<AppDataAsset::AppData>();
    charList = parseAsset<CharListAsset::CharList>("character list", jsonCharText);
    // The asset is checked against a default-built list; Start then checks the stored list against
    // this asset.
    charList->ClampStored(CharListAsset::CharList{});

    adUnitId_Month = rewardedAdUnits[0];
    adUnitId_Museum = rewardedAdUnits[0];
    adUnitId_Game = rewardedAdUnits[1];
    // Until Start sets this again at its end, SaveOnExit does nothing, so closing the app in
    // between cannot write half-loaded records.
    _loaded = false;
}

void AppSetting::Start() {
    if (store) {
        // The callback captures nothing and writes only a static field, so it does not rely on
        // this component still existing when it runs.
        store->LoadAccount([](const std::string& account) {
            engine::logInfo("アカウントは {}", account);
            Account = account;
        });
    }

    if (auto* local = localStore()) {
        LocalSave save(*local);
        // Copied before Read fills charList, because the clamp below needs the asset's values as
        // its reference.
        CharListAsset::CharList asset = *charList;
        if (save.Read(LocalSave::kCharDataKey, *charList) != LocalSave::Outcome::Missing) {
            charList->ClampStored(asset);
        }

        auto outcome = save.Read(LocalSave::kAppDataKey, *appData);
        if (outcome == LocalSave::Outcome::Read || outcome == LocalSave::Outcome::Recovered) {
            appData->ClampStored();
            auto* credentials = credentialStore();
            // The local text is rewritten only after the credential store has taken the password,
            // so a refused set leaves the stored text as it was. The rewrite uses a stripped copy,
            // and appData keeps the password for this session.
            if (!appData->password.empty()) {
                // A save of an older version kept the password in the clear: it moves to the credential store.
                if (credentials && credentials->set(kPasswordName, appData->password)) {
                    _keptPassword = appData->password;
                    AppDataAsset::AppData withoutPassword = *appData;
                    withoutPassword.password.clear();
                    save.Rewrite(LocalSave::kAppDataKey, engine::toJson(withoutPassword));
                }
            } else if (credentials) {
                // Both fields get the same value, so the next save sees no change and leaves the
                // credential store alone.
                _keptPassword = credentials->get(kPasswordName).value_or("");
                appData->password = _keptPassword;
            }
            engine::logInfo("Name={}", appData->userNickName);
            engine::logInfo("Point={}", appData->userPoint);
            // Picks the partner from charList, so the character list has to be loaded before this
            // point.
            InitAppSettingData();
        } else if (auto* credentials = credentialStore()) {
            // A password left from a save that is gone belongs to nobody now: the first save drops it.
            _keptPassword = credentials->get(kPasswordName).value_or("");
        }
    }
    if (!appData->appFirstAccess) engine::logInfo("初回");

    appData->bgmVol = 0.15f;
    appData->seVol = 0.15f;
    appData->voiceVol = 0.4f;
    characterChange = false;
    _loaded = true;
}

void AppSetting::SaveAppData(bool saveDB) {
    engine::logInfo("Save : AppData, CharData");
    if (!appData || !charList) {
        engine::engineError("No records to save: the app-wide state was never built");
        return;
    }
    // Both texts are built before any store is touched. Only the copy loses its password; appData
    // itself, password included, is what the cloud store gets.
    std::string charText = engine::toJson(*charList);
    AppDataAsset::AppData local = *appData;
    local.password.clear();
    std::string appText = engine::toJson(local);
    engine::logInfo("ユーザ情報保存: Account {}", Account);

    if (store && saveDB) store->Save(*appData, *charList);

    auto* credentials = credentialStore();
    // An empty password removes the entry, and another one replaces it. _keptPassword moves on
    // only when the store reports success, so after a failure the two still differ and the next
    // save tries again. A leftover password found by Start for a new user also differs from the
    // empty one, and is removed here.
    if (credentials && appData->password != _keptPassword) {
        bool kept = appData->password.empty() ? credentials->remove(kPasswordName)
                                              : credentials->set(kPasswordName, appData->password);
        if (kept) _keptPassword = appData->password;
    }
    if (auto* kv = localStore()) LocalSave(*kv).Write(charText, appText);
}

void AppSetting::InitAppSettingData() {
    if (!charList) {
        engine::logInfo("charListがnullなので、処理できません");
        return;
    }
    if (charList->charData.empty()) {
        engine::logInfo("charList.charDataがnullなので、処理できません");
        return;
    }
    for (const auto& character : charList->charData) {
        if (character.favorite) mainCharId = character.id;
    }
}

void AppSetting::UpdateUserData(const UserDataPayload& payload) {
    engine::logInfo("{}", payload.appData ? "appDataを更新します" : "appDataの更新で、appDataがnull");
    if (!payload.charList) {
        engine::logInfo("charListがnullなので更新できません");
    } else if (payload.charList->charData.empty()) {
        engine::logInfo("charList.charDataがnullなので更新できません");
    } else {
        engine::logInfo("charListを更新します {}", charList ? charList->charData.size() : 0);
    }
    // Reads the static charList and not the payload's, so the restored records must be in place
    // before this method is called.
    InitAppSettingData();
}

void AppSetting::SaveOnExit() {
    // appFirstAccess is true once registration is finished, so a half-registered user's records
    // are not written on exit.
    if (_loaded && appData && charList && appData->appFirstAccess) SaveAppData(true);
}

// Statics outlive a run, so a new static field needs a line here too, or its value carries over
// into the next run. The values set here repeat the initialisers in the header.
void AppSetting::ResetProcessState() {
    charList.reset();
    profileList.reset();
    profileNameList.reset();
    mainCharId = 0;
    selectCharId = 0;
    characterChange = false;
    characterChangeSceneName.clear();
    returnSceneName.clear();
    loungeAccessLvChange = {};
    TOSScene = false;
    appData.reset();
    adUnitId_Month.clear();
    adUnitId_Museum.clear();
    adUnitId_Game.clear();
    adUnitId.clear();
    systemOs = "Android";
    webBundleUrl = std::string(Constants::WebBundleDomain);
    webBundleProtocol = Constants::WebBundleProtocol;
    store.reset();
    Account.clear();
    _loaded = false;
    _keptPassword.clear();
}

int AppSetting::GetWeekNumber() {
    // ISO numbering runs from Monday 1 to Sunday 7, so Wednesday gives 3 - 1 = 2.
    return static_cast<int>(DateUtil::DayOfWeek(DateUtil::Now()).iso_encoding()) - 1;
}

engine::Vec2 AppSetting::MovieSize(engine::Vec2 screen) {
    constexpr float kAspect = Constants::MovieAspectWidth / Constants::MovieAspectHeight;
    constexpr float kHeightPerWidth = Constants::MovieAspectHeight / Constants::MovieAspectWidth;
    // A screen narrower than 8:13 fixes the height and lets the width overflow: 1080 x 2400 gives
    // about 1477 x 2400. Otherwise the width is fixed: 2000 x 2000 gives 2000 x 3250. Testing the
    // height first avoids a division by zero and sends an empty screen to the minimum size.
    if (screen.y > 0 && screen.x / screen.y < kAspect) {
        float height = std::max(screen.y, static_cast<float>(Constants::MovieSizeHeight));
        return {height * kAspect, height};
    }
    float width = std::max(screen.x, static_cast<float>(Constants::MovieSizeWidth));
    return {width, width * kHeightPerWidth};
}

void AppSetting::SetMovieSize(engine::Object& videoImage) {
    videoImage.transform.size = MovieSize(videoImage.engine().canvasSize());
}

std::string AppSetting::GetTarotName(int tarotNo) {
    if (tarotNo < 0 || tarotNo >= Constants::TarotCount) return {};
    return std::string(kTarotNames[tarotNo]);
}

std::string AppSetting::GetTarotEngName(int tarotNo) {
    if (tarotNo < 0 || tarotNo >= Constants::TarotCount) return {};
    return std::string(kTarotEngNames[tarotNo]);
}

std::string AppSetting::GetClothesName(int charId, bool nameOnly) {
    // Without a character list the costume is 0, the normal one.
    int clothesId = charList ? charList->GetCharData(charId).clothesId : 0;
    return GetClothesName(charId, clothesId, nameOnly);
}

std::string AppSetting::GetClothesName(int charId, int clothesId, bool nameOnly) {
    // Checked before indexing, since the id may come from stored data. Costume 2 of character 3
    // gives "Character_before_3".
    bool known = clothesId >= 0 && clothesId < Constants::ClothesCount;
    return withId(clothesName[known ? clothesId : 0], charId, nameOnly);
}

std::string AppSetting::GetClothesNameTop(int charId, bool nameOnly) {
    using Clothes = Constants::CLOTHES;
    Clothes costume = Clothes::NORMAL;
    // A top costume that has been set wins over the date, so such a character does not change into
    // the Christmas one on December 25.
    if (charList && charList->GetCharData(charId).topClothesId != 0) {
        costume = Clothes::LEVEL_MAX;
    } else if (DateUtil::Format(DateUtil::Now(), DateForm::MonthDay) == "1225") {
        costume = Clothes::XMAS;
    }
    // The enumerator is used directly as an index, so CLOTHES and clothesName must keep the same
    // order.
    return withId(clothesName[static_cast<int>(costume)], charId, nameOnly);
}

std::string AppSetting::GetFaceFileName(std::string_view face) {
    for (const auto& entry : _faceTable)
        if (entry.face == face) return std::string(entry.part);
    return {};
}

void AppSetting::CatAnimation(CatMessageLocation location, const engine::Template& catPref) {
    // As an unsigned value, a negative location becomes huge and fails the same range test as one
    // past the end.
    auto place = static_cast<std::size_t>(location);
    if (!appData || place >= appData->isCatAnimation.size()) {
        engine::engineError("No cat for place {}", static_cast<int>(location));
        return;
    }
    if (appData->isCatAnimation[place]) return;
    auto* engine = currentEngine();
    auto* guide = engine ? engine->service<CatGuide>() : nullptr;
    if (!guide) {
        engine::engineError("No cat guide to speak at place {}", place);
        return;
    }
    guide->Show(location, catPref);
    // Marked only after the guide was asked to speak, so a missing guide leaves the place unmarked
    // and a later visit tries again. The save follows at once, so the mark is in the record that
    // the next start loads.
    appData->isCatAnimation[place] = true;
    SaveAppData(true);
}

// The result is never empty, so callers cannot detect a missing sign-in by testing for empty text.
std::string AppSetting::userId() {
    if (!store) return "UNKNOWN-USER-1";
    std::string id = store->userId();
    return id.empty() ? "UNKNOWN-USER-2" : id;
}
