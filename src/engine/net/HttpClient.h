#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Engine;

// What came back. `failed` covers a refused or malformed address, no connection, a time-out, an abort, a
// certificate that is not trusted, an HTTP status of 400 or more, a reply over its size limit and the network being
// switched off. The body of an error status is kept.
struct HttpReply {
    int status = 0;  // 0 when no HTTP reply arrived
    std::string body;
    std::string error;  // empty on success
    bool failed = false;
};

struct HttpProgress {
    std::uint64_t received = 0;
    std::uint64_t total = 0;  // 0 while the size is unknown
    bool done = false;

    // 0 to 1: 0 while the size is unknown, 1 once done.
    float fraction() const;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post, Put, Delete };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // for Post and Put
    double timeout = 30;               // seconds for the whole exchange; 0 for none
    std::uint64_t maxBytes = 0;        // a longer body fails the request; 0 for no limit
    // When set, the body is written to this file (replacing it) instead of `HttpReply::body`; a failed request
    // leaves no file.
    std::filesystem::path saveTo;
    // A long wait for news, such as a cloud observation: a run in virtual time does not hold its clock for it.
    bool background = false;
};

// Sends the requests for one host name to another address, certificates still being checked against the name in
// the address. The embedded service listens on a port that changes from run to run while stored addresses keep
// its fixed host name.
struct HostMapping {
    std::string host;
    std::string address = "127.0.0.1";
    int port = 0;
};

struct HttpSettings {
    // Certificates trusted besides the system's, such as the stand-in service's own (PEM).
    std::filesystem::path caFile;
    std::vector<HostMapping> hosts;
    std::string userAgent = "miranowa";
};

namespace detail {
struct HttpExchange;
struct HttpWorker;
}  // namespace detail

// One request on its way. Copies share the request.
class HttpCall {
public:
    HttpCall() = default;

    bool valid() const { return _exchange != nullptr; }
    // Finishes on the app thread with the reply. Every call gives a new awaitable of the same request; awaiting one
    // moves the reply into the awaiting routine.
    Task<HttpReply> task() const;
    // The reply once done, for continuations attached with `Task::then`; null before.
    const HttpReply* reply() const;
    bool done() const;
    // Readable at any time, every frame.
    HttpProgress progress() const;
    // Ends the request at once: it finishes failed with the error "aborted", unless it has finished already.
    void abort();

private:
    friend class HttpClient;
    explicit HttpCall(std::shared_ptr<detail::HttpExchange> exchange) : _exchange(std::move(exchange)) {}

    std::shared_ptr<detail::HttpExchange> _exchange;
};

// The web client: one background thread carries every request; replies reach the app thread through the engine's
// queue. Certificates are always verified. Only http and https addresses are accepted. Call it on the app thread.
class HttpClient {
public:
    explicit HttpClient(Engine& engine, HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // For the requests sent from now on.
    void configure(HttpSettings settings);
    HttpSettings settings() const;

    HttpCall send(HttpRequest request);
    HttpCall get(std::string url, double timeout = 30);
    // A POST of the fields as application/x-www-form-urlencoded.
    HttpCall postForm(std::string url, const FormFields& fields, double timeout = 30);
    // The bytes of a file, such as a picture, failing once they pass `maxBytes`.
    HttpCall download(std::string url, std::uint64_t maxBytes, double timeout = 30);

    // Off, requests fail as on a dead network, those under way included. On at start.
    void setNetworkEnabled(bool enabled);
    bool networkEnabled() const { return _networkEnabled; }
    // Grows every time the network is switched back on, so that those waiting to retry can go at once.
    std::uint64_t networkGeneration() const { return _networkGeneration; }

    // name=value pairs joined by '&', every byte but the unreserved ones percent-encoded (UTF-8 as it is).
    static std::string formEncode(const FormFields& fields);

private:
    Engine& _engine;
    mutable std::mutex _settingsMutex;
    HttpSettings _settings;
    std::atomic<bool> _networkEnabled{true};
    std::atomic<std::uint64_t> _networkGeneration{0};
    std::shared_ptr<detail::HttpWorker> _worker;
};

}  // namespace engine
