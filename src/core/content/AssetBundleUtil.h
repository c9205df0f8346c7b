#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/LoadedBundle.h"
#include "core/media/BundleAssets.h"
#include "engine/base/Ref.h"
#include "engine/bundle/BundleCache.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Image;
class VideoPlayer;
}  // namespace engine

namespace BundleUtil {

// Loads the content bundles, one at a time, keeps them by name and looks assets up in them. Created with its
// object, it asks for every bundle of the start-up list at once; the requests take turns in the order given.
//
// Addresses: protocol + "://" + domain + "/Android/" + the bundle's name in lower case, or with the file protocol
// the local path domain + "/Android/" + that name.
class AssetBundleUtil : public engine::Component, public BundleAssets {
public:
    using Action = std::function<void()>;

    // The bundles to load at start-up, set in the scene.
    std::vector<std::string> assetBundleRootPathArray;
    // The bundle whose download runs or ran last.
    std::string currentLoadPathName;

    // 1 HTTPS, 0 file, any other value HTTP.
    void SetDomain(std::string domain, int protocol);
    void SetDomain(std::string domain);
    void SetProtocol(int protocol);
    const std::string& domain() const { return _domain; }
    const std::string& protocol() const { return _protocol; }

    // Loads one bundle, waiting its turn, and then calls `callBack`. Once any download has failed, requests only
    // call back.
    engine::Routine RequestAssetBundle(std::string rootPath, Action callBack = {});

    // Sets the target's sprite or clip to the bundle's asset once the bundle is ready, loading it first if need be
    // (so perhaps frames later); no sprite or clip when the bundle lacks it. Nothing for an empty file name, and
    // nothing to the target when the bundle could not be loaded.
    void LoadSprite(std::string bundlePath, engine::Image* img, std::string fileName);
    void LoadAudioClip(std::string bundlePath, engine::AudioSource* audioSource, std::string fileName);
    void LoadVideoClip(std::string bundlePath, engine::VideoPlayer* videoPlayer, std::string fileName);

    // From bundles already loaded; none for an empty name, a bundle not loaded or a missing asset. The clip
    // look-ups log what they miss.
    engine::Sprite GetBundleSprite(const std::string& bundlePath, const std::string& fileName);

    // As the talk panel and the hub's passage ask for pictures.
    engine::Sprite BundleSprite(std::string_view bundle, std::string_view name) override {
        return GetBundleSprite(std::string(bundle), std::string(name));
    }
    void LoadBundleSprite(std::string_view bundle, engine::Image& image, std::string_view name) override {
        LoadSprite(std::string(bundle), &image, std::string(name));
    }
    engine::SharedAudioClip GetBundleAudioClip(const std::string& bundlePath, const std::string& fileName);
    engine::SharedVideoClip GetBundleVideoClip(const std::string& bundlePath, const std::string& fileName);

    // Every listed bundle is counted, loaded or failed.
    bool GetComplete() const;
    bool GetError() const { return _errorCount != 0; }
    int GetLoadComplitedCount() const { return _loadCount; }
    int GetAssetBundleCount() const { return static_cast<int>(assetBundleRootPathArray.size()); }
    // 0 to 1 for that bundle's running download, else 0.
    float GetProgress(const std::string& rootPath) const;
    float GetCurrentProgress() const { return GetProgress(currentLoadPathName); }
    // Forgets every loaded bundle; what was taken from them stays usable.
    void UnloadBundle();

    // The download cache keeps a bundle by address and version. Each bake of the content is a version of its own,
    // named by its stamp, so that changed content is downloaded again and unchanged content is not.
    static int bundleVersion() { return _version; }
    static void SetBundleVersion(int version) { _version = version > 0 ? version : 1; }
    // The version of a content stamp (hexadecimal digits, as the bake writes it); 1 for no stamp.
    static int VersionOfStamp(std::string_view stamp);
    // The same read from the bake's stamp file; 1 when there is none.
    static int VersionOfStampFile(const std::filesystem::path& file);

    // For tests: the address a bundle is fetched from.
    std::string addressOf(const std::string& rootPath) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Assigns the looked-up asset to the target once the bundle is ready.
    template <typename Target, typename Assign>
    void loadInto(std::string bundlePath, Target* target, std::string fileName, Assign assign);
    LoadedBundle* loaded(const std::string& bundlePath);

    std::string _domain = "localhost";
    std::string _protocol = "http";
    std::map<std::string, engine::BundleRequest> _uwrDic;  // the download of each bundle, and its progress
    std::map<std::string, std::shared_ptr<LoadedBundle>> _bundleDic;
    bool _lock = false;
    int _loadCount = 0;
    int _errorCount = 0;
    bool _cacheMissingLogged = false;
    static inline int _version = 1;
};

}  // namespace BundleUtil
