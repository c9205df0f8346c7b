#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/bundle/Bundle.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Routine.h"

namespace engine {

class Engine;

namespace detail {
struct BundleLoad;
struct BundleCacheCore;
}  // namespace detail

// One bundle on its way, from the cache, the network or a local file. Copies share it.
class BundleRequest {
public:
    BundleRequest() = default;

    bool valid() const { return _load != nullptr; }
    // Finishes on the app thread. Every call gives a new awaitable of the same load.
    Task<BundleResult> task() const;
    bool done() const;
    // 0 to 1: the download's progress; 1 once done, whatever the outcome.
    float progress() const;

private:
    friend class BundleCache;
    explicit BundleRequest(std::shared_ptr<detail::BundleLoad> load) : _load(std::move(load)) {}

    std::shared_ptr<detail::BundleLoad> _load;
};

// Downloaded bundles, kept in a folder by address and version: a bundle once stored under an address and version is
// opened from there on later requests and later runs, without the network. A download is checked entry by entry
// before it is stored, so a truncated or damaged one never enters the cache. Opening and checking run on a thread
// of the cache's own; call it on the app thread.
class BundleCache {
public:
    BundleCache(Engine& engine, std::shared_ptr<HttpClient> http, std::filesystem::path folder);
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // The folder exists and takes files.
    bool ready() const;
    const std::filesystem::path& folder() const;

    // The bundle at `url` in `version`. A second request for the same address and version while one runs shares it.
    // A stored copy of another version is replaced once the new one is stored.
    BundleRequest load(const std::string& url, int version, double timeout = 180);
    // A bundle from a local file; a missing file is an error.
    BundleRequest openFile(const std::filesystem::path& file);

    // Whether that address and version is stored.
    bool contains(const std::string& url, int version) const;
    // Where that address and version is stored, or would be.
    std::filesystem::path fileFor(const std::string& url, int version) const;
    // Stores the bundle file `source`, already at hand, as a finished download of that address and version is
    // stored (linked where it can be, else copied), and lets go of the other versions' copies as a download does.
    // The error when it could not be put there; nothing is stored then.
    std::error_code place(const std::string& url, int version, const std::filesystem::path& source);

private:
    std::shared_ptr<detail::BundleCacheCore> _core;
};

}  // namespace engine
