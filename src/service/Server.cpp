#include "service/Server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iostream>
#include <thread>

#include "service/Certificate.h"
#include "service/CloudApi.h"
#include "service/CloudDatabase.h"
#include "service/Pages.h"
#include "service/Passwords.h"
#include "service/ReadingTexts.h"
#include "service/Readings.h"
#include "service/Restore.h"
#include "service/StaticFiles.h"
#include "service/VersionCheck.h"

namespace service {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestBody = 8 * 1024 * 1024;
constexpr std::size_t kThreads = 32;  // observations hold a thread each while they wait
// Requests one connection carries before it is closed. The app asks its own service again and again, and each new
// connection costs a handshake that takes longer than most answers.
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";

// A Host header that names this service: one of its own names, with a port or without.
bool ownHost(std::string_view host) {
    // The cut is at the last colon: "localhost:8443" gives the name "localhost" and the port
    // "8443". "localhost:" also has a shorter name than host, so its empty port is refused below,
    // while a bare "localhost" skips the port test.
    std::string_view name = host.substr(0, host.rfind(':') == std::string_view::npos ? host.size() : host.rfind(':'));
    std::string_view port = name.size() < host.size() ? host.substr(name.size() + 1) : std::string_view();
    if (name.size() < host.size() &&
        (port.empty() || port.size() > 5 ||
         !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })))
        return false;
    return name == "localhost" || name == "127.0.0.1" || name == kEmbeddedHost;
}

// For the errors that the HTTP layer finds before any handler runs.
std::string_view statusText(int status) {
    switch (status) {
        case 400: return "bad request";
        case 404: return "not found";
        case 405: return "method not allowed";
        case 413: return "the body is too large";
        case 414: return "the address is too long";
        default: return "request refused";
    }
}

void send(httplib::Response& res, const ApiReply& reply) {
    res.status = reply.status;
    if (!reply.body.empty()) res.set_content(reply.body, kJson);
}

// Tells an absent field from an empty one, which get_param_value alone would both return as an
// empty string.
std::optional<std::string> field(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) return std::nullopt;
    return req.get_param_value(name);
}

// Streams a file, so that a large bundle never sits in memory whole.
void sendFile(httplib::Response& res, const fs::path& file, const char* type) {
    std::error_code error;
    // The size is taken once, here, and becomes the length announced to the client.
    auto size = fs::file_size(file, error);
    if (error) {
        res.status = 404;
        return;
    }
    // The stream is shared with the provider because the provider runs after this function has
    // returned, and std::function needs a callable that can be copied.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    res.set_content_provider(static_cast<std::size_t>(size), type,
                             [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // The provider is called again with a moved offset until the
                                 // whole length is sent, at most 64 KiB a time: a file of 150000
                                 // bytes goes out as 65536, 65536 and 18928.
                                 std::vector<char> buffer(std::min<std::size_t>(length, 64 * 1024));
                                 in->seekg(static_cast<std::streamoff>(offset));
                                 in->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                                 auto got = in->gcount();
                                 // Nothing read means the file ended before the announced length
                                 // or could not be read; false breaks the transfer off, as the
                                 // length can no longer be met.
                                 if (got <= 0) return false;
                                 return sink.write(buffer.data(), static_cast<std::size_t>(got));
                             });
}

}  // namespace

// The state behind Server, kept on the heap so that the handlers' captured this stays valid.
// restore holds references to database and passwords, so both must outlive it.
struct Server::Impl {
    ServerSettings settings;
    std::string error;
    int port = 0;

    // What lives from start to stop.
    std::unique_ptr<CloudDatabase> database;
    std::unique_ptr<Passwords> passwords;
    std::unique_ptr<CloudApi> cloud;
    std::unique_ptr<Restore> restore;
    std::unique_ptr<ReadingTexts> texts;
    std::unique_ptr<httplib::SSLServer> http;
    std::thread thread;
    // Set just before the thread is launched and cleared when the accept loop returns; begin uses
    // it to avoid waiting for a loop that has already failed.
    std::atomic<bool> listening = false;

    template <typename... A>
    void log(fmt::format_string<A...> format, A&&... args) {
        // Handlers' errors are logged from pool threads, so settings.log has to bear calls from
        // several threads at once.
        std::string line = fmt::format(format, std::forward<A>(args)...);
        if (settings.log)
            settings.log(line);
        else
            std::cerr << "service: " << line << '\n';
    }

    std::chrono::system_clock::time_point now() const {
        return settings.clock ? settings.clock() : std::chrono::system_clock::now();
    }

    // Pictures are addressed by the name the request came to, so that the embedded service's stay valid from run to
    // run; a name that is not the service's own gives way to localhost and the port.
    ReadingRequest reading(const httplib::Request& req) const {
        // The Host header is the client's own text, so it goes into a picture's address only after
        // ownHost has accepted it. The result borrows texts and this, and must not outlive the
        // run.
        std::string host = req.get_header_value("Host");
        if (!ownHost(host)) host = fmt::format("localhost:{}", port);
        return {*texts, now(),
                [this, host](const LuckyItem& item) {
                    return "https://" + host + "/fortune_items/" + itemPictureName(settings.bundlesDir, item.picture);
                },
                settings.draw};
    }

    bool begin();
    void routeApi();
    void routeCloud();
    void routeFiles();
    void routeSite();
};

bool Server::Impl::begin() {
    // A client that goes away mid-reply must not end the process that serves it.
    struct sigaction current {};
    // Only the default action is replaced; a handler that the surrounding process has installed
    // stays in place.
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGPIPE, SIG_IGN);
    // sodium_init returns 1 when the library is already set up, so only a negative value is a
    // failure and a second start passes.
    if (sodium_init() < 0) {
        error = "the library of secrets cannot start";
        return false;
    }
    std::error_code fsError;
    // The error of this call is not looked at; the is_directory test below decides. An empty path
    // is refused there too, since the files would otherwise land in the working directory.
    fs::create_directories(settings.dataDir, fsError);
    if (settings.dataDir.empty() || !fs::is_directory(settings.dataDir, fsError)) {
        error = "no data folder: " + settings.dataDir.string();
        return false;
    }
    ::chmod(settings.dataDir.c_str(), 0700);  // it holds the users' records and the key
    // The texts are read while the key and the database open.
    auto readTexts =
        std::async(std::launch::async, [folder = settings.contentDir] { return ReadingTexts::load(folder); });
    // A return from here on still waits for the texts: the destructor of a future from std::async
    // blocks until its task is done.
    auto identity = loadOrMakeIdentity(settings.dataDir, error, settings.lasting);
    if (!identity) return false;
    database = CloudDatabase::open(settings.dataDir / "cloud.sqlite", error, settings.lasting);
    if (!database) return false;

    // get rethrows whatever the loading threw, and start turns that into error.
    texts = std::make_unique<ReadingTexts>(readTexts.get());
    // Problems with the texts do not stop the start. The log gives their full number but lists ten
    // at most: with 24 problems, it says 24 and shows the first ten.
    if (!texts->problems().empty()) {
        log("some readings cannot be answered: {} problems with the texts in {}", texts->problems().size(),
            settings.contentDir.string());
        for (std::size_t i = 0; i < std::min<std::size_t>(texts->problems().size(), 10); ++i)
            log("  {}", texts->problems()[i]);
    }
    // Made before cloud and restore, which are handed references to it.
    passwords = std::make_unique<Passwords>();
    cloud = std::make_unique<CloudApi>(*database, *passwords);
    restore = std::make_unique<Restore>(*database, *passwords, settings.restoreAttempts, settings.restoreWindow);

    // OpenSSL counts references to the certificate and the key, so identity may go out of scope at
    // the end of begin while the server still uses them.
    http = std::make_unique<httplib::SSLServer>(identity->certificate.get(), identity->key.get());
    if (!http->is_valid()) {
        error = "cannot set up TLS with the service's key";
        return false;
    }
    // httplib takes ownership of the pool. A connection keeps its thread while it stays open, so
    // the 33rd connection at one time waits in the queue.
    http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http->set_payload_max_length(kLargestBody);
    // In seconds: an idle connection gives its thread back after two.
    http->set_keep_alive_timeout(2);
    http->set_keep_alive_max_count(kRequestsPerConnection);
    // Small replies leave at once instead of being held back to be joined with later data.
    http->set_tcp_nodelay(true);
    // The exception's text goes to the log alone; the client gets a fixed message with status 500.
    http->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        log("{} {}: {}", req.method, req.path, what);
        res.status = 500;
        res.set_content(refusal(now(), "サーバーでエラーが発生しました"), kJson);
    });
    // httplib calls this for statuses from 400 up. A reply that already has a body, such as a
    // refusal written by send, is left as it is; the others get a body in the form their path's
    // clients expect, or stay empty for bundles and pictures.
    http->set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& req,
                                                                        httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (req.path.starts_with("/api/"))
            res.set_content(refusal(now(), "見つかりません"), kJson);
        else if (req.path.starts_with("/db/") || req.path.starts_with("/auth/"))
            res.set_content(Json{{"error", statusText(res.status)}}.dump(), kJson);
        else if (res.status == 404 && !req.path.starts_with("/app_assets/") && !req.path.starts_with("/fortune_items/"))
            res.set_content(missingPage(), kHtml);
        return httplib::Server::HandlerResponse::Handled;
    }));
    routeApi();
    routeCloud();
    routeFiles();
    routeSite();

    // Binding is kept apart from listening, so that a taken port is reported by start and the port
    // is known before the thread runs. Both ways end in one number: asked for 8443, port becomes
    // 8443 or -1.
    port = settings.port == 0 ? http->bind_to_any_port("127.0.0.1")
                              : (http->bind_to_port("127.0.0.1", settings.port) ? settings.port : -1);
    if (port <= 0) {
        error = fmt::format("cannot listen on port {}", settings.port);
        port = 0;
        return false;
    }
    // Must come before the thread: set afterwards, it could overwrite the false of a loop that had
    // already ended, and the wait below would never finish.
    listening = true;
    thread = std::thread([this] {
        http->listen_after_bind();
        listening = false;
    });
    // A stop before the loop has begun would not reach it.
    while (listening && !http->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    return true;
}

// The patterns must match the whole path, and a part may be empty: "/api/type/" reaches
// typeReading with an empty birthday instead of ending as a 404.
void Server::Impl::routeApi() {
    http->Get(R"(/api/type/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, typeReading(reading(req), req.matches[1].str()));
    });
    // Group 1 is the word that picks the day, so type, teller and date are groups 2 to 4. The date
    // is passed on unchanged for "tomorrow"; dayReading does the step to the next day.
    http->Get(R"(/api/(daily|tomorrow)/([^/]*)/([^/]*)/([^/]*))",
              [this](const httplib::Request& req, httplib::Response& res) {
                  send(res, dayReading(reading(req), req.matches[2].str(), req.matches[3].str(), req.matches[4].str(),
                                       req.matches[1] == "tomorrow"));
              });
    http->Get(R"(/api/supreme/([^/]*)/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, premiumReading(reading(req), req.matches[1].str(), req.matches[2].str()));
    });
    http->Get(R"(/api/mini/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, miniReading(reading(req), req.matches[1].str()));
    });
    http->Post("/api/users/_restore/", [this](const httplib::Request& req, httplib::Response& res) {
        auto uid = field(req, "uid"), account = field(req, "account"), password = field(req, "password");
        // Only absent fields are refused here. An empty password goes on to Restore::run, which
        // counts it as a failed guess.
        if (!uid || !account || !password) return send(res, {400, refusal(now(), "uid、account、password が必要です")});
        send(res, restore->run(*uid, *account, *password, req.remote_addr, now()));
    });
    http->Post("/api/app/version", [this](const httplib::Request& req, httplib::Response& res) {
        auto os = field(req, "os"), version = field(req, "version");
        // The tests for presence come first, because the size tests dereference the optionals.
        if (!os || !version || os->size() > 64 || version->size() > 64)
            return send(res, {400, refusal(now(), "os と version が必要です")});
        send(res, versionCheck(*os, *version, settings.systems, settings.minimumVersion));
    });
}

void Server::Impl::routeCloud() {
    http->Post("/auth/anonymous",
               [this](const httplib::Request&, httplib::Response& res) { send(res, cloud->signIn()); });
    // The group is greedy and stops at the last ".json": "/db/users/a.json" gives "users/a". An
    // absent since or wait arrives as an empty optional, and a missing Authorization header as an
    // empty string.
    http->Get(R"(/db/(.*)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, cloud->get(req.get_header_value("Authorization"), req.matches[1].str(), field(req, "since"),
                             field(req, "wait")));
    });
    http->Put(R"(/db/(.*)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, cloud->put(req.get_header_value("Authorization"), req.matches[1].str(), req.body));
    });
}

void Server::Impl::routeFiles() {
    // The group also matches slashes, but bundleFile refuses a name that contains one, so
    // subfolders cannot be reached.
    http->Get(R"(/app_assets/v1/Android/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        auto file = bundleFile(settings.bundlesDir, req.matches[1].str());
        if (!file)
            res.status = 404;
        else
            sendFile(res, *file, "application/octet-stream");
    });
    http->Get(R"(/fortune_items/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        auto file = itemPicture(settings.bundlesDir, req.matches[1].str());
        if (!file)
            res.status = 404;
        else
            sendFile(res, *file, file->extension() == ".png" ? "image/png" : "image/webp");
    });
}

void Server::Impl::routeSite() {
    http->Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content(topPage(), kHtml); });
    // The "/?" accepts the address with and without a closing slash.
    http->Get("/news/?", [](const httplib::Request&, httplib::Response& res) { res.set_content(newsPage(), kHtml); });
    http->Get("/settings/?", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(helpPage(req.get_param_value("account")), kHtml);
    });
}

// Only stores the settings; no file or port is touched before start.
Server::Server(ServerSettings settings) : _impl(std::make_unique<Impl>()) {
    _impl->settings = std::move(settings);
}

Server::~Server() {
    // The thread has to be joined first: destroying a std::thread that is still joinable ends the
    // process.
    stop();
}

bool Server::start() {
    // A second start while running changes nothing and reports success.
    if (running()) return true;
    _impl->error.clear();
    bool started = false;
    try {
        started = _impl->begin();
    } catch (const std::exception& e) {
        _impl->error = e.what();
    }
    if (!started) {
        // Frees whatever begin had made before it failed. stop leaves error alone, so the reason
        // can still be read.
        stop();
        return false;
    }
    _impl->log("listening on https://localhost:{}", _impl->port);
    return true;
}

// The order matters. The database is shut down first to release requests that wait for a change,
// as the accept loop returns only once the pool's threads are done. After the join no handler
// runs, and the objects they use can be freed, users before what they refer to. Calling this from
// a handler would deadlock, with the join waiting for that very handler. The null checks let it
// clean up after a start that failed halfway.
void Server::stop() {
    Impl& impl = *_impl;
    if (impl.database) impl.database->shutDown();
    if (impl.http) impl.http->stop();
    if (impl.thread.joinable()) impl.thread.join();
    impl.http.reset();
    impl.restore.reset();
    impl.cloud.reset();
    impl.passwords.reset();
    impl.database.reset();
    impl.texts.reset();
    impl.port = 0;
}

bool Server::running() const {
    // Goes by the thread's handle, so it stays true until stop has joined the thread, even if the
    // accept loop has ended by itself.
    return _impl->thread.joinable();
}
int Server::port() const {
    return _impl->port;
}
std::filesystem::path Server::certificateFile() const {
    return _impl->settings.dataDir / "cert.pem";
}
const std::string& Server::error() const {
    return _impl->error;
}

}  // namespace service
