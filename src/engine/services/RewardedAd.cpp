/*
 * Runs a rewarded advertisement from loading through the watched countdown to reward and closing,
 * and reports each step from one worker thread. `show` puts a `HouseAdvertisement` on the overlay
 * stack and starts its countdown routine; the countdown and the close button then call back into
 * `RewardedAds`. Every event goes through `deliver` into one queue that `run` empties in order, so
 * listeners hear events in the order they were raised. The queue and its flags are guarded by the
 * service's `_mutex`, an advertisement's listener by its own mutex in `Shared`. `_showing` and
 * `_finished` have no lock of their own.
 */
#include "engine/services/RewardedAd.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/services/Overlay.h"
#include "engine/services/Sketch.h"

namespace engine {

// State held jointly by the advertisement, its showing and the events still queued for it, so a
// queued event can look at it after the `RewardedAd` itself is gone. The mutex is recursive so
// that a listener can call `setListener` from inside one of its own callbacks.
struct RewardedAd::Shared {
    // Held while a listener is called, so that `destroy` returns only once no call is under way.
    std::recursive_mutex mutex;
    // Read when an event is delivered, not when it is raised; while it is null, events are
    // dropped.
    RewardedAdListener* listener = nullptr;
    // Goes from false to true once and is never reset.
    bool destroyed = false;
    // Set by `load` and used up by `show`. Atomic because it is read and written without taking
    // the mutex.
    std::atomic<bool> loaded{false};
};

// Our own advertisement, shown over everything for as long as it must be watched. Its close button works from the
// start, but closing early earns nothing.
class HouseAdvertisement final : public Overlay {
public:
    // Only makes the sketches; the areas stay empty until `start` draws. The bar and footer are
    // sketches of their own, 260 units high, so that the changing parts can be redrawn without
    // touching the full-size backdrop.
    HouseAdvertisement(RewardedAds& service, std::shared_ptr<RewardedAd::Shared> ad)
        : _service(service),
          _ad(std::move(ad)),
          _canvas(service._engine.canvasSize()),
          _backdrop(std::make_shared<Sketch>(_canvas)),
          _bar(std::make_shared<Sketch>(Vec2{_canvas.x, 260})),
          _footer(std::make_shared<Sketch>(Vec2{_canvas.x, 260})) {}
    // The countdown routine works on this object's members, so its lifeline has to end with the
    // object.
    ~HouseAdvertisement() override { _lifeline->alive = false; }

    const std::shared_ptr<RewardedAd::Shared>& ad() const { return _ad; }

    // The start time comes first because the bar's ring is computed from it, and the seconds are
    // set before `layout` so that the first picture already shows the full count: 5 for 5 seconds,
    // 5 also for 4.2.
    void start() {
        _startedAt = _service._engine.time().unscaledTime;
        drawBackdrop();
        _shownSeconds = int(std::ceil(_service._settings.watchSeconds));
        layout();
        _service._engine.startRoutine(countdown(), _lifeline);
    }

    // Ends the showing: the time stops and nothing more is earned.
    void stop() { _lifeline->alive = false; }

    // The words are already drawn into the sketches; captions repeat them, with their canvas
    // areas, for a painter that asks for them.
    void drawOverlay(Painter& painter) const override {
        painter.fill(Rect::centred({0, 0}, _canvas), house::kNight);
        painter.picture(_backdrop, Rect::centred({0, 0}, _canvas));
        painter.picture(_bar, _barArea);
        painter.picture(_footer, _footerArea);
        if (painter.wantsCaptions()) {
            painter.caption("広告", _badgeArea);
            painter.caption("ミラノワ", _titleArea);
            painter.caption(status(), _statusArea);
            painter.caption("閉じる", _closeArea);
        }
    }

    // Closing takes a press and a release both inside the close area; a press that slides off only
    // restores the button's look. Everything except focus events is taken, so nothing beneath
    // reacts while the advertisement shows.
    bool takeInput(const InputEvent& event) override {
        switch (event.kind) {
            case InputEvent::PointerDown:
                _pressed = _closeArea.contains(event.position);
                if (_pressed) layout();
                return true;
            case InputEvent::PointerUp:
                // Cleared before any redraw, so that `layout` draws the button as released.
                if (std::exchange(_pressed, false)) {
                    if (_closeArea.contains(event.position)) {
                        // This hides and stops the advertisement and moves it into `_finished`, so
                        // the handler returns at once without drawing again.
                        _service.finishShowing(*this);
                        return true;
                    }
                    layout();
                }
                return true;
            case InputEvent::KeyDown:
                // As on a phone, the back key closes an advertisement only once it has paid.
                if (event.key == Key::Escape && _earned) _service.finishShowing(*this);
                return true;
            case InputEvent::Focus: return false;
            default: return true;
        }
    }

private:
    // Runs one step per frame until the reward is earned. With 5 seconds to watch and 1.3 elapsed,
    // 3.7 are left and the count shows 4; once nothing is left it pays and ends. It uses unscaled
    // time, so slowing or pausing the game's time scale does not stretch the wait, and it reads
    // `watchSeconds` afresh each frame.
    Routine countdown() {
        while (!_earned) {
            double left = _service._settings.watchSeconds - (_service._engine.time().unscaledTime - _startedAt);
            // Rounded up, so that the count shows 1 until the very end, for instance with 0.2
            // seconds left.
            int seconds = std::max(0, int(std::ceil(left)));
            if (left <= 0) {
                // Set before `layout`, which picks the colours and words by it, and it also ends
                // the loop, so the reward is raised once per showing.
                _earned = true;
                // Copied into the queued call, so that later changes to the settings do not alter
                // a reward already earned.
                AdReward reward{_service._settings.rewardType, _service._settings.rewardAmount};
                _service.deliver(_ad, [reward](RewardedAdListener& l) { l.OnUserEarnedReward(reward); });
                layout();
            } else if (seconds != _shownSeconds) {
                // Whole layout only when the number changes, since the footer's words change with
                // it.
                _shownSeconds = seconds;
                layout();
            } else {
                drawBar();  // the ring around the close button fills as the time runs
            }
            // Skipped after paying, so that the routine finishes in the same step.
            if (!_earned) co_await nextFrame;
        }
    }

    // Used for both the footer's drawing and its caption, which keeps the two in agreement.
    std::string status() const {
        return _earned ? "報酬を獲得しました" : "あと " + std::to_string(_shownSeconds) + " 秒で報酬を獲得";
    }

    // The picture itself, drawn once.
    void drawBackdrop() {
        // Canvas coordinates have their origin in the middle, the sketch's at its lower left
        // corner. On a canvas of 1080 by 1920 the shift is (540, 960), so the title's left edge at
        // -480 lands at 60.
        Vec2 shift = _canvas / 2;
        auto at = [&](Rect r) { return Rect{r.x + shift.x, r.y + shift.y, r.width, r.height}; };
        auto atPoint = [&](Vec2 p) { return p + shift; };
        float top = _canvas.y / 2, left = -_canvas.x / 2, right = _canvas.x / 2;
        _titleArea = {left + 60, 180, _canvas.x - 120, 150};

        Sketch& s = *_backdrop;
        s.clear();
        s.panel(at(Rect::centred({0, 0}, _canvas)), 0, house::kNavy, house::kNight);
        // A sky of small stars, always in the same places.
        unsigned seed = 7;
        // A small linear congruential generator: unsigned overflow wraps by definition, and
        // sixteen of the bits are scaled to the range 0 to 1.
        auto next = [&] {
            seed = seed * 1103515245u + 12345u;
            return float((seed >> 8) & 0xffff) / 65535.f;
        };
        for (int i = 0; i < 46; ++i) {
            // Braces evaluate from left to right, so x always takes its number before y. All four
            // numbers are drawn before the test that skips a star; testing earlier would move
            // every star after a skipped one.
            Vec2 p{lerp(left + 30, right - 30, next()), lerp(-_canvas.y / 2 + 40, top - 40, next())};
            float size = 5 + next() * 12, alpha = 0.25f + next() * 0.5f;
            if (p.y > -150 && p.y < 380 && std::abs(p.x) < 440) continue;  // keep the words clear
            s.sparkle(atPoint(p), size, house::kGoldPale.withAlpha(alpha));
        }
        // The emblem: a crescent moon in a double gold ring.
        Vec2 emblem = atPoint({0, 570});
        s.circle(emblem, 200, house::kNavyLight.withAlpha(0.55f), house::kGold, 4);
        s.circle(emblem, 178, kClear, house::kGold.withAlpha(0.5f), 2);
        s.circle(emblem + Vec2{-16, 0}, 98, house::kGoldPale);
        // A dark disc laid over the pale one, shifted up and to the right, leaves a crescent at
        // the lower left.
        s.circle(emblem + Vec2{23, 21}, 92, Color::rgb(0x1A2853));
        for (int i = 0; i < 8; ++i) {
            // Index 6 is 270 degrees, straight down, because y points up here.
            if (i == 6) continue;  // the title sits below
            float angle = float(i) * 3.14159265f / 4;
            s.sparkle(emblem + Vec2{std::cos(angle), std::sin(angle)} * 236, i % 2 ? 11 : 20, house::kGold);
        }
        s.text("ミラノワ", at(_titleArea),
               {.size = 118, .color = house::kGold, .bold = true, .serif = true, .align = SketchText::Align::Centre});
        s.line(atPoint({-300, 150}), atPoint({300, 150}), house::kGold.withAlpha(0.6f), 2);
        s.text("あなたの毎日に、星のささやきを。", at({left + 60, 30, _canvas.x - 120, 90}),
               {.size = 50, .color = house::kIvory, .serif = true, .align = SketchText::Align::Centre});
        s.text("22人のパートナーが、今日のあなたを占います。\nタロット占いとカードゲームで、もっと仲良く。",
               at({left + 90, -120, _canvas.x - 180, 150}),
               {.size = 34, .color = house::kMist, .align = SketchText::Align::Centre, .lineSpacing = 1.4f});
        // Three cards, face down.
        for (int i = -1; i <= 1; ++i) {
            // The middle card stands 40 units higher than its neighbours, centred at -380 instead
            // of -420.
            Rect card = Rect::centred({float(i) * 250, -420 + float(i == 0) * 40}, {210, 330});
            s.panel(at(card), 22, house::kNavyLight, house::kNight, house::kGold, 4);
            Rect inner = Rect::centred(card.centre(), {170, 290});
            s.panel(at(inner), 14, kClear, kClear, house::kGold.withAlpha(0.45f), 2);
            s.sparkle(atPoint(card.centre()), 46, house::kGold);
            s.circle(atPoint(card.centre()), 70, kClear, house::kGold.withAlpha(0.4f), 2);
        }
    }

    // The marks that every advertisement carries: what it is, how long is left, and the way out. Redrawn every
    // frame while the time runs, so it is small.
    void drawBar() {
        // Areas are kept in canvas units because input and captions use them, and are shifted only
        // for drawing. On a canvas of 1080 by 1920 the bar covers y from 700 to 960 and the close
        // button starts at (380, 788).
        float top = _canvas.y / 2, left = -_canvas.x / 2, right = _canvas.x / 2;
        _barArea = {left, top - 260, _canvas.x, 260};
        _badgeArea = {left + 56, top - 150, 132, 64};
        _closeArea = {right - 56 - 104, top - 172, 104, 104};
        Vec2 shift{-_barArea.x, -_barArea.y};
        auto at = [&](Rect r) { return Rect{r.x + shift.x, r.y + shift.y, r.width, r.height}; };

        Sketch& s = *_bar;
        s.clear();
        s.panel(at(_badgeArea), 14, kClear, kClear, house::kMist, 2);
        s.text("広告", at({_badgeArea.x, _badgeArea.y + 8, _badgeArea.width, _badgeArea.height - 12}),
               {.size = 32, .color = house::kMist, .align = SketchText::Align::Centre});
        // Placed from the close button leftwards, with a gap of 24, so the two move together.
        Rect pill{_closeArea.x - 24 - 300, _closeArea.centre().y - 40, 300, 80};
        s.panel(at(pill), 40, house::kNight.withAlpha(0.7f), house::kNight.withAlpha(0.7f),
                _earned ? house::kGold : house::kMist.withAlpha(0.6f), 2);
        s.text(_earned ? "報酬獲得" : "残り " + std::to_string(_shownSeconds) + " 秒",
               at({pill.x, pill.y + 14, pill.width, pill.height - 20}),
               {.size = 34,
                .color = _earned ? house::kGold : house::kIvory,
                .bold = _earned,
                .align = SketchText::Align::Centre});
        Vec2 close = _closeArea.centre() + shift;
        // Darkens the rim and the cross while the button is held; the alpha factor stays 1 so that
        // they do not turn transparent.
        float shade = _pressed ? 0.75f : 1.f;
        Color rim = (_earned ? house::kGold : house::kMist) * Color{shade, shade, shade, 1};
        s.circle(close, 50, house::kNight.withAlpha(0.85f), rim, 3);
        // The ring shows the share of the time watched: 1.25 of 5 seconds gives a quarter. Once
        // the reward is earned it gives way to the golden rim.
        if (!_earned)
            s.ring(close, 50, float(clamp01(float(watched() / _service._settings.watchSeconds))), house::kGold, 6);
        Color cross = (_earned ? house::kGoldPale : house::kIvory) * Color{shade, shade, shade, 1};
        s.line(close + Vec2{-17, -17}, close + Vec2{17, 17}, cross, 5);
        s.line(close + Vec2{-17, 17}, close + Vec2{17, -17}, cross, 5);
    }

    void drawFooter() {
        // Anchored to the canvas's lower edge; the status line then lies at (100, 140) within the
        // footer's sketch.
        _footerArea = {-_canvas.x / 2, -_canvas.y / 2, _canvas.x, 260};
        _statusArea = {-_canvas.x / 2 + 100, -_canvas.y / 2 + 140, _canvas.x - 200, 60};
        Vec2 shift{-_footerArea.x, -_footerArea.y};
        Sketch& s = *_footer;
        s.clear();
        Rect area{_statusArea.x + shift.x, _statusArea.y + shift.y, _statusArea.width, _statusArea.height};
        s.text(status(), area,
               {.size = 36,
                .color = _earned ? house::kGold : house::kIvory,
                .bold = _earned,
                .align = SketchText::Align::Centre});
    }

    // Called whenever the count, the pressed look or the earned state changes. Frames in which
    // only the ring moves call `drawBar` alone.
    void layout() {
        drawBar();
        drawFooter();
    }

    double watched() const { return _service._engine.time().unscaledTime - _startedAt; }

    // The service owns this object through `_showing` or `_finished`, so the reference holds as
    // long as the object does.
    RewardedAds& _service;
    std::shared_ptr<RewardedAd::Shared> _ad;
    Vec2 _canvas;
    std::shared_ptr<Sketch> _backdrop, _bar, _footer;
    // Shared with the countdown routine; clearing `alive` is how both `stop` and the destructor
    // end it.
    std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    double _startedAt = 0;
    int _shownSeconds = -1;
    // Never cleared; another showing gets a new object.
    bool _earned = false;
    bool _pressed = false;
    Rect _badgeArea, _closeArea, _titleArea, _statusArea, _barArea, _footerArea;
};

// Registers itself with the service, whose destructor uses the set to cut the tie to
// advertisements that outlive it.
RewardedAd::RewardedAd(RewardedAds& service, std::string unitId)
    : _service(&service), _unitId(std::move(unitId)), _shared(std::make_shared<Shared>()) {
    service._ads.insert(this);
}

// `destroy` comes first because it still needs the service to take a current showing down.
// `_service` is null when the service went first, and then there is no set left to leave.
RewardedAd::~RewardedAd() {
    destroy();
    if (_service) _service->_ads.erase(this);
}

// Waits for a callback running on the service's thread, so the old listener gets no further call
// once this returns. After `destroy` it does nothing.
void RewardedAd::setListener(RewardedAdListener* listener) {
    std::lock_guard lock(_shared->mutex);
    if (!_shared->destroyed) _shared->listener = listener;
}

// The outcome is decided at once from the settings; only the report is queued. The flag changes
// before the event is raised, so the listener never hears of a load that has not been recorded. A
// failed load also discards an earlier successful one.
void RewardedAd::load() {
    if (_shared->destroyed || !_service) return;
    if (!_service->_settings.available) {
        _shared->loaded = false;
        _service->deliver(_shared, [](RewardedAdListener& l) { l.OnAdFailedToLoad("No advertisement is available"); });
        return;
    }
    _shared->loaded = true;
    _service->deliver(_shared, [](RewardedAdListener& l) { l.OnAdLoaded(); });
}

bool RewardedAd::loaded() const {
    return _shared->loaded;
}

void RewardedAd::show() {
    if (_shared->destroyed || !_service) return;
    // A refusal because another advertisement is showing leaves `loaded` set, so the same load can
    // be shown later.
    const char* problem = !_shared->loaded     ? "The advertisement has not been loaded"
                          : _service->_showing ? "Another advertisement is showing"
                                               : nullptr;
    if (problem) {
        std::string message = problem;
        _service->deliver(_shared, [message](RewardedAdListener& l) { l.OnAdFailedToShow(message); });
        return;
    }
    // One load, one showing.
    _shared->loaded = false;
    // The showing must exist before the stack gets its address, and `start` gives it its pictures
    // and areas.
    _service->_showing = std::make_unique<HouseAdvertisement>(*_service, _shared);
    _service->_stack->show(*_service->_showing);
    _service->_showing->start();
    _service->deliver(_shared, [](RewardedAdListener& l) { l.OnAdOpening(); });
}

// Harmless when called again. Taking the mutex waits for a callback running on the service's
// thread, and events still queued find `destroyed` set and are dropped, a closing report included.
void RewardedAd::destroy() {
    {
        std::lock_guard lock(_shared->mutex);
        if (_shared->destroyed) return;
        _shared->destroyed = true;
        _shared->listener = nullptr;
    }
    // The shared state identifies the showing as this advertisement's own; another advertisement
    // on the screen is left alone.
    if (_service && _service->_showing && _service->_showing->ad() == _shared) {
        _service->_stack->hide(*_service->_showing);
        _service->_showing->stop();
        // Kept rather than freed, since the call may come while its input handler is still
        // running.
        _service->_finished = std::move(_service->_showing);
    }
}

// `_thread` is the last member declared, so the queue, mutex and flags that `run` uses are built
// before the thread starts.
RewardedAds::RewardedAds(Engine& engine, RewardedAdSettings settings)
    : _engine(engine), _settings(std::move(settings)), _stack(OverlayStack::of(engine)), _thread([this] { run(); }) {}

// Events not yet handed over are discarded, while a callback already running is finished before
// `join` returns. Only then are the showing and the advertisements touched, when the worker can no
// longer call a listener.
RewardedAds::~RewardedAds() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    _thread.join();
    // The stack keeps plain pointers, so the showing must leave it before its owner is destroyed.
    if (_showing) _stack->hide(*_showing);
    // Advertisements that outlive the service (their owners go later in the engine's shutdown) fall silent.
    for (RewardedAd* ad : _ads) {
        // Makes later `load` and `show` calls return early and keeps the advertisement's
        // destructor away from `_ads`.
        ad->_service = nullptr;
        std::lock_guard lock(ad->_shared->mutex);
        ad->_shared->listener = nullptr;
    }
}

// `ready` joins the same queue as the events, so it runs before the report of any load raised
// after this call. An empty function is turned away here because calling it in `run` would throw.
void RewardedAds::initialise(std::function<void()> ready) {
    if (!ready) return;
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(ready));
    _wake.notify_one();
}

std::unique_ptr<RewardedAd> RewardedAds::create(const std::string& unitId) {
    // The constructor is private, which rules out `std::make_unique`; this class reaches it as a
    // friend.
    return std::unique_ptr<RewardedAd>(new RewardedAd(*this, unitId));
}

bool RewardedAds::showing() const {
    return _showing != nullptr;
}

// Waits for the queue to empty and for the work in hand to end, or for the service to stop. A
// listener must not call it: `_busy` stays true until that listener returns, so it would wait for
// itself.
void RewardedAds::flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return (_queue.empty() && !_busy) || _stopping; });
}

// Queues a call that looks the listener up only when it runs, so a listener replaced or dropped in
// the meantime is respected. The two mutexes are not held together on the worker, which leaves a
// listener free to raise further events.
void RewardedAds::deliver(std::shared_ptr<RewardedAd::Shared> ad, std::function<void(RewardedAdListener&)> call) {
    std::lock_guard lock(_mutex);
    _queue.push_back([ad = std::move(ad), call = std::move(call)] {
        std::lock_guard adLock(ad->mutex);
        if (!ad->destroyed && ad->listener) call(*ad->listener);
    });
    _wake.notify_one();
}

// Anything but the current showing is ignored, so a repeated close reports nothing twice. A reward
// earned earlier is already in the queue ahead of the closing report.
void RewardedAds::finishShowing(HouseAdvertisement& showing) {
    if (_showing.get() != &showing) return;
    _stack->hide(showing);
    showing.stop();
    deliver(showing.ad(), [](RewardedAdListener& l) { l.OnAdClosed(); });
    // Its input handler is still on the stack; it goes with the next showing.
    _finished = std::move(_showing);
}

// The worker's loop: takes one piece of work at a time and runs it without the lock, so callers
// can queue more meanwhile.
void RewardedAds::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
        if (_stopping) break;
        auto work = std::move(_queue.front());
        _queue.pop_front();
        // Set before the lock is released, or `flush` could see an empty queue and return while
        // the last event is still being handed over.
        _busy = true;
        lock.unlock();
        work();
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
    // Releases a `flush` still waiting when the service stops.
    _idle.notify_all();
}

}  // namespace engine
