/*
 * Turns control points into a curve that can be walked at even speed, and places objects along it.
 * sample() flattens the curve once, at construction, into points with their running distance from
 * the start. Every query then passes through wrap(), which brings a distance into range, and
 * segmentAt(), which finds the pair of samples to blend. PathCurve and PathFollower convert the
 * results from the path object's units into those of the target's parent, where the target's
 * position is expressed.
 */
#include "engine/motion/Path.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Curve.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/world/WorldSpace.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 24;

// Centripetal Catmull-Rom between p1 and p2, which neither loops nor overshoots where points bunch up.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    // Knots are spaced by the square root of the distance, so points 4 apart are 2 apart here. The
    // lower bound avoids dividing by zero when neighbouring points coincide.
    auto knot = [](Vec2 a, Vec2 b) { return std::max(1e-4f, std::sqrt((b - a).length())); };
    float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    // Only the middle span is walked: u = 0 gives p1 and u = 1 gives p2. The outer points just
    // shape the tangents, and the steps below blend pairs of points, then pairs of those results.
    float t = lerp(t1, t2, u);
    Vec2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    Vec2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    Vec2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    Vec2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    Vec2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

Vec2 bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    float v = 1 - u;
    return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

}  // namespace

Path::Path(std::vector<Vec2> points, Kind kind, bool closed) : _points(std::move(points)), _closed(closed) {
    sample(kind);
}

Path Path::circle(Vec2 centre, float radius) {
    // Four cubic arcs, each a quarter turn; this handle length keeps them within a hair of the circle.
    constexpr float kHandle = 0.5522847f;
    std::vector<Vec2> points;
    for (int q = 0; q < 4; ++q) {
        float a = q * 3.14159265f / 2, b = (q + 1) * 3.14159265f / 2;
        Vec2 pa = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        Vec2 pb = centre + Vec2{std::cos(b), std::sin(b)} * radius;
        points.push_back(pa);
        points.push_back(pa + Vec2{-std::sin(a), std::cos(a)} * (radius * kHandle));
        points.push_back(pb - Vec2{-std::sin(b), std::cos(b)} * (radius * kHandle));
    }
    // Twelve points, with no repeat of the first: sample() ends the fourth arc at p[0] because the
    // path is closed.
    return Path(std::move(points), Kind::Bezier, true);
}

// Keeps _samples and _lengths the same size, with lengths that start at 0 and never fall, as the
// search in segmentAt() needs.
void Path::sample(Kind kind) {
    _samples.clear();
    _lengths.clear();
    const auto& p = _points;
    std::size_t n = p.size();
    if (n == 0) return;
    auto add = [&](Vec2 point) {
        _lengths.push_back(_samples.empty() ? 0 : _lengths.back() + (point - _samples.back()).length());
        _samples.push_back(point);
    };
    add(p[0]);
    if (kind == Kind::CatmullRom) {
        if (n < 2) return;
        std::size_t segments = _closed ? n : n - 1;
        auto at = [&](long i) -> Vec2 {
            // The second addition of n handles the negative remainder: with 4 points, -1 becomes
            // 3.
            if (_closed) return p[static_cast<std::size_t>((i % static_cast<long>(n) + n) % n)];
            // Beyond the ends, the curve carries on straight.
            if (i < 0) return p[0] * 2 - p[1];
            if (i >= static_cast<long>(n)) return p[n - 1] * 2 - p[n - 2];
            return p[static_cast<std::size_t>(i)];
        };
        for (std::size_t s = 0; s < segments; ++s) {
            long i = static_cast<long>(s);
            // Starts at 1 because the segment's first point is already there as the end of the one
            // before.
            for (int k = 1; k <= kSamplesPerSegment; ++k)
                add(catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / kSamplesPerSegment));
        }
    } else {
        // An open path needs a final anchor, a closed one returns to the first: 7 points open and
        // 6 points closed both give 2 segments. Points that do not fill a segment are ignored.
        std::size_t segments = _closed ? n / 3 : (n - 1) / 3;
        for (std::size_t s = 0; s < segments; ++s) {
            Vec2 a = p[3 * s], b = p[3 * s + 1], c = p[3 * s + 2];
            Vec2 d = 3 * s + 3 < n ? p[3 * s + 3] : p[0];
            for (int k = 1; k <= kSamplesPerSegment; ++k)
                add(bezier(a, b, c, d, static_cast<float>(k) / kSamplesPerSegment));
        }
    }
}

// Brings a distance into 0..length. On a length of 100, -30 becomes 0 with Stop, 70 with Loop and
// 30 with PingPong, while 130 becomes 100, 30 and 70.
float Path::wrap(float d, std::optional<End> end) const {
    float total = length();
    if (total <= 0) return 0;
    End e = end.value_or(_closed ? End::Loop : End::Stop);
    switch (e) {
        case End::Stop: return std::clamp(d, 0.f, total);
        case End::Loop: {
            float w = std::fmod(d, total);
            return w < 0 ? w + total : w;
        }
        case End::PingPong: {
            float w = std::fmod(d, 2 * total);
            if (w < 0) w += 2 * total;
            return w > total ? 2 * total - w : w;
        }
    }
    return d;
}

// Needs at least two samples, or the subtraction below wraps round; callers check first. With
// lengths 0, 10, 20 a distance of 10 gives 1, and 20 would give 2 but is held at 1 so that i + 1
// stays valid.
std::size_t Path::segmentAt(float d) const {
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), d);
    std::size_t i = it == _lengths.begin() ? 0 : static_cast<std::size_t>(it - _lengths.begin()) - 1;
    return std::min(i, _lengths.size() - 2);
}

Vec2 Path::pointAtDistance(float distance, std::optional<End> end) const {
    if (_samples.empty()) return {};
    if (_samples.size() == 1) return _samples[0];
    float d = wrap(distance, end);
    std::size_t i = segmentAt(d);
    float span = _lengths[i + 1] - _lengths[i];
    // Samples at the same spot have no span between them, so the first is used rather than
    // dividing by zero.
    return lerp(_samples[i], _samples[i + 1], span > 0 ? (d - _lengths[i]) / span : 0);
}

Vec2 Path::pointAtTime(float time, std::optional<End> end) const {
    return pointAtDistance(time * length(), end);
}

Vec2 Path::directionAtDistance(float distance, std::optional<End> end) const {
    if (_samples.size() < 2) return {1, 0};
    // Looking a little either way follows the travel through a ping-pong's turn and stops at an open end.
    float step = std::max(1e-4f, length() * 1e-3f);
    Vec2 v = pointAtDistance(distance + step, end) - pointAtDistance(distance - step, end);
    // The two looks cancel out exactly at a ping-pong's turn, so the direction of the segment
    // itself stands in.
    if (v.length() < 1e-7f) {
        std::size_t i = segmentAt(wrap(distance, end));
        v = _samples[i + 1] - _samples[i];
    }
    float l = v.length();
    return l > 0 ? v / l : Vec2{1, 0};
}

Vec2 Path::directionAtTime(float time, std::optional<End> end) const {
    return directionAtDistance(time * length(), end);
}

float Path::angleAtTime(float time, std::optional<End> end) const {
    Vec2 d = directionAtTime(time, end);
    return std::atan2(d.y, d.x) * 180.f / 3.14159265f;
}

// Goes through world space: up from the path's object, then down into the target's parent. A
// target without a parent is placed in world units.
Affine PathCurve::toParentOf(const Object& target) const {
    Affine parentWorld = target.parent() ? worldMatrix(*target.parent()) : Affine{};
    return parentWorld.inverse() * worldMatrix(object());
}

void PathCurve::place(Object& target, float time, bool orient, float angle) const {
    Affine m = toParentOf(target);
    target.transform.position = m.apply(path.pointAtTime(time));
    if (orient) {
        // The direction is turned without the offset that positions get. It need not have unit
        // length, as atan2 uses only the ratio and the signs.
        Vec2 d = m.applyVector(path.directionAtTime(time));
        target.transform.rotation = std::atan2(d.y, d.x) * 180.f / 3.14159265f + angle;
    }
}

void PathCurve::distribute(std::span<Object* const> objects, float from, float to, bool orient) const {
    if (objects.empty()) return;
    // On a closed path the last one would land on the first.
    float gaps = path.closed() && from == 0 && to == 1 ? objects.size() : std::max<std::size_t>(1, objects.size() - 1);
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) place(*objects[i], objects.size() == 1 ? from : lerp(from, to, i / gaps), orient);
}

void PathFollower::Animate() {
    if (!path) return;
    const FrameTime& t = time();
    // The distance is stored unwrapped and only wrapped when read, so it may go below 0 or past
    // the length. A negative speed moves backwards while the object still faces along the path.
    distance += speed * (unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    const Path& p = path->path;
    Affine m = path->toParentOf(object());
    object().transform.position = m.apply(p.pointAtDistance(distance, end));
    if (orient) {
        Vec2 d = m.applyVector(p.directionAtDistance(distance, end));
        object().transform.rotation = std::atan2(d.y, d.x) * 180.f / 3.14159265f + angle;
    }
}

}  // namespace engine
