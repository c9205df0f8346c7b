/*
 * Composes a man and his costume into layers of SVG markup, and wraps finished markup in a
 * document. The constructor settles the face once, so the later methods read one adjusted copy. A
 * single layer is drawn and then grouped under either the head's or the body's transform, and a
 * range strings layers together from the bottom up. The canvas collects definitions during
 * drawing, so the document has to be built after the layers it holds. The atelier, man and costume
 * are held by reference and must outlive the figure.
 */
#include "portraits/Figure.h"

#include <fmt/format.h>

#include "portraits/Eye.h"
#include "portraits/Face.h"
#include "portraits/Hair.h"

namespace portraits {

namespace {

constexpr Point kNeckBase{512, 600};

struct Stop {
    double offset;
    const char* colour;
    double opacity = 1;
};

// Stops carry class names instead of colours, so the palette's style sheet decides how they look.
// The "g-" put before the id is what the url(#g-...) rules in svgDocument refer to.
std::string gradient(const std::string& id, const std::string& attributes, std::initializer_list<Stop> stops,
                     bool radial = false) {
    std::string out = fmt::format("<{}Gradient id=\"g-{}\"{}{}>", radial ? "radial" : "linear", id,
                                  attributes.empty() ? "" : " ", attributes);
    for (const Stop& s : stops)
        out += fmt::format("<stop offset=\"{}\" class=\"{}\"{}/>", share(s.offset), s.colour,
                           s.opacity < 1 ? fmt::format(" stop-opacity=\"{}\"", share(s.opacity)) : "");
    return out + fmt::format("</{}Gradient>\n", radial ? "radial" : "linear");
}

// Ties a gradient to drawing coordinates instead of each shape's own box, so neighbouring shapes
// share one continuous run of colour.
std::string userSpace(Point a, Point b) {
    return fmt::format("gradientUnits=\"userSpaceOnUse\" x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\"", num(a.x), num(a.y),
                       num(b.x), num(b.y));
}

}  // namespace

// The face pointer first holds the lookup's result, then is turned to the figure's own copy. A
// face that isn't found leaves that copy at its defaults, so the pointer is not null afterwards,
// and the changes below don't touch the atelier's data.
Figure::Figure(const Atelier& atelier, const Man& man, const Costume& costume, Proportions proportions)
    : _atelier(atelier), _man(man), _costume(costume), _face(atelier.faceShape(man.face)) {
    if (_face) _ownFace = *_face;
    _face = &_ownFace;
    if (proportions == Proportions::Small) {
        // The eye marked far goes 6 left and the other 6 right, making room for the larger shapes.
        // Both drop 12, and since faceCentre reads these same frames, the placement of a small
        // figure follows them.
        for (EyeFrame* eye : {&_ownFace.nearEye, &_ownFace.farEye}) {
            eye->scaleX *= 1.3;
            eye->scaleY *= 1.36;
            eye->centre.y += 12;
            eye->centre.x += (eye->far ? -6 : 6);
        }
        _ownFace.mouth.y -= 4;
        _ownFace.nearCheek.y += 8;
        _ownFace.farCheek.y += 8;
    }
}

// The steps reach a point from the last to the first: the head is moved to the origin, scaled,
// tilted, then set down. The point (501, 520) therefore lands on (505, 543) whatever the tilt and
// scale, which makes it the pivot.
Affine Figure::headTransform() const {
    return Affine::translate(505, 543)
        .then(Affine::rotate(_man.tilt))
        .then(Affine::scale(_man.headScale.x, _man.headScale.y))
        .then(Affine::translate(-501, -520));
}

// Scales about the base of the neck, so that point stays at (512, 600) for any build and the body
// keeps meeting the head.
Affine Figure::bodyTransform() const {
    return Affine::translate(kNeckBase.x, kNeckBase.y)
        .then(Affine::scale(_man.build.x, _man.build.y))
        .then(Affine::translate(-kNeckBase.x, -kNeckBase.y));
}

Point Figure::faceCentre() const {
    return headTransform().apply(lerp(_face->nearEye.centre, _face->farEye.centre, 0.5));
}

Point Figure::mouthCentre() const {
    return headTransform().apply(_face->mouth);
}

Point Figure::eyeCentre(bool far) const {
    return headTransform().apply(far ? _face->farEye.centre : _face->nearEye.centre);
}

Affine Figure::placement(Point target, double scale) const {
    Point f = faceCentre();
    return Affine::translate(target.x, target.y)
        .then(Affine::scale(_man.mirror ? -scale : scale, scale))
        .then(Affine::translate(-f.x, -f.y));
}

DrawContext Figure::context(Faults& faults, const std::string& where) const {
    return DrawContext{_atelier.library(), faults, where, {}};
}

// Gives the id of the front hair's shape, defining it if need be. The head layer calls this before
// the hair is painted, so the id, locks, mass and root must match those in hairFront: the first
// definition under an id is the one kept.
std::string Figure::fringeShape(Canvas& canvas) const {
    HairStyle style{"hf", _man.front.mass, false, _man.front.root, _man.front.seed, std::nullopt};
    return defineHairShape(canvas, _man.front.locks, style);
}

std::string Figure::hairFront(Canvas& canvas) const {
    HairStyle style{"hf", _man.front.mass, false, _man.front.root, _man.front.seed, std::nullopt};
    if (_man.front.light) style.light = LightRing{*_man.front.light};
    style.rootShadow = _man.front.rootShadow;
    return drawHair(canvas, _man.front.locks, style) + drawStrays(canvas, _man.strays);
}

// Layers of the body and costume go under the body's transform and those of the face and hair
// under the head's. The costume's Over layer also takes the head's, so it follows the tilt.
std::string Figure::draw(Canvas& canvas, Layer layer, const Mood& mood, Faults& faults) const {
    std::string head = headTransform().attribute(), body = bodyTransform().attribute();
    auto items = [&](const toml::array* list, const std::string& where) {
        // A list that isn't there draws nothing and reports no fault.
        if (!list) return std::string();
        DrawContext c = context(faults, where);
        return drawItems(canvas, *list, c);
    };
    switch (layer) {
        case Layer::CostumeBack: return group(items(_costume.back, _costume.where), body);
        case Layer::HairBack: {
            HairStyle style{"hb", _man.back.mass, true, _man.back.root, _man.back.seed, std::nullopt};
            return group(drawHair(canvas, _man.back.locks, style), head);
        }
        case Layer::Body: return group(items(_atelier.drawing("neck"), "parts/body.toml"), body);
        case Layer::Costume: return group(items(_costume.front, _costume.where), body);
        case Layer::Head: {
            DrawContext c = context(faults, "parts/head.toml");
            // Set before the first drawItems call, since the under, shading and over drawings
            // share this context. The marks go through items and get a fresh one without it.
            c.fringe = fringeShape(canvas);
            std::string out;
            if (_face->under) out += drawItems(canvas, *_face->under, c);
            // The skin covers whatever the under drawing has inside the outline; the shading is
            // then cut to that outline, while the over drawing may cross it.
            out += canvas.path(_face->outline, "skin");
            if (_face->shading) out += canvas.clipped(_face->outline, drawItems(canvas, *_face->shading, c));
            if (_face->over) out += drawItems(canvas, *_face->over, c);
            out += items(_man.marks, _man.where);
            return group(out, head);
        }
        case Layer::Blush: {
            // A copy of the mood's blush, with its positions replaced by the face's. Positions set
            // in a mood have no effect here; its strength and switches do.
            Blush blush = mood.blush;
            blush.nearCheek = _face->nearCheek;
            blush.farCheek = _face->farCheek;
            blush.ear = _face->ear;
            std::string out = drawBlush(canvas, blush);
            if (mood.gloom > 0)
                out += canvas.clipped(_face->outline, canvas.path(_face->outline, "gloom", opacity(mood.gloom)));
            return group(out, head);
        }
        case Layer::Eyes:
            return group(drawEye(canvas, _man.eyes, mood.eyes, _face->nearEye) +
                             drawEye(canvas, _man.eyes, mood.eyes, _face->farEye),
                         head);
        case Layer::Mouth: {
            auto mouth = _atelier.mouth(mood.mouth, _man);
            if (!mouth) {
                // A mouth that can't be found is reported and leaves its layer empty, so the
                // remaining layers can still be drawn. For "own" the message gives the man's mouth
                // name, which is the one to look up.
                faults.add(fmt::format("{}: no mouth '{}'", _man.where, mood.mouth == "own" ? _man.mouth : mood.mouth));
                return {};
            }
            return group(drawMouth(canvas, *mouth), head);
        }
        case Layer::Brows: return group(drawBrows(canvas, _man.brow, mood.brows), head);
        case Layer::HairFront: return group(hairFront(canvas), head);
        // The same brows once more, at 0.55 opacity above the front hair, so they show faintly
        // through a fringe that hides the first drawing.
        case Layer::BrowsOverHair:
            return group(group(drawBrows(canvas, _man.brow, mood.brows), "opacity=\"0.55\""), head);
        case Layer::Accessory: {
            std::string out = items(_man.accessory, _man.where);
            // A hatless costume drops the headwear but keeps the accessories.
            if (!_costume.hatless) out += items(_man.headwear, _man.where);
            return group(out, head);
        }
        case Layer::Over: return group(items(_costume.over, _costume.where), head);
    }
    return {};
}

Palette Figure::palette() const {
    // The base, then the man, then the costume: a shared costume's colours are made from the man's.
    Palette all = _atelier.basePalette();
    all.merge(_man.palette);
    all.merge(_costume.palette);
    return all;
}

std::string Figure::drawRange(Canvas& canvas, Layer from, Layer to, const Mood& mood, Faults& faults) const {
    std::string out;
    // Both ends are included, and the loop relies on the enum's values being consecutive in paint
    // order. Eyes to Brows draws 6, 7 and 8; a range given backwards yields an empty string.
    for (int l = static_cast<int>(from); l <= static_cast<int>(to); ++l)
        out += draw(canvas, static_cast<Layer>(l), mood, faults);
    return out;
}

std::string svgDocument(const Figure& figure, const Canvas& canvas, const std::string& body, double width,
                        double height, const std::string& viewBox, const std::string& extraDefs) {
    const Man& man = figure.man();
    std::string css = figure.palette().style();
    // Connects class names to the gradients defined below. A new gradient fill needs an entry in
    // both places under the same name.
    css +=
        ".hair{fill:url(#g-hair)}.hair-under{fill:url(#g-hair-under)}.iris{fill:url(#g-iris)}"
        ".blush{fill:url(#g-blush)}.lip{fill:url(#g-lip)}.metal{fill:url(#g-metal)}.cape{fill:url(#g-cape)}"
        ".falloff{fill:url(#g-falloff)}.gloom{fill:url(#g-gloom)}\n";
    std::string defs;
    defs += gradient("hair", userSpace(man.hairGradient[0], man.hairGradient[1]),
                     {{0, "hair-mid"}, {0.27, "hair-base"}, {0.5, "hair-mid"}, {1, "hair-tip"}});
    defs += gradient("hair-under", userSpace(man.backGradient[0], man.backGradient[1]),
                     {{0, "hair-deep"}, {0.22, "hair-deep"}, {0.5, "hair-shade"}, {1, "hair-tip"}});
    // Without user space units the run is measured on the box of the shape it fills, so an iris
    // goes from dark at the top to light at the bottom wherever it sits.
    defs += gradient("iris", "x2=\"0\" y2=\"1\"", {{0.12, "iris-dark"}, {0.55, "iris-mid"}, {1, "iris-light"}});
    // Fades to zero opacity at the rim, which keeps the cheek ellipses from showing an edge.
    defs += gradient("blush", "", {{0, "rose", 0.7}, {1, "rose", 0}}, true);
    defs += gradient("lip", "", {{0, "rose", 0.6}, {1, "rose", 0}}, true);
    defs += gradient("metal", "x2=\"1\" y2=\"1\"",
                     {{0, "gold-light"}, {0.4, "gold"}, {0.6, "gold-light"}, {1, "gold-dark"}});
    defs += gradient("cape", userSpace({0, 700}, {0, 1500}), {{0, "cape-top"}, {1, "cape-bottom"}});
    // Stays faint over the first third, reaching just 0.04 at 35 percent, then grows to 0.3 at the
    // far end of the slanted run.
    defs += gradient("falloff", userSpace({380, 760}, {640, 1560}),
                     {{0, "falloff-tone", 0}, {0.35, "falloff-tone", 0.04}, {1, "falloff-tone", 0.3}});
    defs += gradient("gloom", userSpace({0, 240}, {0, 420}),
                     {{0, "skin-line", 0.8}, {0.55, "skin-shade", 0.5}, {1, "skin-shade", 0}});
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"{}\" "
        "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n<style>\n{}</style>\n<defs>\n{}{}{}</defs>\n{}</svg>\n",
        num(width), num(height), viewBox, css, defs, extraDefs, canvas.definitions(), body);
}

}  // namespace portraits
