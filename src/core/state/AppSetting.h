#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/state/AppData.h"
#include "core/state/CatMessageLocation.h"
#include "core/state/CharList.h"
#include "core/state/CloudStoreBase.h"
#include "core/state/Constants.h"
#include "core/state/ProfileRecords.h"
#include "core/state/UserDataPayload.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
struct Template;
}  // namespace engine

// The app-wide state, in static fields that every screen reads and writes, and the helpers that read it.
//
// It is also the component of the scenes that start the app: created, it builds a fresh state (a new cloud store,
// the character list and profile tables of its text assets, a new save record); before its first frame, ahead of
// every other component, it lays the records of the local store over that state. So the local store carries the
// user's data from one such scene to the next, and changes not yet saved are dropped by the rebuild.
//
// Storage. Both records are JSON text, keys in declared order: the character list under the local key "charData",
// the save record under "appData" with `password` empty (the password is kept in the credential store). A stored
// text that cannot be read is kept under "appData.unreadable" (or "charData.unreadable"), logged, and the app goes
// on from the copy of the last save, else from the defaults of a new user.
class AppSetting : public engine::Component {
public:
    // Text assets of the scene: the character list, the profile texts and the profile-book titles.
    std::string jsonCharText;
    std::string jsonProfileText;
    std::string jsonProfileNameText;
    std::string jsonTestText;  // not read

    static inline std::unique_ptr<CharListAsset::CharList> charList;
    static inline std::unique_ptr<ProfileListAsset::ProfileList> profileList;
    static inline std::unique_ptr<ProfileNameListAsset::ProfileNameList> profileNameList;
    static inline int mainCharId = 0;    // the partner
    static inline int selectCharId = 0;  // the character the character screens show
    static inline bool characterChange = false;
    static inline std::string characterChangeSceneName;  // empty until a screen opens the character selection
    static inline std::string returnSceneName;           // empty: the profile page returns to the hub
    static inline std::array<bool, Constants::CharacterCount> loungeAccessLvChange{};
    static inline bool TOSScene = false;
    static inline std::unique_ptr<AppDataAsset::AppData> appData;
    static inline std::string adUnitId_Month;
    static inline std::string adUnitId_Museum;
    static inline std::string adUnitId_Game;
    static inline std::string adUnitId;  // not used
    static inline std::string systemOs = "Android";
    static inline std::string webBundleUrl{Constants::WebBundleDomain};
    static inline int webBundleProtocol = Constants::WebBundleProtocol;
    static inline std::shared_ptr<CloudStoreBase> store;
    static inline std::string Account;

    // The rewarded-advertisement units: the first serves the monthly reading, the museum and the game room.
    static inline std::array<std::string, 2> rewardedAdUnits{"rewarded-main", "rewarded-second"};

    // Costume prefixes of the character pictures, by Constants::CLOTHES.
    static constexpr std::array<std::string_view, Constants::ClothesCount> clothesName{
        "Character_",       "Character_supreme_", "Character_before_", "Character_complete_",
        "Character_cloak_", "Character_bd_",      "Character_xmas_"};

    // Runs first among the components of a frame, so that the records are loaded before anyone reads them.
    int executionOrder() const override { return -1000; }

    // Writes both records to the local store, and hands them to the cloud store first when `saveDB`.
    static void SaveAppData(bool saveDB);
    // The partner is the last character marked as favourite; with none `mainCharId` stays.
    static void InitAppSettingData();
    // Logs what a restored payload holds and derives the partner again; the restore replaces the records itself.
    static void UpdateUserData(const UserDataPayload& payload);
    static void DebugSaveAppData(std::string_view) {}
    // Saves a registered user's loaded records; the app calls it when it is closed or sent to the background.
    static void SaveOnExit();
    // Back to the values of a new process, for a host that runs the app more than once in a process.
    static void ResetProcessState();

    // Today's weekday, Monday 0 to Sunday 6.
    static int GetWeekNumber();
    // Sizes a full-screen video picture to cover the screen at the videos' 8:13, at least 1440 x 2340.
    static void SetMovieSize(engine::Object& videoImage);
    static engine::Vec2 MovieSize(engine::Vec2 screen);

    // Card names by card number - 1, 0 to 21; empty outside.
    static std::string GetTarotName(int tarotNo);
    static std::string GetTarotEngName(int tarotNo);

    // The picture name of a character in its current costume, in the given costume, or in the home hub's costume:
    // the costume prefix followed by the id unless `nameOnly`. A costume outside the table is the normal one.
    static std::string GetClothesName(int charId, bool nameOnly);
    static std::string GetClothesName(int charId, int clothesId, bool nameOnly);
    static std::string GetClothesNameTop(int charId, bool nameOnly);
    // The picture-name part of a talk table's face key; the normal face's (empty) for a key it does not know.
    static std::string GetFaceFileName(std::string_view face);

    // Lets the cat guide say the lines of a place once per save, and saves.
    static void CatAnimation(CatMessageLocation location, const engine::Template& catPref);

    // The signed-in cloud user; "UNKNOWN-USER-1" without a cloud store, "UNKNOWN-USER-2" before the sign-in.
    static std::string userId();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline bool _loaded = false;       // the records of the local store have been laid over the state
    static inline std::string _keptPassword;  // what the credential store is known to hold
};
