/*
 * Fetches bundles through the engine's bundle cache and serves sprites and clips from those it
 * holds. Awake starts a request for each listed name, and the Load methods send theirs through the
 * same queue and assign the asset in a callback. The Get look-ups start nothing and read only what
 * is already held. _lock makes the requests take turns, while the load and error counts tell a
 * watcher how the start-up list fared.
 */
#include "core/content/AssetBundleUtil.h"

#include <charconv>
#include <ctime>
#include <fstream>

#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace BundleUtil {

namespace {

constexpr double kTimeout = 180;

std::string lowerCase(std::string text) {
    // Changes ASCII letters only, whatever the locale: 'A' is 65 and becomes 97, 'a'. Other bytes
    // pass through.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

std::string localTime(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

void AssetBundleUtil::SetDomain(std::string domain, int protocol) {
    SetDomain(std::move(domain));
    SetProtocol(protocol);
}

void AssetBundleUtil::SetDomain(std::string domain) {
    _domain = std::move(domain);
}

void AssetBundleUtil::SetProtocol(int protocol) {
    _protocol = protocol == 1 ? "https" : protocol == 0 ? "file" : "http";
}

// Turns a stamp into a cache version from its leading hexadecimal digits: "1f" reads as 31 and
// gives 33. Reading stops at the first other character, so "12xy" counts as 0x12, 18, and gives
// 20.
int AssetBundleUtil::VersionOfStamp(std::string_view stamp) {
    while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == ' ')) stamp.remove_suffix(1);
    std::uint64_t value = 0;
    // Fifteen hexadecimal digits take 60 bits, so the value cannot overflow; digits after them do
    // not affect the version.
    auto digits = stamp.substr(0, 15);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || digits.empty()) return 1;
    // Positive and never the plain 1 of a tree without a stamp.
    return static_cast<int>(value % 0x7FFFFFF0u) + 2;
}

// A file that cannot be opened leaves the stamp empty, which yields 1.
int AssetBundleUtil::VersionOfStampFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string stamp;
    std::getline(in, stamp);
    return VersionOfStamp(stamp);
}

std::string AssetBundleUtil::addressOf(const std::string& rootPath) const {
    std::string tail = "/Android/" + lowerCase(rootPath);
    if (_protocol == "file") return _domain + tail;
    return _protocol + "://" + _domain + tail;
}

void AssetBundleUtil::Awake() {
    // Set before the requests start, since they build their addresses from it.
    SetDomain(AppSetting::webBundleUrl, AppSetting::webBundleProtocol);
    for (const std::string& name : assetBundleRootPathArray) startRoutine(RequestAssetBundle(name));
}

void AssetBundleUtil::OnDestroy() {
    UnloadBundle();
}

engine::Routine AssetBundleUtil::RequestAssetBundle(std::string rootPath, Action callBack) {
    while (_lock) co_await engine::nextFrame;
    // No co_await stands between the test and this line, so two routines on the same thread cannot
    // both take the turn.
    _lock = true;

    // A request that waited behind a failed one skips the work but still gives up the lock and
    // calls back.
    if (_errorCount == 0) {
        // A bundle already held is not counted again, however often it is requested.
        if (_bundleDic.count(rootPath)) {
            engine::logInfo("Loaded Bundle [{}] : ", rootPath);
        } else {
            // Polled until it holds, hence the flag that limits the error to one log entry.
            // rootPath lives in the coroutine's frame, so capturing it by reference holds across
            // the wait.
            auto cacheReady = [this, &rootPath] {
                auto* cache = engine().service<engine::BundleCache>();
                if (!cache && !_cacheMissingLogged) {
                    _cacheMissingLogged = true;
                    engine::engineError("No bundle cache: the bundle {} waits for one", rootPath);
                }
                return cache && cache->ready();
            };
            // The lock stays taken during this wait, so the other requests queue up behind it.
            co_await engine::until(cacheReady);
            auto& cache = *engine().service<engine::BundleCache>();
            std::string address = addressOf(rootPath);
            // Local bundles bypass the version, the timeout and _uwrDic, so GetProgress reports 0
            // for them.
            if (_protocol == "file") {
                engine::BundleResult result = co_await cache.openFile(address).task();
                if (result.failed()) {
                    // A bundle that is not there cannot be used: the same as a failed download.
                    ++_errorCount;
                    engine::logWarning("ERROR Bundle [{}]: {}", rootPath, result.error);
                } else {
                    _bundleDic[rootPath] = std::make_shared<LoadedBundle>(result.bundle);
                }
                ++_loadCount;
            } else {
                engine::logInfo("WebRequest : {}", address);
                engine::BundleRequest request = cache.load(address, _version, kTimeout);
                // Stored before the await so that GetProgress can read the download while it runs.
                _uwrDic[rootPath] = request;
                engine::logInfo("{} START:{}", rootPath, localTime(engine().now()));
                currentLoadPathName = rootPath;
                engine::BundleResult result = co_await request.task();
                engine::logInfo("{} END:{}", rootPath, localTime(engine().now()));
                if (result.failed()) {
                    ++_errorCount;
                    engine::logWarning("ERROR Bundle [{}]: {}", rootPath, result.error);
                } else {
                    engine::logInfo("BundleLoad [{}] : ", rootPath);
                    _bundleDic[rootPath] = std::make_shared<LoadedBundle>(result.bundle);
                }
                ++_loadCount;
            }
        }
    }

    // Released before the callback, so a request started from inside it does not find the lock
    // held by this one.
    _lock = false;
    if (callBack) callBack();
}

// The pointer is borrowed from the map and ends with UnloadBundle unless something else shares the
// bundle; use it at once and do not store it.
LoadedBundle* AssetBundleUtil::loaded(const std::string& bundlePath) {
    auto found = _bundleDic.find(bundlePath);
    return found == _bundleDic.end() ? nullptr : found->second.get();
}

// Shared path of the three Load methods, which differ only in how they assign. The target is kept
// as a Ref because it may be destroyed while the request waits.
template <typename Target, typename Assign>
void AssetBundleUtil::loadInto(std::string bundlePath, Target* target, std::string fileName, Assign assign) {
    if (fileName.empty()) return;
    engine::Ref<Target> ref(target);
    auto done = [this, ref, bundlePath, fileName, assign] {
        // Looked up when the request is over, because the callback also runs after a failure, when
        // there may be no bundle.
        LoadedBundle* bundle = loaded(bundlePath);
        if (!bundle || !ref) return;
        assign(*ref, *bundle, fileName);
    };
    startRoutine(RequestAssetBundle(bundlePath, done));
}

void AssetBundleUtil::LoadSprite(std::string bundlePath, engine::Image* img, std::string fileName) {
    loadInto(std::move(bundlePath), img, std::move(fileName),
             [](engine::Image& image, LoadedBundle& bundle, const std::string& name) {
                 image.sprite = bundle.sprite(name);
                 engine::logInfo("Bundle Image : {}", name);
             });
}

void AssetBundleUtil::LoadAudioClip(std::string bundlePath, engine::AudioSource* audioSource, std::string fileName) {
    loadInto(std::move(bundlePath), audioSource, std::move(fileName),
             [](engine::AudioSource& source, LoadedBundle& bundle, const std::string& name) {
                 source.setClip(bundle.audioClip(name));
                 engine::logInfo("Bundle AudioClip : {}", name);
             });
}

void AssetBundleUtil::LoadVideoClip(std::string bundlePath, engine::VideoPlayer* videoPlayer, std::string fileName) {
    loadInto(std::move(bundlePath), videoPlayer, std::move(fileName),
             [](engine::VideoPlayer& player, LoadedBundle& bundle, const std::string& name) {
                 player.setClip(bundle.videoClip(name));
                 engine::logInfo("Bundle VideoClip : {}", name);
             });
}

engine::Sprite AssetBundleUtil::GetBundleSprite(const std::string& bundlePath, const std::string& fileName) {
    if (fileName.empty()) return {};
    LoadedBundle* bundle = loaded(bundlePath);
    return bundle ? bundle->sprite(fileName) : engine::Sprite{};
}

namespace {

// The clip look-ups log what they cannot find, the sprite look-up does not.
template <typename Take>
auto loggedClip(LoadedBundle* bundle, const std::string& bundlePath, const std::string& fileName, Take take)
    -> decltype(take(*bundle)) {
    if (!bundle) {
        engine::logWarning("bundle名({})が見つかりません", bundlePath);
        // The declared return type lets this null convert to either clip type; the take call
        // inside decltype is never evaluated, so a null bundle does no harm there.
        return nullptr;
    }
    auto clip = take(*bundle);
    if (!clip) engine::logWarning("file名({})が見つかりません", fileName);
    return clip;
}

}  // namespace

engine::SharedAudioClip AssetBundleUtil::GetBundleAudioClip(const std::string& bundlePath,
                                                            const std::string& fileName) {
    // An empty name means no clip is wanted and returns before anything is logged.
    if (fileName.empty()) return nullptr;
    return loggedClip(loaded(bundlePath), bundlePath, fileName,
                      [&](LoadedBundle& bundle) { return bundle.audioClip(fileName); });
}

engine::SharedVideoClip AssetBundleUtil::GetBundleVideoClip(const std::string& bundlePath,
                                                            const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    return loggedClip(loaded(bundlePath), bundlePath, fileName,
                      [&](LoadedBundle& bundle) { return bundle.videoClip(fileName); });
}

bool AssetBundleUtil::GetComplete() const {
    // An empty list is complete at once, as 0 >= 0.
    return _loadCount >= GetAssetBundleCount();
}

float AssetBundleUtil::GetProgress(const std::string& rootPath) const {
    auto found = _uwrDic.find(rootPath);
    if (found == _uwrDic.end() || !found->second.valid()) return 0;
    return found->second.progress();
}

void AssetBundleUtil::UnloadBundle() {
    // The counts stay as they were, so GetComplete and GetError do not change.
    _bundleDic.clear();
}

}  // namespace BundleUtil
