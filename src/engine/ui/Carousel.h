#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/ui/Kinetics.h"
#include "engine/ui/Listeners.h"

namespace engine {

// Pages side by side, one at the centre at a time; the active children of its object are the pages, in order.
// A swipe moves to the next or previous page and settles there; it may go round. Positions are in pages: 2.5 is
// halfway between pages 2 and 3.
class Carousel : public Component, public DragHandler {
public:
    // From one page's centre to the next; 0 uses the object's width.
    float pageStep = 0;
    bool loop = false;
    bool interactable = true;
    // Seconds that a swipe or `next` takes to settle, along the cubic ease-out.
    float swipeDuration = 0.35f;
    // A row of dots under the pages, one for each, the current one gold.
    bool showDots = true;
    // Hides pages outside the rectangle.
    bool clipPages = true;
    // Called with the page's index when the carousel settles on another page than before. Not before its first
    // frame.
    Listeners<int> onIndexChanged;
    // Called with the position in every frame in which it moved.
    Listeners<float> onScrolled;

    int pageCount() const;
    Object* page(int index) const;
    // The page nearest the centre now.
    int currentIndex() const;
    // The page it will come to rest on.
    int targetIndex() const;
    float position() const;
    // How far a page is from the centre, in pages, the short way round on a carousel that loops.
    float offsetOf(int index) const;
    bool moving() const { return _axis.moving(); }

    // Moves to a page over `duration` seconds (0 jumps), then calls `done`. An index outside the pages is ignored.
    void scrollTo(int index, float duration, std::function<void()> done = {});
    void scrollTo(int index) { scrollTo(index, swipeDuration); }
    // The next or previous page; past the ends, round to the other end.
    void next();
    void previous();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void Adjust(DrawState& state) const override;
    bool HitTest(Vec2 local) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float step() const;
    void configure();
    void placePages();
    void report();
    bool canInteract() const;
    std::vector<Object*> pages() const;

    KineticAxis _axis;
    Ref<Object> _dots;
    float _dragLast = 0;
    int _dragStart = 0;
    int _reported = -1;
    float _lastPosition = -1e30f;
    bool _started = false;
    friend class CarouselDots;
};

}  // namespace engine
