/*
 * Init has to run first: it fetches the cloud client and sets _user, at once for a signed-in
 * device or later through Create and signIn. Save, LoadAccount, Load and Observe give up with a
 * log line while _user is empty. Sign-in and the single reads run as routines tied to _alive, so
 * they end with the store, and their results reach the caller through callbacks.
 */
#include "core/net/CloudStore.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/Engine.h"

using engine::logInfo;
using engine::logWarning;

namespace {

std::string usersPath(const std::string& uid) {
    return "users/" + uid;
}

// The parse is all or nothing for the caller: text that does not fit yields nullopt, not a
// half-filled payload.
std::optional<UserDataPayload> readPayloadJson(const std::string& json) {
    UserDataPayload payload;
    if (!engine::fromJson(json, payload)) return std::nullopt;
    return payload;
}

}  // namespace

std::shared_ptr<CloudStoreBase> CloudStore::Factory::MakeCloudStore() {
    return std::make_shared<CloudStore>(_engine);
}

CloudStore::CloudStore(engine::Engine& engine) : _engine(engine) {}

CloudStore::~CloudStore() {
    // Observers test this flag as well as the pointer, as another holder of _alive could keep it
    // lockable after the store has gone.
    _alive->alive = false;
}

void CloudStore::start(engine::Routine routine) {
    _engine.startRoutine(std::move(routine), _alive);
}

void CloudStore::Init() {
    logInfo("CloudStore: 初期化します");
    _auth = _engine.service<engine::CloudClient>();
    if (!_auth) {
        logWarning("CloudStore: authがnullなので処理を続行できません");
        return;
    }
    if (_auth->signedIn()) {
        _user = User{_auth->userId()};
        logInfo("CloudStore: ユーザは登録済み: #{}", _user->UserId);
        return;
    }
    logInfo("CloudStore: ユーザを登録します");
    // The lambda may use this because signIn, which calls it, runs under _alive and ends with the
    // store. It reads _user only on true, when signIn has already filled it.
    Create([this](bool result) {
        if (result)
            logInfo("CloudStore: ユーザ作成成功: #{}", _user->UserId);
        else
            logInfo("CloudStore: ユーザ作成失敗");
    });
}

void CloudStore::Create(CreateUserCallback callback) {
    if (!_auth) {
        logWarning("CloudStore: 匿名サインインに失敗しました: no cloud client");
        if (callback) callback(false);
        return;
    }
    start(signIn(std::move(callback)));
}

engine::Routine CloudStore::signIn(CreateUserCallback callback) {
    engine::CloudSignIn result = co_await _auth->signInAnonymously();
    if (result.failed) {
        logWarning("CloudStore: 匿名サインインに失敗しました: {}", result.error);
        if (callback) callback(false);
        co_return;
    }
    // Set before the callback runs, since the one from Init reads _user.
    _user = User{result.uid};
    logInfo("CloudStore: ユーザ作成成功: #{}", result.uid);
    if (callback) callback(true);
}

void CloudStore::Save(const AppDataAsset::AppData& appData, const CharListAsset::CharList& charList) {
    // _user is only set once _auth was found non-null, so this test covers both.
    if (!_user) {
        logInfo("CloudStore: UserDataがないため、Saveできません");
        return;
    }
    // The cloud client queues the write and retries it until it gets through; nobody waits for it.
    (void)_auth->setRawJson(usersPath(_user->UserId), engine::toJson(UserDataPayload(appData, charList)));
}

void CloudStore::LoadAccount(LoadAccountCallback callback) {
    if (!_user) {
        logInfo("CloudStore: UserDataがないため、LoadAccountできません");
        return;
    }
    std::string path = "user_to_account_map/" + _user->UserId;
    // Kept synced, so that the account is known offline too.
    _auth->keepSynced(path);
    _auth->goOnline();
    logInfo("CloudStore: LoadAccountを行います uid:{}", _user->UserId);
    start(readAccount(std::move(path), std::move(callback)));
}

// The path and callback are taken by value because LoadAccount returns while the read is still
// pending.
engine::Routine CloudStore::readAccount(std::string path, LoadAccountCallback callback) {
    engine::CloudValue value = co_await _auth->read(path);
    if (value.failed) {
        logWarning("CloudStore: UserDataPayloadの取得に失敗");
        co_return;
    }
    logInfo("CloudStore: ユーザ情報をロードしました");
    // A missing account ends like a failed read: the callback does not run, so a caller must not
    // wait on it.
    if (!value.exists) {
        logInfo("CloudStore: LoadAccountでsnapshotがありません refkey:{}", _user->UserId);
        co_return;
    }
    std::string account;
    auto document = engine::JsonDocument::parse(value.json);
    // Only a JSON string counts as an account; a number or an object is logged as it came and
    // dropped.
    bool text = document && document->root().getString(account);
    logInfo("CloudStore: LoadAccountでsnapshotの内容は[{}]", text ? account : value.json);
    if (!text) {
        logWarning("CloudStore: LoadAccountの値が文字列ではありません");
        co_return;
    }
    logInfo("CloudStore: LoadAccountの取得成功: [{}]", account);
    if (callback) callback(account);
}

void CloudStore::Load(LoadUserCallback callback) {
    if (!_user) {
        logInfo("CloudStore: UserDataがないため、Loadできません");
        return;
    }
    start(readPayload(usersPath(_user->UserId), std::move(callback)));
}

// A failed read does not reach the callback, whereas text that cannot be read as a payload arrives
// there as nullopt.
engine::Routine CloudStore::readPayload(std::string path, LoadUserCallback callback) {
    engine::CloudValue value = co_await _auth->read(path);
    if (value.failed) {
        logWarning("CloudStore: UserDataPayloadの取得に失敗");
        co_return;
    }
    if (callback) callback(readPayloadJson(value.json));
}

void CloudStore::Observe(LoadUserCallback callback) {
    if (!_user) {
        logInfo("CloudStore: UserDataがないため、Loadできません");
        return;
    }
    ChildChangedListener listener{std::move(callback)};
    // The id is known only after observe() returns, yet the lambda needs it to stop itself, so
    // both share this cell.
    auto id = std::make_shared<engine::CloudObserverId>(0);
    // A copy of the pointer, because the lambda must not reach through this once the store is
    // gone.
    engine::CloudClient* client = _auth;
    // The client outlives the stores that the app-wide state makes and drops; a store that has gone stops its
    // observation the next time a change arrives.
    *id = _auth->observe(usersPath(_user->UserId),
                         [alive = std::weak_ptr(_alive), listener, id, client](const engine::CloudValue& value) {
                             auto line = alive.lock();
                             if (!line || !line->alive) {
                                 client->stopObserving(*id);
                                 return;
                             }
                             listener.Handle(value);
                         });
}

// A failed change is dropped here; an unreadable one still reaches the callback, as nullopt.
void CloudStore::ChildChangedListener::Handle(const engine::CloudValue& args) const {
    if (args.failed) {
        logWarning("CloudStore: {}", args.error);
        return;
    }
    logInfo("CloudStore: ユーザの情報変更を受信しました");
    auto payload = readPayloadJson(args.json);
    if (payload)
        logInfo("CloudStore: UserDataPayloadの復元に成功");
    else
        logWarning("CloudStore: UserDataPayloadの復元に失敗");
    if (callback) callback(payload);
}
