/*
 * Scrolls a content object by running one KineticAxis per direction and writing their positions
 * into the content's transform. Pointer events feed the axes, Update steps them, and place() turns
 * them into a position. configure() refreshes their limits at the start of a drag, on a wheel turn
 * and in each update, as sizes may have changed. _placed remembers the last position written, so
 * Update can notice a move from elsewhere and adopt it. A child object draws the bars from the
 * same range and position.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/gfx/Painter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Theme.h"

namespace engine {

// The bars along the view's right and lower edges. It lives on a child of its own that stays last, so that it is
// drawn over the content.
class ScrollIndicator final : public Component {
public:
    explicit ScrollIndicator(ScrollView& view) : _view(view) {}

    void Draw(Painter& painter) const override {
        ScrollView* view = _view.get();
        if (!view || view->_indicatorAlpha <= 0) return;
        Object* content = view->contentObject();
        if (!content) return;
        Rect r = view->object().localRect();
        Vec2 range = view->scrollRange(), n = view->normalizedPosition();
        auto style = looks::rounded(palette::goldLight, 1000);
        Color tint = kWhite.withAlpha(0.75f * view->_indicatorAlpha);
        constexpr float kThick = 8, kInset = 6;
        if (view->vertical && range.y > 0) {
            // The bar's share of the view is the view's share of the content: 400 showing of 1600
            // gives 100, with 60 as the least. A positive range means that the content is longer
            // than the view, so the divisor is not zero.
            float length = std::max(60.f, r.height * r.height / content->transform.size.y);
            // n.y is 1 at the top, so 1 - n.y runs downwards. The track leaves out both insets and
            // the bar's length, so at 0 the bar ends one inset above the lower edge.
            float top = r.top() - kInset - (1 - n.y) * (r.height - 2 * kInset - length);
            painter.picture(ShapePicture::shared(style), {r.right() - kInset - kThick, top - length, kThick, length},
                            {.tint = tint});
        }
        if (view->horizontal && range.x > 0) {
            float length = std::max(60.f, r.width * r.width / content->transform.size.x);
            float left = r.x + kInset + n.x * (r.width - 2 * kInset - length);
            painter.picture(ShapePicture::shared(style), {left, r.y + kInset, length, kThick}, {.tint = tint});
        }
    }

private:
    Ref<ScrollView> _view;
};

Object* ScrollView::contentObject() const {
    Object* c = content.get();
    return c && !c->destroyed() ? c : nullptr;
}

Vec2 ScrollView::toLocal(Vec2 canvasPoint) const {
    // Dragging is measured in the view's own units, so content keeps up with the finger in a
    // scaled or turned view.
    return object().localToCanvas().inverse().apply(canvasPoint);
}

Vec2 ScrollView::scrollRange() const {
    Object* c = contentObject();
    if (!c) return {};
    Vec2 view = object().transform.size, size = c->transform.size;
    // Content smaller than the view gives a range of 0, not a negative one.
    return {std::max(0.f, size.x - view.x), std::max(0.f, size.y - view.y)};
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 range = scrollRange();
    // The y axis counts down from the top while the normalized y is 1 there: 125 of a range of 500
    // gives 0.75. A direction without range reports 0 for x and 1 for y, and an elastic pull can
    // go outside 0 to 1.
    return {range.x > 0 ? _x.position() / range.x : 0, range.y > 0 ? 1 - _y.position() / range.y : 1};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    configure();
    Vec2 range = scrollRange();
    _x.jump(clamp01(position.x) * range.x);
    _y.jump((1 - clamp01(position.y)) * range.y);
    // The request is kept because the content may not have its size yet, and a range of 0 would
    // lose it; Start applies it again.
    _positioned = true;
    _requested = position;
    place();
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollView::stopMovement() {
    _x.stop();
    _y.stop();
}

void ScrollView::configure() {
    Vec2 range = scrollRange(), view = object().transform.size;
    for (KineticAxis* axis : {&_x, &_y}) {
        // Position 0 is the content's upper left corner on the view's, so both axes start at 0 and
        // grow towards the right and lower ends.
        axis->min = 0;
        axis->bounded = movement != Movement::Unrestricted;
        axis->elastic = movement == Movement::Elastic;
        axis->elasticity = elasticity;
        axis->inertia = inertia;
        axis->decelerationRate = decelerationRate;
    }
    _x.max = range.x;
    _y.max = range.y;
    _x.viewLength = view.x;
    _y.viewLength = view.y;
}

void ScrollView::place() {
    Object* c = contentObject();
    if (!c) return;
    Vec2 view = object().transform.size, size = c->transform.size;
    // Scrolled by nothing, the content's upper left corner lies on the view's. An axis that does not scroll is left
    // where the scene put it.
    if (horizontal) c->transform.position.x = (size.x - view.x) / 2 - _x.position();
    // For a view of 400 and content of 1000, position 0 puts the centre at -300, which lines up
    // the top edges, and position 600 puts it at 300, which lines up the bottom ones.
    if (vertical) c->transform.position.y = (view.y - size.y) / 2 + _y.position();
    _placed = c->transform.position;
}

void ScrollView::Awake() {
    // The bar becomes a child before Start looks for content, which is why that search has to pass
    // over it.
    Object& bar = object().addChild("Scroll Indicator");
    bar.transform.size = object().transform.size;
    bar.add<ScrollIndicator>(*this);
    _indicator = bar;
}

void ScrollView::Start() {
    if (!content) {
        for (auto& child : object().children())
            if (child.get() != _indicator.get() && !child->destroyed()) {
                content = *child;
                break;
            }
    }
    configure();
    // The view opens where the scene asked, now that the content has its size, or else on its upper left corner.
    if (_positioned) {
        setNormalizedPosition(_requested);
    } else {
        _x.jump(0);
        _y.jump(0);
        place();
    }
    // Sets the baseline, so the opening position is not reported as a change by the first update.
    _lastReported = normalizedPosition();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!isActiveAndEnabled()) return;
    event.used = true;
    // The limits must be current before the drag, since KineticAxis::drag works out its resistance
    // from them.
    configure();
    _dragLast = toLocal(event.position);
    if (horizontal) _x.beginDrag();
    if (vertical) _y.beginDrag();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging()) return;
    event.used = true;
    Vec2 local = toLocal(event.position);
    Vec2 moved = local - _dragLast;
    _dragLast = local;
    // Content follows the finger: rightwards means back towards the left end, upwards further down the content.
    if (horizontal) _x.drag(-moved.x);
    if (vertical) _y.drag(moved.y);
    // Places the content within the event, without waiting for the next Update. It also refreshes
    // _placed, so this move is not taken for one from outside.
    place();
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (!dragging()) return;
    event.used = true;
    // Both are called whatever the directions are, as endDrag ignores an axis that is not
    // dragging.
    _x.endDrag();
    _y.endDrag();
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!isActiveAndEnabled() || dragging()) return;
    event.used = true;
    configure();
    // Turning the wheel away from oneself goes back towards the top, as a finger pulling down does.
    float amount = event.scroll * scrollSensitivity;
    // The wheel goes to the vertical axis when both directions scroll.
    KineticAxis& axis = vertical ? _y : _x;
    if (!vertical && !horizontal) return;
    float to = axis.position() - amount;
    // Wheel turns stop at the ends even when the movement is elastic, with no stretch to spring
    // back from. The jump that follows also ends a coast in progress.
    if (movement != Movement::Unrestricted) to = std::clamp(to, 0.f, axis.max);
    axis.jump(to);
    place();
}

void ScrollView::Update() {
    float dt = time().unscaledDeltaTime;
    configure();
    if (Object* c = contentObject()) {
        // Something else moved the content: go on from where it is.
        if (!dragging() && !(c->transform.position == _placed) && _placed.x < 1e29f) {
            // Inverts the formulas in place(): with a view of 400 and content of 1000, a content y
            // of -200 becomes position 100. The jump also ends coasting, so the outside move wins.
            Vec2 view = object().transform.size, size = c->transform.size;
            if (horizontal) _x.jump((size.x - view.x) / 2 - c->transform.position.x);
            if (vertical) _y.jump(c->transform.position.y - (view.y - size.y) / 2);
        }
        // These steps also measure finger speed during a drag, so a flick depends on updates
        // running while the finger is down.
        _x.step(dt);
        _y.step(dt);
        place();
    }

    if (Object* bar = _indicator.get()) {
        // A child added later would otherwise be drawn over the bars. The index check avoids
        // reordering the children on every update.
        if (bar->siblingIndex() != static_cast<int>(object().children().size()) - 1) bar->setAsLastSibling();
        bar->transform.size = object().transform.size;
        bar->transform.position = {};
    }
    if (moving()) {
        _stillFor = 0;
        // The bars fade in within an eighth of a second. After 0.4 seconds of stillness they fade
        // out over a third of a second.
        _indicatorAlpha = std::min(1.f, _indicatorAlpha + dt * 8);
    } else {
        _stillFor += dt;
        if (_stillFor > 0.4f) _indicatorAlpha = std::max(0.f, _indicatorAlpha - dt * 3);
    }

    Vec2 now = normalizedPosition();
    // Comparing with the last report covers drags, wheel turns, coasting and the setters alike,
    // with at most one call per update.
    if (!(now == _lastReported)) {
        _lastReported = now;
        onValueChanged.invoke(now);
    }
}

void ScrollView::Adjust(DrawState& state) const {
    // Clips to upright bounds as RectMask does, so the view needs no mask of its own.
    if (clipContent && enabled()) state.clip = state.clip.intersect(state.transform.bounds(object().localRect()));
}

bool ScrollView::HitTest(Vec2 local) const {
    // The whole rectangle takes pointers, so a drag can also begin in gaps between the content's
    // items.
    return object().localRect().contains(local);
}

}  // namespace engine
