#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/state/AppData.h"
#include "core/state/CharList.h"

// What the app-wide state needs of the cloud store: a copy of the save at every save, and the backup account that
// the service keeps for the user. The cloud store implements it; AppSetting owns one at a time.
//
// Callbacks reach the app thread only (a result from another thread goes through engine::Engine::post) and are
// dropped once the store is gone. A store may outlive the engine that made it, since the app-wide state is static:
// its destructor must not reach the engine or its services.
class CloudStoreBase {
public:
    using LoadAccountCallback = std::function<void(const std::string& account)>;

    virtual ~CloudStoreBase() = default;

    // Adopts the user already signed in on this device, or starts an anonymous sign-in. Returns at once.
    virtual void Init() = 0;
    // Sends {"appData", "charList"} to "users" / user id without waiting; nothing without a signed-in user. The
    // records carry the backup password, which the cloud copy keeps.
    virtual void Save(const AppDataAsset::AppData& appData, const CharListAsset::CharList& charList) = 0;
    // Reads "user_to_account_map" / user id once and calls back with the account when there is one; nothing without
    // a signed-in user.
    virtual void LoadAccount(LoadAccountCallback callback) = 0;
    // The signed-in user's id; empty while there is none.
    virtual std::string userId() const = 0;
};

// Makes the cloud store; a service of the engine, provided by the app at start-up. Without it the app runs with no
// cloud copy.
class CloudStoreFactory {
public:
    virtual ~CloudStoreFactory() = default;
    virtual std::shared_ptr<CloudStoreBase> MakeCloudStore() = 0;
};
