/*
 * Keeps an anonymous user on the device and talks to the cloud database with it, reading, writing
 * and watching JSON values at slash-separated paths. Two kinds of routine do the lasting work:
 * sendWrites() drains the queue that setRawJson() fills, and a watch() for each observer holds a
 * long request open and stores the newest value. read() asks the service directly and falls back
 * on what a keepSynced() observer last stored. Requests need the token that loadIdentity() or
 * signInAnonymously() sets. The routines and reply handlers are tied to _lifeline, which the
 * destructor cuts before it aborts requests.
 */
#include "engine/net/CloudClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

// Pauses between tries double from the first to the longest: 1, 2, 4, 8, 16, then 30 seconds for
// as long as the trouble lasts.
constexpr double kFirstPause = 1;
constexpr double kLongestPause = 30;

// Compares plain ASCII ranges, so the locale has no say and a UTF-8 letter such as é fails. Empty
// text fails too.
bool isName(std::string_view text, std::size_t longest) {
    return !text.empty() && text.size() <= longest && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Takes one segment off the front at a time. "users/u1" is checked as "users" and then "u1"; "/a",
// "a/" and "a//b" fail because each has an empty segment. Dots, percent signs and question marks
// fail as well, which is why dbUrl() can put a path into an address without escaping it.
bool isPath(std::string_view path) {
    while (true) {
        auto slash = path.find('/');
        if (!isName(path.substr(0, slash), 256)) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

// A refusal will not change on a second try; a busy service or an expired wait might.
bool refused(const HttpReply& reply) {
    // 403 and 404 count as refusals. 503 does not, nor does status 0, which a request that never
    // got an HTTP answer carries.
    return reply.status >= 400 && reply.status < 500 && reply.status != 408 && reply.status != 429;
}

// Turns a reply into a value without throwing: {"version": 7, "value": {"a": 1}} gives exists, the
// text {"a":1} and version 7. A null value is a valid answer, with exists false and the text
// "null".
CloudValue parseValue(const HttpReply& reply) {
    CloudValue value;
    Json body = Json::parse(reply.body, nullptr, false);
    // The object test must come before the key lookups, which throw on other JSON types. A missing
    // "version" becomes a null entry and fails the number test, as does a negative or fractional
    // one.
    if (body.is_discarded() || !body.is_object() || !body.contains("value") || !body["version"].is_number_unsigned()) {
        value.failed = true;
        value.error = "the cloud service sent an unreadable reply";
        return value;
    }
    const Json& v = body["value"];
    value.exists = !v.is_null();
    value.json = v.dump();
    value.version = body["version"].get<std::uint64_t>();
    return value;
}

// Lets a method that returns a task answer at once, for arguments it rejects or results it already
// has.
template <typename T>
Task<T> finished(T value) {
    TaskSource<T> source;
    source.complete(std::move(value));
    return source.task();
}

}  // namespace

// Shared by the _observers map and the watch() routine that serves it, so it outlives its removal
// from the map until the routine has seen that it is inactive.
struct CloudClient::Observer {
    CloudObserverId id = 0;
    std::string path;
    std::function<void(const CloudValue&)> onChange;  // empty for a path only kept synced
    // Cleared by stopObserving(); watch() tests it after each wait for readiness and for a reply.
    bool active = true;
    // Empty until the first good reply. Its version is what the next long request names as
    // "since".
    std::optional<CloudValue> latest;
    // The request in flight, kept here so that others can abort it and thereby wake the routine.
    HttpCall call;
};

// Slashes at the end of the base address go, since dbUrl() and the sign-in add their own. The
// stored identity is loaded before the write routine starts, so a returning user can write without
// signing in again.
CloudClient::CloudClient(Engine& engine, std::shared_ptr<HttpClient> http, CloudSettings settings)
    : _engine(engine), _http(std::move(http)), _settings(std::move(settings)) {
    while (!_settings.url.empty() && _settings.url.back() == '/') _settings.url.pop_back();
    loadIdentity();
    _engine.startRoutine(sendWrites(), _lifeline);
}

CloudClient::~CloudClient() {
    // Cut first: aborting finishes the requests, and nothing may act on their ends any more.
    _lifeline->alive = false;
    _signInCall.abort();
    _writeCall.abort();
    for (auto& [id, observer] : _observers) observer->call.abort();
}

// The path must have passed isPath(); setRawJson(), read() and observe() each check it before it
// gets here.
std::string CloudClient::dbUrl(const std::string& path) const {
    return _settings.url + "/db/" + path + ".json";
}

// Needs a signed-in user, for the token goes into the header as it is now. The query comes without
// its question mark.
HttpRequest CloudClient::dbRequest(HttpRequest::Method method, const std::string& path, std::string query) const {
    HttpRequest request{.method = method,
                        .url = dbUrl(path) + (query.empty() ? "" : "?" + query),
                        .headers = {"Authorization: Bearer " + _token},
                        .timeout = _settings.requestTimeout};
    if (method == HttpRequest::Method::Put) request.headers.push_back("Content-Type: application/json");
    return request;
}

// A missing file just means that no user exists yet, so it passes silently. A file that is there
// but does not hold a usable pair is reported, and the client stays signed out.
void CloudClient::loadIdentity() {
    if (_settings.identityFile.empty()) return;
    std::ifstream in(_settings.identityFile);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    Json identity = Json::parse(text.str(), nullptr, false);
    // Asking with a null default lets a missing key or a value of another type fail the string
    // test instead of throwing. The object test comes first because value() throws on anything
    // else.
    if (identity.is_object() && identity.value("uid", Json()).is_string() &&
        identity.value("token", Json()).is_string()) {
        std::string uid = identity["uid"], token = identity["token"];
        if (isName(uid, 128) && !token.empty()) {
            _uid = std::move(uid);
            _token = std::move(token);
            return;
        }
    }
    logWarning("the cloud identity in {} is unreadable; a new sign-in will replace it",
               _settings.identityFile.string());
}

// The token is the user's credential: the file is the owner's alone from the moment it exists, and replaced whole
// so that a crash leaves the old identity or the new one.
bool CloudClient::saveIdentity(const std::string& uid, const std::string& token) {
    // False means only that the user was not stored. signInAnonymously() goes on with the new user
    // for this run in that case.
    if (_settings.identityFile.empty()) return false;
    std::error_code ec;
    if (_settings.identityFile.has_parent_path())
        std::filesystem::create_directories(_settings.identityFile.parent_path(), ec);
    // The temporary file sits beside the real one, so the rename stays within one directory and
    // replaces the old file in a single step.
    auto temp = _settings.identityFile;
    temp += ".new";
    std::string text = Json{{"uid", uid}, {"token", token}}.dump();
    // The mode given to open() counts only when the file is created. A ".new" file left over from
    // an interrupted run keeps its old mode, so fchmod() sets it again before the token is
    // written.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
              ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              (!_settings.lasting || ::fsync(fd) == 0);
    // close() can report a write error that came late, so its result counts before the rename
    // makes the new file the identity.
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok) std::filesystem::rename(temp, _settings.identityFile, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        logWarning("the cloud identity could not be kept in {}", _settings.identityFile.string());
        return false;
    }
    return true;
}

// Callers that ask while a sign-in is under way share its task, so one device does not create
// several users at once.
Task<CloudSignIn> CloudClient::signInAnonymously() {
    if (signedIn()) return finished(CloudSignIn{.uid = _uid});
    if (_signingIn) return _signingIn->task();
    _signingIn.emplace();
    // The task is taken before sending: the handler below empties _signingIn when the request
    // ends, and after that there would be nothing to take it from.
    auto task = _signingIn->task();
    // Stored in the member before the handler is attached, because the handler reads the reply
    // from there and the destructor aborts it there.
    _signInCall = _http->send({.method = HttpRequest::Method::Post,
                               .url = _settings.url + "/auth/anonymous",
                               .timeout = _settings.requestTimeout});
    _signInCall.task().then([this, life = _lifeline] {
        if (!life->alive) return;
        CloudSignIn result;
        const HttpReply* reply = _signInCall.reply();
        if (!reply || reply->failed) {
            result.failed = true;
            result.error = reply ? reply->error : "no reply";
        } else {
            Json body = Json::parse(reply->body, nullptr, false);
            std::string uid, token;
            if (body.is_object() && body.value("uid", Json()).is_string() && body.value("token", Json()).is_string()) {
                uid = body["uid"];
                token = body["token"];
            }
            // The same test as in loadIdentity(), so a user accepted here is also accepted when
            // the file is read on the next run.
            if (!isName(uid, 128) || token.empty()) {
                result.failed = true;
                result.error = "the cloud service sent no usable user";
            } else {
                saveIdentity(uid, token);
                _uid = uid;
                _token = std::move(token);
                result.uid = std::move(uid);
            }
        }
        if (result.failed) logWarning("anonymous sign-in failed: {}", result.error);
        // Moved out and cleared before completing, so that code waiting on the task can start a
        // new sign-in after a failure instead of getting this finished one back.
        auto source = std::move(*_signingIn);
        _signingIn.reset();
        source.complete(std::move(result));
    });
    return task;
}

// Checks everything that can be checked locally before queueing, since a write in the queue holds
// back those behind it. Being offline is no reason to refuse; the write waits.
Task<CloudWrite> CloudClient::setRawJson(const std::string& path, std::string json) {
    auto refuse = [](std::string why) {
        logWarning("cloud write refused: {}", why);
        return finished(CloudWrite{.failed = true, .error = std::move(why)});
    };
    if (!isPath(path)) return refuse(fmt::format("\"{}\" is no database path", path));
    if (!signedIn()) return refuse("not signed in");
    if (!Json::accept(json)) return refuse(fmt::format("the value for {} is no JSON", path));
    _writes.push_back({path, std::move(json), {}});
    return _writes.back().done.task();
}

// Remembers the current generation counts and ends early when either moves. Both count only
// changes from off to on, so losing the network does not cut a pause short.
WaitUntil CloudClient::pause(double seconds) {
    double end = _engine.time().unscaledTime + seconds;
    auto network = _http->networkGeneration();
    auto online = _onlineGeneration;
    return until([this, end, network, online] {
        return _engine.time().unscaledTime >= end || _http->networkGeneration() != network ||
               _onlineGeneration != online;
    });
}

// Runs for as long as the client lives and has one request out at a time. The write stays at the
// front of the queue until it is accepted or refused, which keeps the order across retries and
// lets pendingWrites() count it while it is on its way.
Routine CloudClient::sendWrites() {
    double delay = kFirstPause;
    bool told = false;
    while (true) {
        co_await until([this] { return _online && !_writes.empty(); });
        HttpRequest request = dbRequest(HttpRequest::Method::Put, _writes.front().path);
        // Copied, not moved: a retry sends the same text again.
        request.body = _writes.front().json;
        _writeCall = _http->send(std::move(request));
        HttpReply reply = co_await _writeCall.task();
        if (!reply.failed || refused(reply)) {
            if (reply.failed) logWarning("cloud write to {} refused: {}", _writes.front().path, reply.error);
            // The write leaves the queue before its task completes, so whoever waits on it finds
            // pendingWrites() already lowered and may queue another write.
            auto done = std::move(_writes.front().done);
            _writes.pop_front();
            delay = kFirstPause;
            told = false;
            done.complete(CloudWrite{.failed = reply.failed, .error = reply.error});
            continue;
        }
        // Logged once for a write however often it is retried; the flag is reset when that write
        // leaves the queue.
        if (!told)
            logWarning("cloud write to {} did not get through ({}); trying again", _writes.front().path, reply.error);
        told = true;
        co_await pause(delay);
        delay = std::min(delay * 2, kLongestPause);
    }
}

// Bad paths and a missing user fail even when a synced value exists; only being offline or a
// failed request turns to the kept one.
Task<CloudValue> CloudClient::read(const std::string& path) {
    if (!isPath(path))
        return finished(CloudValue{.failed = true, .error = fmt::format("\"{}\" is no database path", path)});
    if (!signedIn()) return finished(CloudValue{.failed = true, .error = "not signed in"});
    if (!_online) {
        if (auto kept = syncedValue(path)) return finished(*kept);
        return finished(CloudValue{.failed = true, .error = "offline"});
    }
    TaskSource<CloudValue> source;
    HttpCall call = _http->send(dbRequest(HttpRequest::Method::Get, path));
    // The handler holds its own copy of the call, so several reads can run side by side without a
    // member for each.
    call.task().then([this, life = _lifeline, call, source, path]() mutable {
        if (!life->alive) return;
        const HttpReply* reply = call.reply();
        CloudValue value;
        if (!reply || reply->failed) {
            value.failed = true;
            value.error = reply ? reply->error : "no reply";
        } else {
            value = parseValue(*reply);
        }
        if (value.failed) {
            // Applies to each kind of failure, an unreadable reply or a refusal included. The
            // caller then sees the kept value and not the error.
            if (auto kept = syncedValue(path)) value = *kept;
        }
        source.complete(std::move(value));
    });
    return source.task();
}

// Looks only at paths given to keepSynced(); a plain observe() does not count. It is also empty
// while the first reply is still to come.
std::optional<CloudValue> CloudClient::syncedValue(const std::string& path) const {
    auto it = _synced.find(path);
    if (it == _synced.end()) return std::nullopt;
    auto observer = _observers.find(it->second);
    if (observer == _observers.end()) return std::nullopt;
    return observer->second->latest;
}

// Returns 0 for a bad path, which no observer has because ids start at 1. keepSynced() relies on
// that to store nothing after a refusal.
CloudObserverId CloudClient::observe(const std::string& path, std::function<void(const CloudValue&)> onChange) {
    if (!isPath(path)) {
        engineError("\"{}\" is no database path to observe", path);
        return 0;
    }
    auto observer = std::make_shared<Observer>();
    observer->id = _nextObserver++;
    observer->path = path;
    observer->onChange = std::move(onChange);
    _observers[observer->id] = observer;
    _engine.startRoutine(watch(observer), _lifeline);
    return observer->id;
}

void CloudClient::stopObserving(CloudObserverId id) {
    auto it = _observers.find(id);
    if (it == _observers.end()) return;
    auto observer = it->second;
    _observers.erase(it);
    // Must be set before the abort, which finishes the request: watch() would otherwise take it
    // for an ordinary failure and try again.
    observer->active = false;
    observer->call.abort();
}

// Repeated calls with the same wish do nothing, so a path has at most one silent observer, and a
// single call with false ends it.
void CloudClient::keepSynced(const std::string& path, bool keep) {
    auto it = _synced.find(path);
    if (keep && it == _synced.end()) {
        if (auto id = observe(path, {})) _synced[path] = id;
    } else if (!keep && it != _synced.end()) {
        stopObserving(it->second);
        _synced.erase(it);
    }
}

void CloudClient::goOnline() {
    if (_online) return;
    _online = true;
    // Ends pauses begun before this moment, so waiting writes and observers try again without
    // sitting out their delay.
    ++_onlineGeneration;
}

void CloudClient::goOffline() {
    if (!_online) return;
    _online = false;
    // Only observations are cut, as they could stay open for the whole wait. A write already sent
    // runs to its end, and the next one waits in sendWrites().
    for (auto& [id, observer] : _observers) observer->call.abort();
}

// Starts with a plain GET to learn the value and its version, then repeats long requests that name
// that version. With version 7 and a wait of 20 seconds the query is "since=7&wait=20".
Routine CloudClient::watch(std::shared_ptr<Observer> observer) {
    bool known = false;
    double delay = kFirstPause;
    // Named: g++ 12 destroys a lambda made inside a co_await expression twice, and this one holds the observer.
    auto ready = [this, observer] { return !observer->active || (_online && signedIn()); };
    while (true) {
        co_await until(ready);
        if (!observer->active) co_return;
        HttpRequest request = dbRequest(
            HttpRequest::Method::Get, observer->path,
            known ? fmt::format("since={}&wait={}", observer->latest->version, static_cast<long>(_settings.observeWait))
                  : std::string());
        if (known) {
            // The service may use up the whole wait before it answers, so the usual timeout comes
            // on top: 20 + 30 = 50 seconds with the defaults.
            request.timeout = _settings.observeWait + _settings.requestTimeout;
            request.background = true;
        }
        observer->call = _http->send(std::move(request));
        HttpReply reply = co_await observer->call.task();
        if (!observer->active) co_return;
        if (reply.failed) {
            // Offline needs no pause, since the wait at the top of the loop already holds until
            // the client is online again.
            if (_online) {
                co_await pause(delay);
                delay = std::min(delay * 2, kLongestPause);
            }
            continue;
        }
        delay = kFirstPause;
        // Nothing changed during the wait, so the same version is asked about again at once.
        if (reply.status == 204) continue;
        CloudValue value = parseValue(reply);
        if (value.failed) {
            logWarning("observing {}: {}", observer->path, value.error);
            co_await pause(delay);
            continue;
        }
        // The first value is only the starting point and is not announced. Later ones are compared
        // by version, so a write that stores an equal value again can still count as a change.
        bool changed = known && value.version != observer->latest->version;
        known = true;
        // Stored before the callback runs, so that a read() from within it can already fall back
        // on the new value. The callback may also stop this observer; the loop then ends at its
        // next check.
        observer->latest = value;
        if (changed && observer->onChange) observer->onChange(value);
    }
}

}  // namespace engine
