#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/base/Math.h"

namespace engine {

class Engine;
class OverlayStack;
class RewardedAds;
class HouseAdvertisement;

struct AdReward {
    std::string type;
    double amount = 0;
};

// What an advertisement reports. The calls come from the advertisement service's own thread, never the app's, so an
// implementation hands its work to the app thread with `Engine::post`.
struct RewardedAdListener {
    virtual ~RewardedAdListener() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdFailedToLoad(const std::string& /*message*/) {}
    virtual void OnAdOpening() {}
    virtual void OnAdFailedToShow(const std::string& /*message*/) {}
    virtual void OnUserEarnedReward(const AdReward& /*reward*/) {}
    virtual void OnAdClosed() {}
};

struct RewardedAdSettings {
    // What watching to the end earns.
    std::string rewardType = "Reward";
    double rewardAmount = 10;
    // How long the advertisement must be watched, in unscaled seconds.
    double watchSeconds = 5;
    // False when there is nothing to show, as when the network has no advertisement to offer: every load fails.
    bool available = true;
};

// One rewarded advertisement of an advertisement unit: loaded, shown once, loaded again for another showing.
class RewardedAd {
public:
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& unitId() const { return _unitId; }
    // The listener must stay alive until `destroy` (or the advertisement's end); events after that are dropped.
    void setListener(RewardedAdListener* listener);
    // Loads an advertisement; reports loaded or failed to load.
    void load();
    bool loaded() const;
    // Shows the loaded advertisement over everything; reports opening, then the reward if it was watched to the end,
    // then closed. Without a loaded advertisement it reports failed to show.
    void show();
    // Drops the listener and takes the advertisement off the screen; nothing more is reported.
    void destroy();

private:
    friend class RewardedAds;
    friend class HouseAdvertisement;
    struct Shared;

    RewardedAd(RewardedAds& service, std::string unitId);

    RewardedAds* _service;  // null once the service is gone
    std::string _unitId;
    std::shared_ptr<Shared> _shared;
};

// The advertisement service: our own house advertisement stands in for a network's. Advertisements are shown
// through the engine's overlays and their events leave from a thread of the service's own.
class RewardedAds {
public:
    explicit RewardedAds(Engine& engine, RewardedAdSettings settings = {});
    ~RewardedAds();
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    // Starts the service; `ready` is called from the service's thread once advertisements can be loaded.
    void initialise(std::function<void()> ready = {});
    std::unique_ptr<RewardedAd> create(const std::string& unitId);

    RewardedAdSettings& settings() { return _settings; }
    // True while an advertisement covers the screen.
    bool showing() const;
    // Blocks until every event raised so far has been handed to its listener.
    void flush();

private:
    friend class RewardedAd;
    friend class HouseAdvertisement;

    void deliver(std::shared_ptr<RewardedAd::Shared> ad, std::function<void(RewardedAdListener&)> call);
    void run();
    void finishShowing(HouseAdvertisement& showing);

    Engine& _engine;
    RewardedAdSettings _settings;
    std::shared_ptr<OverlayStack> _stack;
    std::unique_ptr<HouseAdvertisement> _showing;
    std::unique_ptr<HouseAdvertisement> _finished;  // the one just closed, kept until its input handler returns
    std::set<RewardedAd*> _ads;

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
