/*
 * Runs HTTP requests on one background thread and brings their replies back to the app thread.
 * HttpClient::send() checks the address, packs the request with a copy of the settings into a
 * shared exchange and queues it for the worker. The worker turns it into a curl transfer, drives
 * all transfers through one multi handle and posts each result to the engine, which completes the
 * exchange's task. HttpCall is the caller's view of the same exchange. abort() completes the task
 * itself and leaves a flag for the worker, which then drops the transfer without a reply.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace detail {

// Shared by the app thread, which owns `source`, and the worker, which owns `request` once it is sent.
struct HttpExchange {
    // Completed on the app thread, either by a posted reply or by abort().
    TaskSource<HttpReply> source;
    // Weak, because an HttpCall may be kept longer than the client; abort() then simply finds no
    // worker to wake.
    std::weak_ptr<HttpWorker> worker;
    HttpRequest request;
    HttpSettings settings;  // as they were when the request was made
    // The worker writes these counts while HttpCall::progress() reads them, hence atomics and no
    // lock.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> total{0};
    // Set by abort() and looked at by the worker on its next pass.
    std::atomic<bool> abortWanted{false};
    std::shared_ptr<OutsideWork::Hold> clockHold;  // released once the reply is on its way to the app thread
};

}  // namespace detail

namespace {

using detail::HttpExchange;

constexpr const char* kNetworkOff = "Could not connect: the network is off";

// The once flag lets several clients, and formEncode(), ask for this without repeating curl's
// global set-up.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Status 0 stands for a request that got no HTTP answer. CloudClient tells by it that a write
// deserves another try.
HttpReply failure(std::string error, int status = 0) {
    HttpReply reply;
    reply.failed = true;
    reply.status = status;
    reply.error = std::move(error);
    return reply;
}

// Empty when the address may be sent; else why not.
std::string checkAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return "out of memory";
    std::string problem;
    // Without flags curl does not guess a missing scheme, so "example.test/a" is reported as
    // malformed here.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        problem = fmt::format("malformed address \"{}\"", url);
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        std::string_view s = scheme ? scheme : "";
        if (s != "http" && s != "https")
            problem = fmt::format("only http and https addresses are allowed, not \"{}\"", url);
        else if (!host || !*host)
            problem = fmt::format("address without a host \"{}\"", url);
        // curl allocated both strings, so curl must free them; curl_free() accepts null for a part
        // that was not found.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return problem;
}

// The worker's state for one request. curl keeps raw pointers to this object and its error buffer,
// so it lives on the heap and stays at one address until its handle is gone.
struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* connectTo = nullptr;
    std::string body;
    std::FILE* file = nullptr;
    // Counts the bytes handed over by curl, whether they went into the file or into the body.
    std::uint64_t written = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first, because it still refers to the header and host lists freed after
        // it.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_slist_free_all(connectTo);
        if (file) std::fclose(file);
    }

    const HttpRequest& request() const { return exchange->request; }

    // Closes the file and, unless the request succeeded, removes it.
    void closeFile(bool keep) {
        if (file) {
            // The last buffered bytes are written only now, so a full disk may show up here for
            // the first time.
            if (std::fclose(file) != 0) writeFailed = true;
            file = nullptr;
        }
        // Works after the file is closed too: finish() first closes with keep set, and calls again
        // without it once it knows that the request failed.
        if (!keep && !request().saveTo.empty()) {
            std::error_code ignored;
            std::filesystem::remove(request().saveTo, ignored);
        }
    }
};

// Called by curl for each piece of the reply. Returning fewer bytes than offered makes curl end
// the transfer with a write error, so the flags record the real reason for finish().
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    std::uint64_t limit = t.request().maxBytes;
    // A limit of 0 means none. With a limit of 1000 and 900 bytes written, a piece of 200 makes
    // 1100 and ends the transfer; nothing of that piece is kept.
    if (limit && t.written + bytes > limit) {
        t.tooLarge = true;
        return 0;
    }
    if (t.file) {
        if (std::fwrite(data, 1, bytes, t.file) != bytes) {
            t.writeFailed = true;
            return 0;
        }
    } else {
        t.body.append(data, bytes);
    }
    t.written += bytes;
    return bytes;
}

// Runs on the worker. The total stays 0 while curl does not know the length, and returning 0 lets
// the transfer go on.
int progressed(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    t.exchange->received = static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0));
    t.exchange->total = static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0));
    return 0;
}

// Joins curl's general text with the detail for this transfer, as "general: detail", less line
// ends. An empty detail adds nothing.
std::string describe(CURLcode code, const char* detail) {
    std::string text = curl_easy_strerror(code);
    if (detail && *detail) {
        std::string_view d = detail;
        while (!d.empty() && (d.back() == '\n' || d.back() == '\r')) d.remove_suffix(1);
        text += ": ";
        text += d;
    }
    return text;
}

}  // namespace

// 512 of 2048 bytes give 0.25. An unknown total gives 0 until the request is done, and the cap
// keeps a count beyond the announced total at 1.
float HttpProgress::fraction() const {
    if (done) return 1;
    if (total == 0) return 0;
    return std::min(1.f, static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
}

// A call that was never sent answers with a finished failure, so waiting on it does not hang.
Task<HttpReply> HttpCall::task() const {
    if (!_exchange) {
        TaskSource<HttpReply> none;
        none.complete(failure("no request"));
        return none.task();
    }
    return _exchange->source.task();
}

// Null until the request is done. The pointer leads into the task's shared state, so it must not
// be used after the last holder of that state is gone.
const HttpReply* HttpCall::reply() const {
    if (!_exchange || !_exchange->source.done()) return nullptr;
    auto& value = _exchange->source.task().state()->value;
    return value ? &*value : nullptr;
}

// A call without an exchange counts as done, like its task().
bool HttpCall::done() const {
    return !_exchange || _exchange->source.done();
}

HttpProgress HttpCall::progress() const {
    if (!_exchange) return {};
    return {_exchange->received, _exchange->total, _exchange->source.done()};
}

namespace detail {

// The background thread: one curl multi handle that carries every transfer.
struct HttpWorker {
    Engine& engine;
    HttpClient& client;
    CURLM* multi = nullptr;

    // Guards incoming and stop, which the app thread and the worker both touch. The active list
    // needs no lock while the thread runs, as only the worker uses it then.
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpExchange>> incoming;
    bool stop = false;

    std::vector<std::unique_ptr<Transfer>> active;  // the worker's own
    std::thread thread;

    HttpWorker(Engine& engine, HttpClient& client) : engine(engine), client(client) {
        multi = curl_multi_init();
        if (!multi) engineError("the web client could not start");
        // Started last, once the multi handle that run() depends on exists.
        thread = std::thread([this] { run(); });
    }

    ~HttpWorker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake();
        // After the join no other thread uses the multi handle or the lists, so the rest can be
        // taken apart here without the lock.
        thread.join();
        // Requests that never end: what waits on them is dropped, which also frees what their continuations hold.
        for (auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            t->closeFile(false);
            dropContinuations(*t->exchange);
        }
        for (auto& exchange : incoming) dropContinuations(*exchange);
        // The easy handles have to be cleaned up before the multi handle that carried them.
        active.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    static void dropContinuations(HttpExchange& exchange) {
        // A continuation may hold its own call, as the one in CloudClient::read() does. The
        // exchange would then keep itself alive through it, and clearing the list breaks that
        // ring.
        if (!exchange.source.done()) exchange.source.task().state()->continuations.clear();
        if (exchange.clockHold) exchange.clockHold->release();
    }

    void wake() {
        // One of the few multi calls that curl allows from another thread. A wake that comes
        // before the worker starts to poll makes that poll return at once, so it is not lost.
        if (multi) curl_multi_wakeup(multi);
    }

    void add(std::shared_ptr<HttpExchange> exchange) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(exchange));
        }
        wake();
    }

    // The worker does not complete the task itself; it posts that step, so that continuations run
    // on the app thread. The hold is released only after the post.
    void deliver(const std::shared_ptr<HttpExchange>& exchange, HttpReply reply) {
        engine.post([exchange, reply = std::move(reply)]() mutable { exchange->source.complete(std::move(reply)); });
        if (exchange->clockHold) exchange->clockHold->release();
    }

    // Each pass takes in new requests, applies network loss and aborts, lets curl do what it can
    // without blocking, collects finished transfers and then sleeps.
    void run() {
        while (multi) {
            std::vector<std::shared_ptr<HttpExchange>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stop) return;
                // Swapping empties the queue in one step, so the lock is not held while transfers
                // are set up.
                fresh.swap(incoming);
            }
            // Read once for each pass, so running and new requests are treated alike within it.
            bool online = client.networkEnabled();
            if (!online) dropActive(kNetworkOff);
            for (auto& exchange : fresh) {
                // Aborted before it began. abort() has completed the task already, so no reply is
                // due.
                if (exchange->abortWanted) {
                    if (exchange->clockHold) exchange->clockHold->release();
                    continue;
                }
                if (!online)
                    deliver(exchange, failure(kNetworkOff));
                else
                    start(std::move(exchange));
            }
            dropAborted();

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            // Sleeps until a socket is ready, a curl timer is due, wake() is called or a second
            // has passed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    // On a failure the reply is delivered and the transfer's destructor frees what was set up so
    // far. Only a transfer that curl has accepted joins the active list.
    void start(std::shared_ptr<HttpExchange> exchange) {
        auto t = std::make_unique<Transfer>();
        t->exchange = std::move(exchange);
        const HttpRequest& r = t->request();
        const HttpSettings& s = t->exchange->settings;
        t->easy = curl_easy_init();
        if (!t->easy) return deliver(t->exchange, failure("out of memory"));
        if (!r.saveTo.empty()) {
            t->file = std::fopen(r.saveTo.c_str(), "wb");
            if (!t->file) return deliver(t->exchange, failure(fmt::format("could not write {}", r.saveTo.string())));
        }

        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // checkAddress() saw only the first address; this holds redirects to the same two schemes.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Stops curl from using signals for timeouts, which would hit the whole process and not
        // just this thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!s.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, s.caFile.c_str());
        // Seconds become milliseconds, so 2.5 gives 2500. For curl 0 means no time limit, and a
        // negative timeout ends up there as well.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0, r.timeout) * 1000));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        if (!s.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, s.userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, progressed);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        // Lets curl refuse early when the server announces too large a size. receive() still
        // counts, for replies that come without a length or grow when decompressed.
        if (r.maxBytes) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));

        // Mapped hosts are the embedded service's: never through a proxy.
        std::string noProxy = "localhost,127.0.0.1,::1";
        for (const auto& mapping : s.hosts) {
            // The port after the host is left blank, so the mapping holds for each port of that
            // host. Only the connection is redirected; the Host header and the certificate check
            // keep the name from the address.
            std::string entry = fmt::format("{}::{}:{}", mapping.host, mapping.address, mapping.port);
            t->connectTo = curl_slist_append(t->connectTo, entry.c_str());
            noProxy += "," + mapping.host;
        }
        if (t->connectTo) curl_easy_setopt(e, CURLOPT_CONNECT_TO, t->connectTo);
        curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy.c_str());
        // A long wait takes a connection of its own and keeps it to itself: on one that the next requests could
        // have reused, they would each wait for a new connection's handshake while it waits for news.
        if (r.background) {
            curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        }

        switch (r.method) {
            case HttpRequest::Method::Get: break;
            case HttpRequest::Method::Post:
            case HttpRequest::Method::Put:
                // The body options below make curl send a POST; this changes just the word in the
                // request line.
                if (r.method == HttpRequest::Method::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                // curl does not copy the body. It stays valid because the transfer holds the
                // exchange, and the request in it is not changed after sending.
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
                // Waiting for "100 Continue" only costs a round trip.
                t->headers = curl_slist_append(t->headers, "Expect:");
                break;
            case HttpRequest::Method::Delete: curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
        }
        for (const auto& header : r.headers) t->headers = curl_slist_append(t->headers, header.c_str());
        if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            t->closeFile(false);
            return deliver(t->exchange, failure("the request could not be started"));
        }
        active.push_back(std::move(t));
    }

    // Takes the transfer out of both the list and the multi handle, so its owner can let it go
    // without curl still referring to it.
    std::unique_ptr<Transfer> take(CURL* easy) {
        auto it = std::find_if(active.begin(), active.end(), [&](auto& t) { return t->easy == easy; });
        if (it == active.end()) return nullptr;
        auto t = std::move(*it);
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        return t;
    }

    // A reply with status 400 or more still counts as a success for curl, so it is turned into a
    // failure here. Its body is kept for the caller, but a file it was saved to is removed.
    void finish(CURL* easy, CURLcode code) {
        auto t = take(easy);
        if (!t) return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Closed before the errors are looked at, since closing can itself set writeFailed.
        t->closeFile(true);

        HttpReply reply;
        reply.status = static_cast<int>(status);
        // The transfer's own flags come before curl's code: when receive() stops a transfer, curl
        // reports only a general write error.
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            reply.error = fmt::format("the reply is larger than {} bytes", t->request().maxBytes);
        else if (t->writeFailed)
            reply.error = fmt::format("could not write {}", t->request().saveTo.string());
        else if (code != CURLE_OK)
            reply.error = describe(code, t->errorText);
        else if (status >= 400)
            reply.error = fmt::format("HTTP status {}", status);
        reply.failed = !reply.error.empty();
        reply.body = std::move(t->body);
        if (reply.failed) t->closeFile(false);
        deliver(t->exchange, std::move(reply));
    }

    // The list is emptied after the loop, because closing and delivering still need each transfer.
    void dropActive(const char* error) {
        for (auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            t->closeFile(false);
            deliver(t->exchange, failure(error));
        }
        active.clear();
    }

    // Nothing is delivered, because abort() has already completed these tasks. A partly written
    // file is removed with the transfer.
    void dropAborted() {
        for (auto it = active.begin(); it != active.end();) {
            if ((*it)->exchange->abortWanted) {
                curl_multi_remove_handle(multi, (*it)->easy);
                (*it)->closeFile(false);
                it = active.erase(it);
            } else {
                ++it;
            }
        }
    }
};

}  // namespace detail

// Called on a finished or never sent call, this does nothing, so owners can abort without asking
// first. Otherwise the task completes at once with the error "aborted", while the transfer ends on
// the worker's next pass.
void HttpCall::abort() {
    if (!_exchange || _exchange->source.done()) return;
    _exchange->abortWanted = true;
    _exchange->source.complete(failure("aborted"));
    if (_exchange->clockHold) _exchange->clockHold->release();
    if (auto worker = _exchange->worker.lock()) worker->wake();
}

HttpClient::HttpClient(Engine& engine, HttpSettings settings) : _engine(engine), _settings(std::move(settings)) {
    initialiseCurl();
    _worker = std::make_shared<detail::HttpWorker>(engine, *this);
}

HttpClient::~HttpClient() = default;

// Affects later requests only, since send() gives each one a copy of the settings.
void HttpClient::configure(HttpSettings settings) {
    std::lock_guard lock(_settingsMutex);
    _settings = std::move(settings);
}

HttpSettings HttpClient::settings() const {
    std::lock_guard lock(_settingsMutex);
    return _settings;
}

// Does not block on the network. A bad address still gives a call, one that is already finished as
// failed, so callers handle it like other failures.
HttpCall HttpClient::send(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>();
    if (auto problem = checkAddress(request.url); !problem.empty()) {
        exchange->source.complete(failure(std::move(problem)));
        return HttpCall(std::move(exchange));
    }
    // A background request takes no hold, so a long wait for news, such as that of
    // CloudClient::watch(), does not count as outside work.
    if (!request.background) exchange->clockHold = _engine.outsideWork().hold();
    exchange->request = std::move(request);
    exchange->settings = settings();
    exchange->worker = _worker;
    // Last, after the exchange is filled in, because from here on the worker may read the request.
    _worker->add(exchange);
    return HttpCall(std::move(exchange));
}

HttpCall HttpClient::get(std::string url, double timeout) {
    return send({.url = std::move(url), .timeout = timeout});
}

HttpCall HttpClient::postForm(std::string url, const FormFields& fields, double timeout) {
    return send({.method = HttpRequest::Method::Post,
                 .url = std::move(url),
                 .headers = {"Content-Type: application/x-www-form-urlencoded"},
                 .body = formEncode(fields),
                 .timeout = timeout});
}

HttpCall HttpClient::download(std::string url, std::uint64_t maxBytes, double timeout) {
    return send({.url = std::move(url), .timeout = timeout, .maxBytes = maxBytes});
}

void HttpClient::setNetworkEnabled(bool enabled) {
    // exchange() returns the former state, so setting the same state twice neither raises the
    // generation nor wakes the worker.
    if (_networkEnabled.exchange(enabled) == enabled) return;
    // Raised only on the way from off to on; CloudClient::pause() watches it to retry as soon as
    // the network is back.
    if (enabled) ++_networkGeneration;
    // Makes the worker look at once, so that switching off ends running requests without waiting
    // for its poll to time out.
    _worker->wake();
}

// Joins the fields in their given order: a = "x y" and b = "1&2" become "a=x%20y&b=1%262".
// Escaping names and values keeps an "&" or "=" inside them from being read as a separator.
std::string HttpClient::formEncode(const FormFields& fields) {
    initialiseCurl();
    auto escape = [](const std::string& text) {
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
        std::string result = escaped ? escaped : "";
        curl_free(escaped);
        return result;
    };
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += escape(name);
        encoded += '=';
        encoded += escape(value);
    }
    return encoded;
}

}  // namespace engine
