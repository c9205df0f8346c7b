#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Where children sit in the room they have.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places the active children of its object in a row or a column, first child at the top (or the left), every frame
// and whenever `layout` is called. Children keep their sizes.
class StackLayout : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    StackLayout() = default;
    explicit StackLayout(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    Direction direction = Direction::Vertical;
    float spacing = 0;
    Padding padding;
    Alignment alignment = Alignment::UpperCenter;
    // Makes the object as long as its children need along the stacking direction.
    bool sizeToContent = false;

    // The room the children take, padding included.
    Vec2 contentSize() const;
    // Places the children now; children that lay out their own children go first.
    void layout();

protected:
    void OnEnable() override { layout(); }
    void Animate() override { layout(); }
};

// Places the active children of its object in cells of one size, row by row from the upper left, and gives each
// child the cell's size.
class GridLayout : public Component {
public:
    GridLayout() = default;
    GridLayout(Vec2 cellSize, int columns, Vec2 spacing = {})
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    // Cells in a row; 0 fits as many as the object's width allows.
    int columns = 0;
    Padding padding;
    Alignment alignment = Alignment::UpperLeft;
    // Makes the object as tall as its rows need.
    bool sizeToContent = false;

    int columnCount() const;
    Vec2 contentSize() const;
    void layout();

protected:
    void OnEnable() override { layout(); }
    void Animate() override { layout(); }
};

}  // namespace engine
