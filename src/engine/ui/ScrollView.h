#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/ui/Kinetics.h"
#include "engine/ui/Listeners.h"

namespace engine {

// Shows a content object larger than itself through its own rectangle, and lets a finger or the mouse wheel move
// it: the content coasts after a flick and springs back when pulled past its ends. The content is a child of the
// view's object; its size (which a StackLayout may keep fitting its children) decides how far it goes.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    enum class Movement {
        Unrestricted,  // anywhere
        Elastic,       // past the ends while pulled, then back
        Clamped,       // never past the ends
    };

    // The moving object; when empty at the start, the first child.
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Canvas units per step of the mouse wheel.
    float scrollSensitivity = 60;
    // Hides what lies outside the rectangle.
    bool clipContent = true;
    // A thin gold bar that shows where the view is while it moves.
    bool showIndicator = true;
    // Called with `normalizedPosition` in every frame in which the content moved.
    Listeners<Vec2> onValueChanged;

    // 0 to 1 on each axis: (0, 1) shows the content's upper left corner, (1, 0) its lower right. Content no larger
    // than the view stays at its upper left and reports 0 on that axis for x, 1 for y.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);

    // How far the content can go on each axis, in canvas units.
    Vec2 scrollRange() const;
    // Units per second, along (x right, y down the content).
    Vec2 velocity() const { return {_x.velocity(), _y.velocity()}; }
    bool dragging() const { return _x.dragging() || _y.dragging(); }
    bool moving() const { return _x.moving() || _y.moving(); }
    void stopMovement();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    void Adjust(DrawState& state) const override;
    bool HitTest(Vec2 local) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Object* contentObject() const;
    void configure();
    // Puts the content where the two axes say.
    void place();
    Vec2 toLocal(Vec2 canvasPoint) const;

    // Scrolled distance: x from the left end rightwards, y from the top end downwards.
    KineticAxis _x;
    KineticAxis _y;
    Vec2 _dragLast;
    Vec2 _placed{1e30f, 1e30f};  // where the content was last put, to notice when something else moves it
    Vec2 _lastReported{-1, -1};
    bool _positioned = false;
    Vec2 _requested{0, 1};
    float _indicatorAlpha = 0;
    float _stillFor = 0;
    Ref<Object> _indicator;
    friend class ScrollIndicator;
};

}  // namespace engine
