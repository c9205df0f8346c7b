#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;

// A smooth curve through control points. Distances are along the curve; a "time" is a share of its length, so
// equal steps of time are equal steps of distance.
class Path {
public:
    enum class Kind {
        CatmullRom,  // passes through every point
        Bezier,      // anchor, control, control, anchor, ...: the curve passes through the anchors only
    };
    // What happens beyond either end: a closed path wraps by default and an open one stops.
    enum class End { Stop, Loop, PingPong };

    Path() = default;
    explicit Path(std::vector<Vec2> points, Kind kind = Kind::CatmullRom, bool closed = false);
    // A closed circle starting at its rightmost point, running counter-clockwise.
    static Path circle(Vec2 centre, float radius);

    float length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    bool closed() const { return _closed; }
    const std::vector<Vec2>& points() const { return _points; }

    Vec2 pointAtDistance(float distance, std::optional<End> end = {}) const;
    Vec2 pointAtTime(float time, std::optional<End> end = {}) const;
    // The unit direction of travel.
    Vec2 directionAtDistance(float distance, std::optional<End> end = {}) const;
    Vec2 directionAtTime(float time, std::optional<End> end = {}) const;
    // The direction of travel in counter-clockwise degrees from +x.
    float angleAtTime(float time, std::optional<End> end = {}) const;

private:
    float wrap(float distance, std::optional<End> end) const;
    std::size_t segmentAt(float distance) const;
    void sample(Kind kind);

    std::vector<Vec2> _points;
    bool _closed = false;
    std::vector<Vec2> _samples;   // along the curve, closely enough for straight lines between them
    std::vector<float> _lengths;  // distance from the start to each sample
};

// A path in its object's units, for others to follow or to lay objects along.
class PathCurve : public Component {
public:
    PathCurve() = default;
    explicit PathCurve(Path path) : path(std::move(path)) {}

    Path path;

    // From the path's units into the units of `object`'s parent.
    Affine toParentOf(const Object& object) const;
    // Puts the object at that time of the path; with `orient` it also turns along the path, plus `angle`.
    void place(Object& object, float time, bool orient = false, float angle = 0) const;
    // Spreads objects evenly from time `from` to `to`; on a closed path from the start round to just before it.
    void distribute(std::span<Object* const> objects, float from = 0, float to = 1, bool orient = false) const;
};

// Moves its object along a path at a steady speed.
class PathFollower : public Component {
public:
    Ref<PathCurve> path;
    float speed = 100;  // path units per second
    float distance = 0;
    std::optional<Path::End> end;
    bool orient = false;
    float angle = 0;  // added to the path's direction when orienting
    bool unscaledTime = false;

protected:
    void Animate() override;
};

}  // namespace engine
