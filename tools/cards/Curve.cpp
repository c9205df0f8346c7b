/*
 * Turns the text of an SVG path into points spaced evenly by length, then answers where a position
 * along them lies. PathReader splits the text into command letters and numbers, and parse hands
 * each segment to sampleBezier, which piles up raw points. A second pass measures those points and
 * walks along them to fill _points. at() relies on the even spacing: it turns a fraction of the
 * length straight into an index, with no search.
 */
#include "cards/Curve.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace cards {
namespace {

// at() indexes by this number, so parse must fill all 201 points, both ends included.
constexpr int kSteps = 200;
// Straight segments go through the same sampler, so "M0 0L10 0" gives 1 + 40 raw points.
constexpr int kSegmentSamples = 40;

class PathReader {
public:
    explicit PathReader(std::string_view text) : _text(text) {}

    void skip() {
        while (_at < _text.size() && (std::isspace(static_cast<unsigned char>(_text[_at])) || _text[_at] == ',')) ++_at;
    }
    bool done() {
        skip();
        return _at >= _text.size();
    }
    // Tells a further set of numbers from a new command: in "L1 1 2 2" the second pair has no
    // letter and reuses L.
    bool nextIsNumber() {
        skip();
        if (_at >= _text.size()) return false;
        char c = _text[_at];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Has no bounds check, so call it only after done() has returned false, which also leaves the
    // cursor on a character that is not a separator.
    char command() { return _text[_at++]; }
    // Takes the longest run that reads as one number, so numbers may touch: "10-5" gives 10 and
    // -5, and "1.5.5" gives 1.5 and .5.
    std::optional<double> number() {
        skip();
        std::string token;
        std::size_t i = _at;
        if (i < _text.size() && (_text[i] == '-' || _text[i] == '+')) token += _text[i++];
        bool dot = false, exponent = false;
        while (i < _text.size()) {
            char c = _text[i];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                token += c;
            } else if (c == '.' && !dot && !exponent) {
                dot = true;
                token += c;
            } else if ((c == 'e' || c == 'E') && !exponent && !token.empty()) {
                exponent = true;
                token += c;
                // Past the start of a number, a sign belongs to it only right after the e;
                // elsewhere it begins the next number.
                if (i + 1 < _text.size() && (_text[i + 1] == '-' || _text[i + 1] == '+')) token += _text[++i];
            } else {
                break;
            }
            ++i;
        }
        if (token.empty() || token == "-" || token == "+" || token == ".") return std::nullopt;
        _at = i;
        return std::strtod(token.c_str(), nullptr);
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

// Blends neighbouring control points at t until one is left (de Casteljau), so two points give a
// line, three a quadratic and four a cubic. Values 0, 10, 10 at t = 0.5 become 5, 10 and then 7.5.
// The start is left out because the segment before has already added it.
void sampleBezier(std::vector<Point>& out, const std::vector<Point>& control) {
    for (int j = 1; j <= kSegmentSamples; ++j) {
        double t = double(j) / kSegmentSamples;
        std::vector<Point> q = control;
        while (q.size() > 1) {
            for (std::size_t k = 0; k + 1 < q.size(); ++k) q[k] = lerp(q[k], q[k + 1], t);
            q.pop_back();
        }
        out.push_back(q.front());
    }
}

}  // namespace

// Each pass of the loop takes one command with its numbers, or a further set for the last command.
// It either moves on or fails, so the loop ends. Text after the first subpath is not checked.
std::optional<Curve> Curve::parse(std::string_view data, std::string* fault) {
    auto fail = [&](std::string why) -> std::optional<Curve> {
        if (fault) *fault = std::move(why);
        return std::nullopt;
    };
    PathReader in(data);
    std::vector<Point> raw;
    Point current, lastControl;
    char command = 0, previous = 0;
    while (!in.done()) {
        if (!in.nextIsNumber()) {
            command = in.command();
            if (command == 'Z' || command == 'z') break;
            if (raw.size() > 1 && (command == 'M' || command == 'm')) break;  // the first subpath only
        } else if (command == 0) {
            return fail("path data must begin with a command");
        }
        bool relative = std::islower(static_cast<unsigned char>(command));
        char upper = char(std::toupper(static_cast<unsigned char>(command)));
        if (raw.empty() && upper != 'M') return fail("path data must begin with a move");
        int count = upper == 'H' || upper == 'V'                   ? 1
                    : upper == 'M' || upper == 'L' || upper == 'T' ? 2
                    : upper == 'Q' || upper == 'S'                 ? 4
                    : upper == 'C'                                 ? 6
                                                                   : -1;
        if (count < 0) return fail(std::string("a tapered line cannot follow the command '") + command + "'");
        std::vector<double> v;
        for (int i = 0; i < count; ++i) {
            auto n = in.number();
            if (!n) return fail(std::string("too few numbers after '") + command + "'");
            v.push_back(*n);
        }
        // Every relative point of a command is measured from the segment's start, so current must
        // not change until all of them are read.
        auto point = [&](int i) {
            Point p{v[i], v[i + 1]};
            return relative ? current + p : p;
        };
        // Mirrors the last control point through the current one: at (10, 0) after a control point
        // of (8, 3) it gives (12, -3). After a line or a move there is nothing to mirror, so the
        // current point serves.
        Point reflected = (previous == 'C' || previous == 'S' || previous == 'Q' || previous == 'T')
                              ? current + (current - lastControl)
                              : current;
        switch (upper) {
            case 'M':
                current = point(0);
                raw.push_back(current);
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L': {
                Point next = point(0);
                sampleBezier(raw, {current, next});
                current = next;
                break;
            }
            case 'H': {
                Point next{relative ? current.x + v[0] : v[0], current.y};
                sampleBezier(raw, {current, next});
                current = next;
                break;
            }
            case 'V': {
                Point next{current.x, relative ? current.y + v[0] : v[0]};
                sampleBezier(raw, {current, next});
                current = next;
                break;
            }
            case 'Q': {
                Point c = point(0), next = point(2);
                sampleBezier(raw, {current, c, next});
                lastControl = c;
                current = next;
                break;
            }
            case 'T': {
                Point next = point(0);
                sampleBezier(raw, {current, reflected, next});
                lastControl = reflected;
                current = next;
                break;
            }
            case 'C': {
                Point c1 = point(0), c2 = point(2), next = point(4);
                sampleBezier(raw, {current, c1, c2, next});
                lastControl = c2;
                current = next;
                break;
            }
            case 'S': {
                Point c2 = point(0), next = point(2);
                sampleBezier(raw, {current, reflected, c2, next});
                lastControl = c2;
                current = next;
                break;
            }
        }
        previous = upper;
    }
    if (raw.size() < 2) return fail("a tapered line needs at least two points");

    // along[i] is the distance from the start to raw[i].
    std::vector<double> along{0};
    for (std::size_t i = 1; i < raw.size(); ++i) along.push_back(along.back() + cards::length(raw[i] - raw[i - 1]));
    Curve curve;
    curve._length = along.back();
    if (curve._length <= 0) return fail("a tapered line needs some length");
    std::size_t j = 0;
    // s only grows, so j never has to go back. With a length of 50, step 20 looks for the point at
    // distance 5.
    for (int i = 0; i <= kSteps; ++i) {
        double s = curve._length * i / kSteps;
        while (j + 2 < along.size() && along[j + 1] < s) ++j;
        double span = along[j + 1] - along[j];
        // Repeated raw points make a span of 0, which must not be divided by.
        double u = span > 0 ? (s - along[j]) / span : 0;
        curve._points.push_back(lerp(raw[j], raw[j + 1], std::clamp(u, 0.0, 1.0)));
    }
    return curve;
}

Point Curve::at(double t, double offset) const {
    t = std::clamp(t, 0.0, 1.0);
    // At t = 1 the index would be 200, with no point after it; held at 199, u becomes 1 and the
    // last point comes out.
    int i = std::min(kSteps - 1, int(t * kSteps));
    double u = t * kSteps - i;
    Point p = lerp(_points[i], _points[i + 1], u);
    if (offset == 0) return p;
    // The direction is taken across five steps, with the point's own step in the middle, which
    // softens corners. Near the ends the window shrinks.
    Point d = _points[std::min(kSteps, i + 3)] - _points[std::max(0, i - 2)];
    double l = cards::length(d);
    if (l == 0) return p;
    // With y pointing down, left of travel is (d.y, -d.x): moving along (1, 0), the point shifts
    // by (0, -offset), which is up.
    return {p.x + d.y / l * offset, p.y - d.x / l * offset};
}

}  // namespace cards
