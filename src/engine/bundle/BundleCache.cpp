/*
 * Keeps downloaded bundles as files named after their address and version, and loads them without
 * blocking the app thread. `load` joins a load already running for the same file, opens a stored
 * copy on the cache's own thread, or downloads to a temporary file that this thread checks and
 * moves into place. Results are posted back through the engine, where `finish` takes the load out
 * of the table and completes its task. The table of running loads has no lock, so background jobs
 * must not touch it; the mutex guards only the job queue and the stop flag.
 */
#include "engine/bundle/BundleCache.h"

#include <sodium.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace detail {

// Shared by all requests for one file. `download` stays unset while a stored or local file is
// being opened.
struct BundleLoad {
    TaskSource<BundleResult> source;
    HttpCall download;
    std::string key;  // in the table of running loads; empty for local files
};

// The cache's state. Jobs on its thread may use it freely, since the thread ends before it does; what is posted
// back to the app thread holds it weakly, as the cache may be gone by then.
struct BundleCacheCore {
    // Must outlive the core, since background jobs post through it.
    Engine& engine;
    std::shared_ptr<HttpClient> http;
    std::filesystem::path folder;
    bool ready = false;
    std::map<std::string, std::shared_ptr<BundleLoad>> running;
    // Numbers the downloads, so that two for the same file never write to one temporary file.
    std::uint64_t downloads = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stop = false;
    std::thread thread;

    BundleCacheCore(Engine& engine, std::shared_ptr<HttpClient> http, std::filesystem::path folder)
        : engine(engine), http(std::move(http)), folder(std::move(folder)) {
        // Started in the body, once every member that `run` uses exists.
        thread = std::thread([this] { run(); });
    }

    // Drops the jobs not yet begun and waits for the one running. The jobs hold the core only raw
    // or weakly: a strong reference could make its last release happen on this very thread, which
    // cannot join itself.
    ~BundleCacheCore() {
        {
            std::lock_guard lock(mutex);
            stop = true;
            jobs.clear();
        }
        wake.notify_one();
        thread.join();
    }

    void background(std::function<void()> job) {
        // The job posts its result before it ends, so the clock may move on once it has.
        auto hold = engine.outsideWork().hold();
        {
            std::lock_guard lock(mutex);
            jobs.push_back([job = std::move(job), hold] {
                job();
                hold->release();
            });
        }
        wake.notify_one();
    }

    void run() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stop || !jobs.empty(); });
                // Checked before the queue, so a stop wins over jobs still waiting.
                if (stop) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the lock, so that `background` can queue more meanwhile.
            job();
        }
    }
};

}  // namespace detail

namespace {

using detail::BundleCacheCore;
using detail::BundleLoad;

BundleResult failure(std::string error) {
    BundleResult result;
    result.error = std::move(error);
    return result;
}

// `core` may be null, when the cache is gone or the load was never in the table.
void finish(BundleCacheCore* core, const std::shared_ptr<BundleLoad>& load, BundleResult result) {
    if (core && !load->key.empty()) {
        auto it = core->running.find(load->key);
        // Only this load's own entry is erased, not a newer one under the same key. It goes before
        // the completion, so that code reacting to it can ask for the file anew and start a fresh
        // load.
        if (it != core->running.end() && it->second == load) core->running.erase(it);
    }
    load->source.complete(std::move(result));
}

// The part of a stored file's name that all versions of one address share.
std::string addressStem(const std::string& url) {
    std::string_view path = url;
    // The label comes from the last path part, without query, fragment or trailing slashes: a path
    // ending in "/Hero One.zip?x=1" gives "hero_one_zip". An address without a usable part gives
    // "bundle".
    if (auto query = path.find_first_of("?#"); query != std::string_view::npos) path = path.substr(0, query);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::string label;
    for (char c : path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1)) {
        // The label is for reading only, so cutting it short or replacing characters loses
        // nothing: the hash tells addresses apart. At most 32 + 1 + 32 = 65 characters result.
        if (label.size() >= 32) break;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            label += c;
        else if (c >= 'A' && c <= 'Z')
            label += static_cast<char>(c - 'A' + 'a');
        else
            label += '_';
    }
    unsigned char hash[16];
    // Hashes the whole address, query included, so two addresses that differ only there get
    // separate files. The 16 bytes become 32 hex digits, plus one place for the closing zero.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(url.data()), url.size(), nullptr, 0);
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return (label.empty() ? "bundle" : label) + "-" + hex;
}

// Removes every other stored version of the address whose file this is.
void removeOtherVersions(const std::filesystem::path& file, const std::string& stem) {
    std::error_code ec;
    std::string prefix = stem + ".v";
    for (auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        // Newer versions go as well as older ones. Names must end in ".zip", which spares the
        // temporary files of running downloads and copies, whose names go on after it.
        if (entry.path() != file && name.starts_with(prefix) && name.ends_with(".zip")) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void download(const std::shared_ptr<BundleCacheCore>& core, const std::shared_ptr<BundleLoad>& load,
              const std::string& url, const std::filesystem::path& file, const std::string& stem, double timeout) {
    auto temp = file;
    // The temporary file lies beside its target, so the later rename stays within one file system.
    // The constructor recognises leftovers by the same ".part-".
    temp += fmt::format(".part-{}-{}", ::getpid(), ++core->downloads);
    // Kept in the load, where `progress` and the cache's destructor reach it.
    load->download = core->http->send({.url = url, .timeout = timeout, .saveTo = temp});
    std::weak_ptr<BundleCacheCore> weak = core;
    load->download.task().then([weak, load, url, file, temp, stem] {
        auto core = weak.lock();
        if (!core) return;
        const HttpReply* reply = load->download.reply();
        if (!reply || reply->failed) {
            std::string why = reply ? reply->error : "no reply";
            logWarning("bundle download of {} failed: {}", url, why);
            return finish(core.get(), load, failure(why));
        }
        // The raw pointer holds for the whole job, because the core's destructor joins this thread
        // before any member goes. The posted part runs later and has no such promise, so it uses
        // the weak one.
        core->background([raw = core.get(), weak, load, url, file, temp, stem] {
            BundleResult result = Bundle::store(url, temp, file);
            // Other versions go only once the new one is stored, so a failed download leaves them
            // in place.
            if (!result.failed()) removeOtherVersions(file, stem);
            raw->engine.post([weak, load, url, result = std::move(result)]() mutable {
                if (result.failed()) logWarning("bundle {} refused: {}", url, result.error);
                auto core = weak.lock();
                finish(core.get(), load, std::move(result));
            });
        });
    });
}

}  // namespace

Task<BundleResult> BundleRequest::task() const {
    // A request made without a load gives a task that has already failed, so callers need no
    // special case.
    if (!_load) {
        TaskSource<BundleResult> none;
        none.complete(failure("no request"));
        return none.task();
    }
    return _load->source.task();
}

bool BundleRequest::done() const {
    return !_load || _load->source.done();
}

// Also 1 after a failure, and 0 while a stored file is being opened.
float BundleRequest::progress() const {
    if (done()) return 1;
    return _load->download.valid() ? _load->download.progress().fraction() : 0;
}

BundleCache::BundleCache(Engine& engine, std::shared_ptr<HttpClient> http, std::filesystem::path folder)
    : _core(std::make_shared<BundleCacheCore>(engine, std::move(http), std::move(folder))) {
    // libsodium has to be started before `addressStem` hashes anything; a repeated start is no
    // error.
    if (sodium_init() < 0) engineError("the hash library could not start");
    std::error_code ec;
    std::filesystem::create_directories(_core->folder, ec);
    // A folder that exists already is no error for `create_directories`, so this also accepts one
    // from an earlier run.
    _core->ready = !ec && std::filesystem::is_directory(_core->folder, ec);
    if (!_core->ready) {
        engineError("the bundle cache folder {} is not usable: {}", _core->folder.string(), ec.message());
        return;
    }
    // What an interrupted run left half downloaded.
    for (auto& entry : std::filesystem::directory_iterator(_core->folder, ec)) {
        if (entry.path().filename().string().find(".part-") != std::string::npos) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

BundleCache::~BundleCache() {
    // Aborting finishes a load at once, which takes it out of the table.
    auto running = _core->running;
    // Walks a copy, since each load that finishes erases itself from the original table and would
    // break the iteration.
    for (auto& [key, load] : running) load->download.abort();
}

bool BundleCache::ready() const {
    return _core->ready;
}

const std::filesystem::path& BundleCache::folder() const {
    return _core->folder;
}

std::filesystem::path BundleCache::fileFor(const std::string& url, int version) const {
    return _core->folder / fmt::format("{}.v{}.zip", addressStem(url), version);
}

std::error_code BundleCache::place(const std::string& url, int version, const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    fs::path file = fileFor(url, version);
    std::error_code error;
    // A link costs nothing and shares the bytes; the cache never writes into a stored bundle, it only replaces or
    // removes it.
    fs::create_hard_link(source, file, error);
    // Linking fails across file systems and also when the target exists. The copy is then made
    // under another name and renamed, which replaces an old file in one step and never shows a
    // half-written one.
    if (error) {
        fs::path part = file;
        part += ".copy";
        error.clear();
        if (fs::copy_file(source, part, fs::copy_options::overwrite_existing, error)) fs::rename(part, file, error);
        if (error) {
            std::error_code ignored;
            fs::remove(part, ignored);
            return error;
        }
    }
    // Done last, so that a failure above leaves the stored versions as they were.
    removeOtherVersions(file, addressStem(url));
    return {};
}

bool BundleCache::contains(const std::string& url, int version) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(fileFor(url, version), ec);
}

BundleRequest BundleCache::load(const std::string& url, int version, double timeout) {
    auto file = fileFor(url, version);
    std::string key = file.string();
    // The later caller shares the running load, whose own timeout stays in force.
    if (auto it = _core->running.find(key); it != _core->running.end()) return BundleRequest(it->second);

    auto load = std::make_shared<BundleLoad>();
    if (!_core->ready) {
        // The load has no key yet and is in no table, so no core is passed.
        finish(nullptr, load, failure("the bundle cache is not usable"));
        return BundleRequest(load);
    }
    load->key = key;
    // Entered before any work starts, so that the end of the load finds it there to erase.
    _core->running[key] = load;
    std::string stem = addressStem(url);
    if (!contains(url, version)) {
        download(_core, load, url, file, stem, timeout);
        return BundleRequest(load);
    }
    std::weak_ptr<BundleCacheCore> weak = _core;
    _core->background([raw = _core.get(), weak, load, url, file, stem, timeout] {
        // Only the archive's directory is checked, which keeps opening quick; a damaged entry
        // shows when it is read.
        BundleResult result = Bundle::open(file);
        if (result.failed()) {
            std::error_code ignored;
            // Otherwise `contains` would go on reporting the bad copy if the new download fails
            // too.
            std::filesystem::remove(file, ignored);
        }
        result.fromCache = !result.failed();
        raw->engine.post([weak, load, url, file, stem, timeout, result = std::move(result)]() mutable {
            auto core = weak.lock();
            if (!result.failed() || !core) return finish(core.get(), load, std::move(result));
            // A stored copy that no longer opens is fetched again.
            logWarning("stored bundle {} dropped: {}", file.string(), result.error);
            // The load has stayed in the table all along, so requests made in between share this
            // download, and its result keeps `fromCache` false.
            download(core, load, url, file, stem, timeout);
        });
    });
    return BundleRequest(load);
}

// Local files have no key: every call opens the file anew, and this works even when the cache
// folder is not usable. A file that fails to open is left where it is.
BundleRequest BundleCache::openFile(const std::filesystem::path& file) {
    auto load = std::make_shared<BundleLoad>();
    _core->background([raw = _core.get(), load, file] {
        BundleResult result = Bundle::open(file);
        raw->engine.post([load, result = std::move(result)]() mutable { finish(nullptr, load, std::move(result)); });
    });
    return BundleRequest(load);
}

}  // namespace engine
