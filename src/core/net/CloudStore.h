#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/state/CloudStoreBase.h"
#include "core/state/UserDataPayload.h"
#include "engine/base/Ref.h"
#include "engine/net/CloudClient.h"
#include "engine/scene/Routine.h"

namespace engine {
class Engine;
}

// The cloud copy of the save: the device's anonymous cloud user, the whole save under "users" / user id at every
// save, and the backup account that the service keeps under "user_to_account_map" / user id.
//
// It works through the engine's cloud client, whose results arrive on the app thread; every callback runs there,
// and none runs once the store is gone.
class CloudStore final : public CloudStoreBase {
public:
    using CreateUserCallback = std::function<void(bool result)>;
    using LoadUserCallback = std::function<void(const std::optional<UserDataPayload>& payload)>;

    // The signed-in cloud user.
    struct User {
        std::string UserId;
    };

    // Hears of changes to the user's save in the cloud.
    class ChildChangedListener {
    public:
        LoadUserCallback callback;
        void Handle(const engine::CloudValue& args) const;
    };

    // Makes the stores of the app-wide state; the app provides one as an engine service.
    class Factory final : public CloudStoreFactory {
    public:
        explicit Factory(engine::Engine& engine) : _engine(engine) {}
        std::shared_ptr<CloudStoreBase> MakeCloudStore() override;

    private:
        engine::Engine& _engine;
    };

    explicit CloudStore(engine::Engine& engine);
    ~CloudStore() override;
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    // Takes the engine's cloud client; adopts the user kept on the device at once, else signs in anonymously.
    void Init() override;
    // Starts an anonymous sign-in; the callback hears whether a user was signed in.
    void Create(CreateUserCallback callback);
    // Replaces "users" / user id with {"appData", "charList"}, the password included, without waiting.
    void Save(const AppDataAsset::AppData& appData, const CharListAsset::CharList& charList) override;
    // Reads the backup account once; the callback gets it when there is one.
    void LoadAccount(LoadAccountCallback callback) override;
    // The saved payload, once or at every change from now on; the callback gets none for one it cannot read.
    void Load(LoadUserCallback callback);
    void Observe(LoadUserCallback callback);

    const std::optional<User>& UserData() const { return _user; }
    std::string userId() const override { return _user ? _user->UserId : std::string(); }

private:
    engine::Routine signIn(CreateUserCallback callback);
    engine::Routine readAccount(std::string path, LoadAccountCallback callback);
    engine::Routine readPayload(std::string path, LoadUserCallback callback);
    void start(engine::Routine routine);

    engine::Engine& _engine;
    engine::CloudClient* _auth = nullptr;
    std::optional<User> _user;
    // Cut when the store goes, which ends its routines and silences its observers; the store may outlive the
    // engine, so going away touches nothing else.
    std::shared_ptr<engine::Lifeline> _alive = std::make_shared<engine::Lifeline>();
};
