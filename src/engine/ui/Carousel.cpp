/*
 * Keeps a row of pages on one kinetic axis, whose position divided by step() is the position in
 * pages. Drags, scrollTo and the passing time in Update move the axis, placePages puts the pages
 * where it says, and report announces a new index once it rests. configure hands the axis its
 * limits before a scroll, a drag or a step, because the pages, their size and `loop` can change at
 * any time.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Theme.h"

namespace engine {
namespace {

// A swipe faster than this many pages a second goes on to the next page even when it moved less than half a page.
constexpr float kFlick = 0.6f;

}  // namespace

// The dots under the pages. They live on a child that stays last, so that they are drawn over the pages.
class CarouselDots final : public Component {
public:
    explicit CarouselDots(Carousel& carousel) : _carousel(carousel) {}

    void Draw(Painter& painter) const override {
        Carousel* c = _carousel.get();
        if (!c || !c->showDots) return;
        int n = c->pageCount();
        if (n < 2) return;
        constexpr float kDot = 18, kGap = 16;
        // The row is centred on x = 0: three pages give 3 * 18 + 2 * 16 = 86, so the dots start at
        // -43, -9 and 25.
        float width = n * kDot + (n - 1) * kGap, y = object().localRect().y + 40;
        int current = c->currentIndex();
        for (int i = 0; i < n; ++i) {
            Rect dot{-width / 2 + i * (kDot + kGap), y - kDot / 2, kDot, kDot};
            auto style = i == current ? looks::knob(looks::Tone::Gold) : looks::knob(looks::Tone::Navy);
            style.edgeWidth = 3;
            style.hairline = kClear;
            painter.picture(ShapePicture::shared(style), i == current ? Rect::centred(dot.centre(), {26, 26}) : dot);
        }
    }

private:
    Ref<Carousel> _carousel;
};

// Built anew on each call, so an index counts active pages only: when page 0 is deactivated, the
// old page 1 becomes page 0.
std::vector<Object*> Carousel::pages() const {
    std::vector<Object*> result;
    for (auto& child : object().children())
        if (child.get() != _dots.get() && child->activeSelf() && !child->destroyed()) result.push_back(child.get());
    return result;
}

int Carousel::pageCount() const {
    return static_cast<int>(pages().size());
}

Object* Carousel::page(int index) const {
    auto all = pages();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
}

float Carousel::step() const {
    // The floor of 1 keeps position() and targetIndex() from dividing by zero while the object has
    // no width.
    return pageStep > 0 ? pageStep : std::max(1.f, object().transform.size.x);
}

float Carousel::position() const {
    return _axis.position() / step();
}

int Carousel::currentIndex() const {
    int n = pageCount();
    if (n == 0) return -1;
    int k = static_cast<int>(std::lround(position()));
    // A looping axis may run below zero, where % gives a negative result: with 4 pages, k = -1
    // becomes (-1 + 4) % 4 = 3.
    return loop ? ((k % n) + n) % n : std::clamp(k, 0, n - 1);
}

float Carousel::offsetOf(int index) const {
    float d = index - position();
    int n = pageCount();
    // Takes off whole rounds: with 5 pages and position 0, page 4 gets 4 - 5 * round(0.8) = -1 and
    // so lies just left of page 0.
    if (loop && n > 0) d -= n * std::round(d / n);
    return d;
}

void Carousel::configure() {
    int n = pageCount();
    _axis.bounded = !loop;
    _axis.min = 0;
    _axis.max = n > 1 ? (n - 1) * step() : 0;
    _axis.elastic = true;
    _axis.viewLength = object().transform.size.x;
}

void Carousel::placePages() {
    auto all = pages();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) all[i]->transform.position = {offsetOf(i) * step(), 0};
    if (Object* dots = _dots.get()) {
        dots->transform.size = object().transform.size;
        dots->transform.position = {};
    }
}

void Carousel::report() {
    if (!_started || moving()) return;
    int index = currentIndex();
    if (index == _reported) return;
    // Stored before the listeners run, so that one that calls scrollTo, and so comes back here,
    // does not set off the same index again.
    _reported = index;
    onIndexChanged.invoke(index);
}

void Carousel::scrollTo(int index, float duration, std::function<void()> done) {
    int n = pageCount();
    if (index < 0 || index >= n) return;
    configure();
    float target = index * step();
    if (loop) {
        // The short way round.
        float from = _axis.position(), period = n * step(), d = target - from;
        // With 5 pages of 100, going from 0 to page 4 has d = 400 and period = 500, so the target
        // is -100: one page back instead of four ahead.
        target = from + d - period * std::round(d / period);
    }
    _axis.moveTo(target, duration, std::move(done));
    placePages();
    report();
}

int Carousel::targetIndex() const {
    int n = pageCount();
    if (n == 0) return -1;
    int k = static_cast<int>(std::lround(_axis.restingPoint() / step()));
    return loop ? ((k % n) + n) % n : std::clamp(k, 0, n - 1);
}

// From the page it is heading for, so that two quick presses turn two pages.
void Carousel::next() {
    int n = pageCount();
    if (n > 0) scrollTo((targetIndex() + 1) % n);
}

void Carousel::previous() {
    int n = pageCount();
    // Adding n - 1 rather than taking 1 away keeps the sum from going negative: page 0 of 4 leads
    // to 3.
    if (n > 0) scrollTo((targetIndex() + n - 1) % n);
}

bool Carousel::canInteract() const {
    return interactable && groupsAllowInteraction(object());
}

void Carousel::OnBeginDrag(PointerEvent& event) {
    if (!canInteract() || pageCount() == 0) return;
    event.used = true;
    configure();
    // In the object's own units, like the axis, so that pages keep up with the finger when the
    // canvas or a parent is scaled.
    _dragLast = object().localToCanvas().inverse().apply(event.position).x;
    _dragStart = static_cast<int>(std::lround(position()));
    _axis.beginDrag();
}

void Carousel::OnDrag(PointerEvent& event) {
    if (!_axis.dragging()) return;
    event.used = true;
    float x = object().localToCanvas().inverse().apply(event.position).x;
    // Pages follow the finger: pulling right brings the previous page in.
    _axis.drag(_dragLast - x);
    _dragLast = x;
    placePages();
}

void Carousel::OnEndDrag(PointerEvent& event) {
    if (!_axis.dragging()) return;
    event.used = true;
    float pages = position(), speed = _axis.velocity() / step();
    // Started on page 2 and released at 2.2 with 1 page a second, this rounds to 2 and the swipe
    // rule makes it 3. Released at 1.4 with the same speed it stays 1, since the finger had gone
    // more than half a page the other way.
    int target = static_cast<int>(std::lround(pages));
    // A quick swipe turns the page even if it moved it only a little; never more than one page from the start.
    if (speed > kFlick && pages > _dragStart - 0.5f) target = std::max(target, _dragStart + 1);
    if (speed < -kFlick && pages < _dragStart + 0.5f) target = std::min(target, _dragStart - 1);
    target = std::clamp(target, _dragStart - 1, _dragStart + 1);
    int n = pageCount();
    if (!loop) target = std::clamp(target, 0, n - 1);
    _axis.endDrag();
    // On a loop the target is not wrapped: from page 4 of 5 it may be 5, so that the motion goes
    // on in the same direction, and currentIndex() then gives 0.
    float goal = target * step();
    _axis.moveTo(goal, swipeDuration);
}

void Carousel::Awake() {
    Object& dots = object().addChild("Dots");
    dots.add<CarouselDots>(*this);
    _dots = dots;
}

void Carousel::Start() {
    configure();
    placePages();
    // The index at the start counts as reported, so neither it nor a scrollTo made before now
    // calls onIndexChanged.
    _reported = currentIndex();
    _started = true;
}

void Carousel::Update() {
    if (Object* dots = _dots.get()) {
        if (dots->siblingIndex() != static_cast<int>(object().children().size()) - 1) dots->setAsLastSibling();
    }
    configure();
    _axis.step(time().unscaledDeltaTime);
    if (!moving() && loop) {
        float period = pageCount() * step();
        // Whole rounds are dropped only at rest, since a running move aims at an unwrapped target.
        // With 5 pages of 100, 700 becomes 200, and every page keeps its offset.
        if (period > 0 && std::abs(_axis.position()) >= period) _axis.jump(std::fmod(_axis.position(), period));
    }
    placePages();
    // `_lastPosition` begins at -1e30, so the first frame calls onScrolled even without a move.
    if (position() != _lastPosition) {
        _lastPosition = position();
        onScrolled.invoke(_lastPosition);
    }
    report();
}

void Carousel::Adjust(DrawState& state) const {
    if (clipPages && enabled()) state.clip = state.clip.intersect(state.transform.bounds(object().localRect()));
}

bool Carousel::HitTest(Vec2 local) const {
    return object().localRect().contains(local);
}

}  // namespace engine
