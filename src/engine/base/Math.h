/*
 * Small value types for 2D layout and drawing: vectors, rectangles, colours and affine transforms.
 * They hold plain floats, and their operations return new values, apart from the compound
 * assignments of `Vec2`. Transforms work on points and rectangles with y up, and equality is
 * exact, with no tolerance for rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Object coordinates are y up with the origin at the parent's centre. The screen canvas is 1080 wide and 1920 high,
// with its origin at its centre too.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// An axis-aligned rectangle: (x, y) is its lower left corner, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect centred(Vec2 centre, Vec2 size) {
        // A size of 1080 by 1920 around (0, 0) gives x = -540 and y = -960, so `right()` is 540
        // and `top()` is 960.
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr Rect intersect(Rect o) const {
        float l = std::max(x, o.x), b = std::max(y, o.y);
        float r = std::min(right(), o.right()), t = std::min(top(), o.top());
        // Without overlap the size is held at 0 instead of going negative: spans 0 to 10 and 20 to
        // 30 give l = 20, r = 10 and width 0, which `empty()` reports.
        return {l, b, std::max(0.f, r - l), std::max(0.f, t - b)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        // 0xff8000 gives r = 1, g = 128 / 255, about 0.502, and b = 0. Bits above the lowest 24
        // are ignored.
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included; `kWhite` changes nothing.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    // The defaults are the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise, in degrees.
    static Affine rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f, cs = std::cos(r), sn = std::sin(r);
        // At 90 degrees cs is about 0 and sn is 1, so (1, 0) goes to (0, 1).
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Applies `inner` first, then this.
    constexpr Affine operator*(const Affine& m) const {
        // Order matters: translate (10, 0) times scale (2, 2) takes (1, 1) to (12, 2), while the
        // reverse takes it to (22, 2).
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as suits directions and distances, which have no place of their
    // own.
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    Affine inverse() const {
        float det = determinant();
        // A transform that flattens the plane, such as a scale with a 0 in it, has no inverse. The
        // result then sends every point to the origin, which avoids dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone in the inverted axes: for scale 2 and tx = 10, ia is 0.5 and the
        // new tx is -5, so 12 goes back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The bounding box of a transformed rectangle.
    Rect bounds(Rect r) const {
        // After a rotation any corner can be the outermost, so all four are needed. A unit square
        // turned by 45 degrees gets a box about 1.414 wide.
        Vec2 p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.top()}), apply({r.right(), r.top()})};
        float l = p[0].x, rt = p[0].x, bt = p[0].y, tp = p[0].y;
        for (auto& q : p) l = std::min(l, q.x), rt = std::max(rt, q.x), bt = std::min(bt, q.y), tp = std::max(tp, q.y);
        return {l, bt, rt - l, tp - bt};
    }
    constexpr bool operator==(const Affine&) const = default;
};

constexpr float lerp(float a, float b, float t) {
    // t is not limited to 0 to 1: from 10 to 20, a t of 1.5 gives 25.
    return a + (b - a) * t;
}
constexpr float clamp01(float v) {
    // NaN fails both comparisons and comes back as NaN.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace engine
