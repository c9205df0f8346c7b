#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Routine.h"

namespace engine {

class Engine;

// The cloud database's wire protocol, over HTTPS to the cloud host. Bodies are UTF-8 JSON. Any status of 400 or
// more is an error and may carry {"error": "<text>"}.
//
//   POST /auth/anonymous
//       No body. Makes a new anonymous user.
//       200 {"uid": "<user id>", "token": "<secret>"}
//       The user id is 1 to 128 characters of [A-Za-z0-9_-]. The token is the user's only credential: the service
//       keeps it (or a digest of it) and never hands it out again.
//
//   Every /db request carries "Authorization: Bearer <token>"; a missing or unknown token gets 401.
//   <path> is segments of [A-Za-z0-9_-] joined by "/" ("users/<uid>"); the client sends no other.
//   A user reads and writes "users/<own uid>" and below, and reads "user_to_account_map/<own uid>"; any other
//   path gets 403.
//
//   PUT /db/<path>.json
//       Content-Type: application/json. Body: any JSON value, which replaces the value at the path and everything
//       below it; null removes it.
//       200 {"version": <n>}
//       400 when the body is not JSON.
//
//   GET /db/<path>.json
//       200 {"version": <n>, "value": <the value at the path, or null when there is none>}
//       <n> is the number of the last write that changed the value at the path (a write at the path, above it or
//       below it), 0 when none did. Every write takes the next number of the whole database.
//
//   GET /db/<path>.json?since=<v>&wait=<s>
//       Answers as the plain GET as soon as the path's version differs from <v>, at once when it does already.
//       Otherwise holds the request for up to <s> seconds (the service may hold it for less, but no less than 5
//       unless it is shutting down) and then answers 204 with no body.
//
// The client sends one write at a time, in the order they were made, each after the one before has been
// accepted; so the service applies them in that order.

struct CloudSettings {
    std::string url;                     // the cloud host's base address: "https://cloud.example.test"
    std::filesystem::path identityFile;  // where the device keeps its user
    double requestTimeout = 30;          // seconds
    double observeWait = 20;             // how long the service may hold an observation
    bool lasting = true;                 // false: the identity file goes with the run and is not waited for on the disk
};

struct CloudSignIn {
    bool failed = false;
    std::string uid;
    std::string error;
};

struct CloudWrite {
    bool failed = false;  // refused by the service; a write that cannot get through is retried, not failed
    std::string error;
};

struct CloudValue {
    bool failed = false;
    bool exists = false;  // the path holds a value
    std::string json;     // the value as JSON text; "null" when there is none
    std::uint64_t version = 0;
    std::string error;
};

using CloudObserverId = std::uint64_t;

// The client of the cloud database: an anonymous user kept on the device, raw JSON written at paths and read back.
// Every result reaches the app thread as a task or a callback; call it on the app thread.
//
// Writes queue up and go out one after the other; one that cannot get through (no network, a time-out, a busy
// service) is tried again after a pause that grows up to 30 s, and at once when the network comes back or the
// client goes online. A write that the service refuses (a 4xx status) is dropped, so that it cannot hold back those
// after it.
class CloudClient {
public:
    CloudClient(Engine& engine, std::shared_ptr<HttpClient> http, CloudSettings settings);
    ~CloudClient();
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;

    // The user that this device signed in with, kept from run to run; empty before the first sign-in.
    const std::string& userId() const { return _uid; }
    bool signedIn() const { return !_uid.empty(); }

    // Makes a new anonymous user and keeps it on the device. With a user already there, finishes at once with it.
    Task<CloudSignIn> signInAnonymously();

    // Replaces the value at `path` ("users/<uid>") with the JSON text. Needs a user; text that is no JSON fails at
    // once. The task finishes when the service has taken the write, or refused it.
    Task<CloudWrite> setRawJson(const std::string& path, std::string json);
    // The value at `path` now. Offline, or when the service cannot be reached, a path kept synced answers with the
    // last value seen.
    Task<CloudValue> read(const std::string& path);
    // Calls `onChange` on the app thread whenever the value at `path` changes from the one it had when watching
    // began.
    CloudObserverId observe(const std::string& path, std::function<void(const CloudValue&)> onChange);
    void stopObserving(CloudObserverId id);
    // Keeps the latest value of `path` on hand for reads that cannot reach the service.
    void keepSynced(const std::string& path, bool keep = true);

    // Offline, nothing is sent: writes wait and observations pause. Online at start.
    void goOnline();
    void goOffline();
    bool online() const { return _online; }

    // Writes not yet taken by the service.
    std::size_t pendingWrites() const { return _writes.size(); }

private:
    struct Write {
        std::string path;
        std::string json;
        TaskSource<CloudWrite> done;
    };
    struct Observer;

    std::string dbUrl(const std::string& path) const;
    HttpRequest dbRequest(HttpRequest::Method method, const std::string& path, std::string query = {}) const;
    std::optional<CloudValue> syncedValue(const std::string& path) const;
    void loadIdentity();
    bool saveIdentity(const std::string& uid, const std::string& token);
    // Waits until `seconds` of unscaled time have passed, or the network or the online state has come back.
    WaitUntil pause(double seconds);

    Routine sendWrites();
    Routine watch(std::shared_ptr<Observer> observer);

    Engine& _engine;
    std::shared_ptr<HttpClient> _http;
    CloudSettings _settings;
    std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    std::string _uid;
    std::string _token;
    bool _online = true;
    std::uint64_t _onlineGeneration = 0;
    std::optional<TaskSource<CloudSignIn>> _signingIn;
    HttpCall _signInCall;
    std::deque<Write> _writes;
    HttpCall _writeCall;
    CloudObserverId _nextObserver = 1;
    std::map<CloudObserverId, std::shared_ptr<Observer>> _observers;
    std::map<std::string, CloudObserverId> _synced;  // path to the silent observer that keeps it
};

}  // namespace engine
