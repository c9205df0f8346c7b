/*
 * Shows a column of rows as a turning drum and selects the one at its centre. A single axis
 * position drives it all: row i belongs at i * rowHeight, and the nearest row is the selected one.
 * Drags, the mouse wheel, clicks and calls move that axis, `Update` steps it, `placeRows` turns it
 * into row positions, and `reportSelection` tells listeners. `relayout` rebuilds the row list from
 * the content's children, so it has to run after rows are added or removed.
 */
#include "engine/ui/WheelPicker.h"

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

constexpr float kHalfPi = 1.5707963f;

}  // namespace

// `placeRows` sets the factor; multiplying keeps whatever opacity the row has been given already.
void WheelItem::Adjust(DrawState& state) const {
    if (enabled()) state.opacity *= _visibility;
}

Object& WheelPicker::content() {
    // The content object is made on first use, and again if the reference has become empty.
    if (Object* c = _content.get()) return *c;
    Object& c = object().addChild("Content");
    c.transform.size = object().transform.size;
    _content = c;
    return c;
}

Object& WheelPicker::addItem(std::string text, int value) {
    Object& row = content().addChild("Item " + text);
    row.transform.size = {object().transform.size.x, rowHeight};
    if (writeText)
        writeText(row, text);
    else
        writeLabel(row, text, labelLook);
    // The mark lets `placeRows` keep this row as wide as the picker; rows made elsewhere keep
    // their own size. `text` is moved away here, so this has to follow its other uses.
    row.add<WheelItem>(std::move(text), value)._madeByPicker = true;
    relayout();
    return row;
}

void WheelPicker::removeItem(int index) {
    if (Object* r = row(index)) r->destroy();
    relayout();
}

void WheelPicker::clearItems() {
    for (auto& r : _rows)
        if (r) r->destroy();
    relayout();
}

WheelItem* WheelPicker::item(int index) const {
    Object* r = row(index);
    return r ? r->get<WheelItem>() : nullptr;
}

Object* WheelPicker::row(int index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return _rows[index].get();
}

// Destroyed children are skipped, so this can run right after `destroy` even while they are still
// listed. Hidden children and those without a WheelItem don't count as rows.
void WheelPicker::relayout() {
    _rows.clear();
    for (auto& child : content().children())
        if (!child->destroyed() && child->activeSelf() && child->get<WheelItem>()) _rows.emplace_back(*child);
    configure();
    // After rows are removed, a resting wheel may lie past the new end. With rows of 40, going
    // from five to three lowers the maximum from 160 to 80, and a position of 160 jumps to 80.
    if (!loop && !_axis.moving()) {
        float kept = std::clamp(_axis.position(), _axis.min, _axis.max);
        if (kept != _axis.position()) _axis.jump(kept);
    }
    placeRows();
    reportSelection();
}

void WheelPicker::configure() {
    int n = itemCount();
    _axis.min = 0;
    // The last row stops at the centre, not at the view's edge, so the range is one row shorter
    // than the column.
    _axis.max = n > 1 ? (n - 1) * rowHeight : 0;
    _axis.bounded = !loop;
    _axis.elastic = true;
    _axis.viewLength = object().transform.size.y;
    _axis.snapStep = rowHeight;
    _axis.snapOrigin = 0;
    _axis.decelerationRate = decelerationRate;
}

// A view 200 high gets a radius of about 101.5, which puts its edge at a turn of about 80 degrees.
// `OnPointerClick` uses the same radius to undo the curve.
float WheelPicker::radius() const {
    // The drum's edge at the view's edge, turned a little less than a quarter round.
    return std::max(rowHeight, object().transform.size.y / 2 / 0.985f);
}

int WheelPicker::indexAt(float position) const {
    int n = itemCount();
    if (n == 0 || rowHeight <= 0) return -1;
    int k = static_cast<int>(std::lround(position / rowHeight));
    // The remainder of a negative number is negative in C++, hence the second step: with five
    // rows, k = -1 gives -1, then 4, the last row. With no rows the result is -1, as returned
    // above.
    if (loop) return ((k % n) + n) % n;
    return std::clamp(k, 0, n - 1);
}

int WheelPicker::selectedIndex() const {
    return indexAt(_axis.position());
}

int WheelPicker::selectedValue() const {
    WheelItem* i = selectedItem();
    return i ? i->value : 0;
}

std::string WheelPicker::selectedText() const {
    WheelItem* i = selectedItem();
    return i ? i->text : std::string();
}

void WheelPicker::placeRows() {
    if (Object* c = _content.get()) {
        c->transform.size = object().transform.size;
        c->transform.position = {};
    }
    int n = itemCount();
    float period = n * rowHeight, r = radius(), half = object().transform.size.y / 2;
    for (int i = 0; i < n; ++i) {
        Object* o = _rows[i].get();
        if (!o) continue;
        auto* wheelItem = o->get<WheelItem>();
        float d = i * rowHeight - _axis.position();
        // Takes the copy of the row nearest to the centre. With five rows of 40 and the position
        // at 0, row 4 has d = 160, which becomes 160 - 200 = -40, so it appears just above row 0.
        if (loop && period > 0) d -= period * std::round(d / period);
        float y = -d, lean = 1, visibility;
        if (curved) {
            float angle = d / r;
            // Rows a quarter turn or more away are on the back of the drum. Holding the angle
            // there keeps the sine from bringing them back towards the centre.
            if (std::abs(angle) >= kHalfPi) {
                visibility = 0;
                angle = std::copysign(kHalfPi, angle);
            } else {
                visibility = 0.25f + 0.75f * std::cos(angle);
            }
            y = -r * std::sin(angle);
            // The cosine flattens rows as they turn away; the floor keeps the scale from reaching
            // zero.
            lean = std::max(0.05f, std::cos(angle));
        } else {
            // On a flat wheel a row fades evenly, from 1 at the centre to 0.4 at the view's edge.
            visibility = half > 0 ? std::clamp(1 - 0.6f * std::abs(d) / half, 0.f, 1.f) : 1;
        }
        o->transform.position = {0, y};
        o->transform.scale = {1, lean};
        if (wheelItem) {
            wheelItem->_visibility = visibility;
            if (wheelItem->_madeByPicker) o->transform.size = {object().transform.size.x, rowHeight};
        }
    }
}

void WheelPicker::reportSelection() {
    // Changes before `Start` are not announced. Later ones are compared with the last index
    // reported, so the same selection isn't announced twice in a row.
    if (!_started) return;
    int selected = selectedIndex();
    if (selected == _reported) return;
    _reported = selected;
    onSelectionChanged.invoke(selected);
}

void WheelPicker::scrollTo(float position, bool animated) {
    configure();
    if (!loop) position = std::clamp(position, _axis.min, _axis.max);
    if (!animated) {
        _axis.jump(position);
        placeRows();
        reportSelection();
        return;
    }
    // Only the goal is set here; `Update` moves the wheel there and reports the selection once it
    // rests.
    _axis.follow(position);
}

void WheelPicker::scrollToIndex(int index, bool animated) {
    if (index < 0 || index >= itemCount()) return;
    float target = index * rowHeight;
    if (loop && animated) {
        // The short way round.
        float period = itemCount() * rowHeight, d = target - _axis.restingPoint();
        // With five rows of 40 and a resting point of 0, index 4 gives d = 160, and 160 - 200 =
        // -40: one row back instead of four forward. The target may therefore lie outside the
        // first turn, which `scrollTo` allows when looping.
        target = _axis.restingPoint() + d - period * std::round(d / period);
    }
    scrollTo(target, animated);
}

bool WheelPicker::canInteract() const {
    return interactable && groupsAllowInteraction(object());
}

void WheelPicker::OnBeginDrag(PointerEvent& event) {
    if (!canInteract() || itemCount() == 0) return;
    event.used = true;
    configure();
    // The pointer is converted to the picker's own units, so the rows keep up with the finger
    // however the canvas is scaled.
    _dragLast = object().localToCanvas().inverse().apply(event.position).y;
    _axis.beginDrag();
}

void WheelPicker::OnDrag(PointerEvent& event) {
    // Only the running drag is checked, so one that has begun goes on to its end even if
    // interaction is switched off meanwhile.
    if (!_axis.dragging()) return;
    event.used = true;
    float y = object().localToCanvas().inverse().apply(event.position).y;
    // Pushing the wheel up brings the later rows to the centre.
    _axis.drag(y - _dragLast);
    _dragLast = y;
    placeRows();
}

void WheelPicker::OnEndDrag(PointerEvent& event) {
    if (!_axis.dragging()) return;
    event.used = true;
    _axis.endDrag();
}

void WheelPicker::OnScroll(PointerEvent& event) {
    if (!canInteract() || itemCount() == 0 || _axis.dragging()) return;
    event.used = true;
    configure();
    float steps = std::round(event.scroll);
    // A small scroll such as 0.3 rounds to 0 and would do nothing, so its sign makes it one whole
    // row.
    if (steps == 0) steps = event.scroll > 0 ? 1.f : -1.f;
    // Away from oneself turns back towards the first row.
    scrollTo(_axis.nearestStop(_axis.restingPoint() - steps * rowHeight), true);
}

void WheelPicker::OnPointerClick(PointerEvent& event) {
    if (!canInteract() || itemCount() == 0) return;
    event.used = true;
    float y = object().localToCanvas().inverse().apply(event.position).y;
    // Undoes y = -r * sin(d / r) from `placeRows`. With a radius of 101.5 and rows of 40, a click
    // at y = -80 is about 92 along the drum, or 2.3 rows, so the wheel turns to the second row on.
    // The clamp keeps the argument within what asin accepts.
    float along = curved ? radius() * std::asin(std::clamp(-y / radius(), -1.f, 1.f)) : -y;
    float target = std::round((_axis.position() + along) / rowHeight) * rowHeight;
    scrollTo(target, true);
}

void WheelPicker::Start() {
    configure();
    placeRows();
    // The starting selection is recorded before reports are allowed, so listeners hear only of
    // later changes.
    _reported = selectedIndex();
    _started = true;
}

void WheelPicker::Update() {
    // Rows that were destroyed or hidden from outside drop out.
    bool stale = false;
    // This notices rows that went away, but not ones added or shown again from outside; those need
    // a `relayout`.
    for (auto& r : _rows) stale = stale || !r || !r->activeSelf();
    if (stale) relayout();

    // Run in each frame, so that changes to the size, row height or looping reach the axis before
    // it steps.
    configure();
    _axis.step(time().unscaledDeltaTime);
    if (!_axis.moving()) {
        // A wheel that went round many times starts again from its first turn, which looks the same.
        float period = itemCount() * rowHeight;
        // std::fmod keeps the sign: with a turn of 200, 450 becomes 50 and -450 becomes -50, and
        // both still select the same row.
        if (loop && period > 0 && std::abs(_axis.position()) >= period) _axis.jump(std::fmod(_axis.position(), period));
    }
    placeRows();
    // Waiting for rest keeps rows that merely pass the centre during a spin from being announced.
    if (!_axis.moving()) reportSelection();
}

void WheelPicker::Adjust(DrawState& state) const {
    if (enabled()) state.clip = state.clip.intersect(state.transform.bounds(object().localRect()));
}

void WheelPicker::Draw(Painter& painter) const {
    Rect r = object().localRect();
    if (r.empty()) return;
    painter.picture(ShapePicture::shared(looks::panel(looks::Tone::Navy)), r);
    // The band that marks the selected row, between two gold lines.
    Rect band = Rect::centred({0, 0}, {r.width - 40, rowHeight});
    // The band is centred on the origin, which is where `placeRows` puts the row at the axis
    // position.
    painter.picture(ShapePicture::shared(looks::rounded(palette::goldLight.withAlpha(0.14f), 12)), band);
    painter.fill({band.x + 10, band.top() - 1.5f, band.width - 20, 3}, palette::gold);
    painter.fill({band.x + 10, band.y - 1.5f, band.width - 20, 3}, palette::gold);
}

bool WheelPicker::HitTest(Vec2 local) const {
    return object().localRect().contains(local);
}

}  // namespace engine
