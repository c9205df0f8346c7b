/*
 * Lists every picture to be drawn for each man and how the pictures are layered into named
 * sprites. Building it draws nothing: each part holds a function that makes its SVG when called,
 * from a Figure, a Canvas and a mood looked up at that moment. Entries hold name patterns, which
 * are expanded into one sprite per mood for lookup and also written out unexpanded as the text of
 * a layers file. Drawing and layering share the same face position and corner offsets, so changing
 * one side alone shifts the pictures against each other. The sources for a part must be set before
 * it is added.
 */
#include "portraits/Catalogue.h"

#include <fmt/format.h>

#include <cmath>

#include "portraits/Figure.h"

namespace portraits {

namespace {

constexpr Size kStanding{1400, 2560};
constexpr Size kFaceBox{600, 600};    // the face centre in the middle
constexpr Size kHeadBox{1000, 1400};  // the face centre at (500, 420): room for hats above and long hair below
constexpr Point kHeadCentre{500, 420};
constexpr Size kMouthPatch{220, 150};
constexpr Size kBlinkPatch{360, 190};
// Where a standing picture fades out, below the face centre.
constexpr double kSolidTo = 1540, kGoneAt = 1680;

// The mood's piece of a sprite name: "normal" gives nothing and "happy" gives "happy_", so a name
// reads prefix, mood, id, or just prefix and id.
std::string faceKey(const std::string& mood) {
    return mood == "normal" ? std::string() : mood + "_";
}

// The folder pads the id to two digits, so man 3 is in parts/drawn/03, while sprite names use the
// bare 3.
std::string manFolder(int id) {
    return fmt::format("parts/drawn/{:02}", id);
}

std::string viewBox(Size s) {
    return fmt::format("0 0 {} {}", num(s.width), num(s.height));
}

// A soft-edged window: opaque over most of each ellipse, fading at its rim.
std::string softMask(const std::string& id, const std::vector<std::pair<Point, Point>>& ellipses) {
    std::string out = fmt::format(
        "<radialGradient id=\"g-{0}\"><stop offset=\"0\" class=\"shine\"/><stop offset=\"0.72\" class=\"shine\"/>"
        "<stop offset=\"1\" class=\"shine\" stop-opacity=\"0\"/></radialGradient>\n<mask id=\"{0}\">",
        id);
    // All the ellipses share one gradient, which by SVG's default is fitted to each shape's own
    // box, so each fades at its own rim whatever its radii.
    for (const auto& [centre, radii] : ellipses)
        out += fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" fill=\"url(#g-{})\"/>", num(centre.x),
                           num(centre.y), num(radii.x), num(radii.y), id);
    return out + "</mask>\n";
}

std::string masked(const std::string& content, const std::string& mask) {
    return group(content, fmt::format("mask=\"url(#{})\"", mask));
}

// Only open eyes are shut; a mood that draws its eyes in some other way keeps them, so its blink
// picture shows no change in the eyes.
Mood shutEyes(Mood mood) {
    if (mood.eyes.kind == EyeMood::Kind::Open) mood.eyes.kind = EyeMood::Kind::Shut;
    return mood;
}

}  // namespace

// Men without a normal costume are passed over, because addMan, addIcons and addSmall all
// dereference it. The drawing functions made here keep pointers to the atelier's men and costumes,
// so those must outlive any use of the parts.
Catalogue::Catalogue(const Atelier& atelier) : _atelier(atelier) {
    for (int id = 0; id < kMen; ++id)
        if (const Man* man = atelier.man(id); man && man->normal) addMan(*man);
}

// Gives null for an unknown name; otherwise the pointer leads into _parts itself and is not a
// copy.
const Part* Catalogue::part(const std::string& name) const {
    auto found = _partIndex.find(name);
    return found == _partIndex.end() ? nullptr : &_parts[found->second];
}

const Sprite* Catalogue::sprite(const std::string& name) const {
    auto found = _spriteIndex.find(name);
    return found == _spriteIndex.end() ? nullptr : &_sprites[found->second];
}

void Catalogue::addPart(Part part) {
    // The first part of a name wins and later ones are dropped. Two hatless costumes of one man
    // both ask for accessory-bare.svg, and the second shares the picture made for the first.
    if (_partIndex.count(part.name)) return;
    // Every part reads the shared parts; a man's parts read his file, a costume's its file too.
    part.sources = {"parts/palette.toml", "parts/head.toml",     "parts/eyes.toml",
                    "parts/brows.toml",   "parts/mouths.toml",   "parts/moods.toml",
                    "parts/body.toml",    "parts/garments.toml", "parts/placement.toml"};
    // Callers leave the extra files here before they add parts, and the list stays in force until
    // it is set again.
    for (const std::string& extra : _sourcesOfNext) part.sources.push_back(extra);
    // Stored before the push, when the size is still the index the part will get, and before the
    // move empties its name.
    _partIndex[part.name] = _parts.size();
    _parts.push_back(std::move(part));
}

void Catalogue::addMan(const Man& man) {
    const Atelier& atelier = _atelier;
    _sourcesOfNext = {man.where};
    const Man* m = &man;
    std::string folder = manFolder(man.id);
    // Needs a normal costume to be present; the constructor has checked it.
    const Costume* normal = &*man.normal;

    // Layers that do not change with the costume are drawn in the normal one: the head, face and hair follow the
    // man, not his clothes.
    auto inBox = [&atelier, m, normal](Size box, Point face, Layer from, Layer to, std::string mood,
                                       bool shut = false) {
        // This runs long after addMan has returned, so the box, position, layers and mood are
        // copied in, and the atelier, man and costume are reached through objects that live
        // outside this call.
        return [&atelier, m, normal, box, face, from, to, mood, shut](Faults& faults) {
            Figure figure(atelier, *m, *normal);
            Canvas canvas;
            Mood look = atelier.mood(mood, *m, faults);
            if (shut) look = shutEyes(look);
            // The drawing is finished before svgDocument is called, since that takes the same
            // canvas the layers were drawn with.
            std::string body =
                group(figure.drawRange(canvas, from, to, look, faults), figure.placement(face).attribute());
            return svgDocument(figure, canvas, body, box.width, box.height, viewBox(box));
        };
    };

    Point faceMiddle{kFaceBox.width / 2, kFaceBox.height / 2};
    addPart(
        {folder + "/hair.svg", kHeadBox, inBox(kHeadBox, kHeadCentre, Layer::HairFront, Layer::HairFront, "normal")});
    addPart({folder + "/accessory.svg", kHeadBox,
             inBox(kHeadBox, kHeadCentre, Layer::Accessory, Layer::Accessory, "normal")});
    // Brows come in two parts for each mood: one drawn with the face, below the hair, and one laid
    // over the hair so that they show through it.
    for (const std::string& mood : atelier.moodNames()) {
        addPart({fmt::format("{}/face-{}.svg", folder, mood), kFaceBox,
                 inBox(kFaceBox, faceMiddle, Layer::Blush, Layer::Brows, mood)});
        addPart({fmt::format("{}/brows-{}.svg", folder, mood), kFaceBox,
                 inBox(kFaceBox, faceMiddle, Layer::BrowsOverHair, Layer::BrowsOverHair, mood)});
    }

    // The patches cover the mouth and the eyes with everything that lies over them, so that laid over any face of
    // the man they change only the mouth or the eyes.
    Figure reference(atelier, man, *normal);
    // Placing the face at the origin gives the mouth and eyes as offsets from the face centre. The
    // corners worked out from them can then serve for any costume, wherever its face sits.
    Affine atFace = reference.placement({0, 0});
    Point mouth = atFace.apply(reference.mouthCentre());
    // Whole units, so that a patch lands on the picture's own pixels.
    Point mouthCorner{std::round(mouth.x - kMouthPatch.width / 2), std::round(mouth.y - kMouthPatch.height / 2)};
    Point nearEye = atFace.apply(reference.eyeCentre(false)), farEye = atFace.apply(reference.eyeCentre(true));
    Point eyes = lerp(nearEye, farEye, 0.5);
    // The extra 10 lifts the box, so the eyes lie at about 105 of its 190 units and more room is
    // left above them than below.
    Point eyesCorner{std::round(eyes.x - kBlinkPatch.width / 2), std::round(eyes.y - kBlinkPatch.height / 2 - 10)};
    for (const std::string& mood : atelier.moodNames()) {
        addPart({fmt::format("{}/mouth-{}.svg", folder, mood), kMouthPatch,
                 [&atelier, m, normal, mood, mouthCorner](Faults& faults) {
                     Figure figure(atelier, *m, *normal);
                     Canvas canvas;
                     Mood look = atelier.mood(mood, *m, faults);
                     // Only the mouth layer is drawn with this copy; everything else keeps the
                     // mood's own look, so the patch matches the face it is laid on.
                     Mood talking = look;
                     talking.mouth = look.talk;
                     // Minus the corner puts the patch's top left at the origin. With a mouth at
                     // (3.4, 96.2) the corner is (-107, 21), so the face centre goes to (107,
                     // -21), just above the patch.
                     Point face{-mouthCorner.x, -mouthCorner.y};
                     // Joined from bottom to top: skin, blush, the talking mouth, then front hair
                     // up to the accessory, so hair that falls over the mouth still covers it.
                     std::string content = figure.draw(canvas, Layer::Head, look, faults) +
                                           figure.draw(canvas, Layer::Blush, look, faults) +
                                           figure.draw(canvas, Layer::Mouth, talking, faults) +
                                           figure.drawRange(canvas, Layer::HairFront, Layer::Accessory, look, faults);
                     Point middle{kMouthPatch.width / 2, kMouthPatch.height / 2};
                     // The centre (110, 75) also serves as the radii, so the ellipse just touches
                     // all four edges and the patch has no hard border.
                     std::string mask = softMask("patch", {{middle, {middle.x, middle.y}}});
                     return svgDocument(figure, canvas,
                                        masked(group(content, figure.placement(face).attribute()), "patch"),
                                        kMouthPatch.width, kMouthPatch.height, viewBox(kMouthPatch), mask);
                 }});
        addPart(
            {fmt::format("{}/blink-{}.svg", folder, mood), kBlinkPatch,
             [&atelier, m, normal, mood, eyesCorner, nearEye, farEye](Faults& faults) {
                 Figure figure(atelier, *m, *normal);
                 Canvas canvas;
                 Mood look = atelier.mood(mood, *m, faults);
                 Point face{-eyesCorner.x, -eyesCorner.y};
                 // Only the eyes are drawn shut. The brows and everything above them keep the
                 // mood's look, and the mouth is left out because the mask shows only the area
                 // around the eyes.
                 std::string content = figure.draw(canvas, Layer::Head, look, faults) +
                                       figure.draw(canvas, Layer::Blush, look, faults) +
                                       figure.draw(canvas, Layer::Eyes, shutEyes(look), faults) +
                                       figure.drawRange(canvas, Layer::Brows, Layer::Accessory, look, faults);
                 Point radii{78, 52};
                 // Subtracting the corner turns offsets from the face centre into positions in the
                 // patch, giving one window for each eye.
                 std::string mask = softMask("patch", {{nearEye - eyesCorner, radii}, {farEye - eyesCorner, radii}});
                 return svgDocument(figure, canvas, masked(group(content, figure.placement(face).attribute()), "patch"),
                                    kBlinkPatch.width, kBlinkPatch.height, viewBox(kBlinkPatch), mask);
             }});
    }

    for (const std::string& costumeName : atelier.costumeNames()) {
        const Costume* costume = atelier.costume(costumeName, man.id);
        // A costume that this man does not have gives null and adds no parts or sprites.
        if (!costume) continue;
        Point face = atelier.faceInSprite(costumeName, man.id);
        // Set afresh for each costume, or the files of earlier ones would be listed as sources
        // too. The costume's file is added only when it differs from the man's, so none appears
        // twice.
        _sourcesOfNext = {man.where};
        if (costume->where != man.where) _sourcesOfNext.push_back(costume->where);
        std::string body = fmt::format("{}/body-{}.svg", folder, costumeName);
        addPart(
            {body, kStanding, [&atelier, m, costume, face](Faults& faults) {
                 Figure figure(atelier, *m, *costume);
                 Canvas canvas;
                 Mood look = atelier.mood("normal", *m, faults);
                 // Stops at the bare head: the features, front hair and accessory are parts of
                 // their own, so one body serves every mood.
                 std::string content = group(figure.drawRange(canvas, Layer::CostumeBack, Layer::Head, look, faults),
                                             figure.placement(face).attribute());
                 // Measured in picture units from the face: with the face at y = 400, the figure
                 // is solid down to 1940 and gone at 2080. The mask spans the whole canvas, as the
                 // default mask area would follow the figure's bounds.
                 std::string fade = fmt::format(
                     "<linearGradient id=\"g-fade\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"{0}\" x2=\"0\" "
                     "y2=\"{1}\"><stop offset=\"0\" class=\"shine\"/><stop offset=\"1\" class=\"shine\" "
                     "stop-opacity=\"0\"/></linearGradient>\n<mask id=\"fade\" maskUnits=\"userSpaceOnUse\" x=\"0\" "
                     "y=\"0\" width=\"{2}\" height=\"{3}\"><rect width=\"{2}\" height=\"{3}\" "
                     "fill=\"url(#g-fade)\"/></mask>\n",
                     num(face.y + kSolidTo), num(face.y + kGoneAt), num(kStanding.width), num(kStanding.height));
                 return svgDocument(figure, canvas, masked(content, "fade"), kStanding.width, kStanding.height,
                                    viewBox(kStanding), fade);
             }});
        // Stays empty when the costume has nothing over the head, which is how the entry below
        // knows to leave the layer out.
        std::string over;
        if (costume->over) {
            over = fmt::format("{}/over-{}.svg", folder, costumeName);
            addPart({over, kHeadBox, [&atelier, m, costume](Faults& faults) {
                         Figure figure(atelier, *m, *costume);
                         Canvas canvas;
                         Mood look = atelier.mood("normal", *m, faults);
                         std::string content = group(figure.draw(canvas, Layer::Over, look, faults),
                                                     figure.placement(kHeadCentre).attribute());
                         return svgDocument(figure, canvas, content, kHeadBox.width, kHeadBox.height,
                                            viewBox(kHeadBox));
                     }});
        }
        std::string accessory = folder + "/accessory.svg";
        // A costume worn without a hat needs its own accessory picture, drawn in that costume. A
        // man with no headwear looks the same either way and keeps the shared one.
        if (costume->hatless && man.headwear) {
            accessory = folder + "/accessory-bare.svg";
            addPart({accessory, kHeadBox, [&atelier, m, costume](Faults& faults) {
                         Figure figure(atelier, *m, *costume);
                         Canvas canvas;
                         Mood look = atelier.mood("normal", *m, faults);
                         std::string content = group(figure.draw(canvas, Layer::Accessory, look, faults),
                                                     figure.placement(kHeadCentre).attribute());
                         return svgDocument(figure, canvas, content, kHeadBox.width, kHeadBox.height,
                                            viewBox(kHeadBox));
                     }});
        }

        // Top left corners that bring each box's face centre onto the body's. With the face at
        // (700, 400), the face box goes to (400, 100) and the head box to (200, -20), so a corner
        // may be negative.
        Point faceBoxAt{face.x - kFaceBox.width / 2, face.y - kFaceBox.height / 2};
        Point headBoxAt{face.x - kHeadCentre.x, face.y - kHeadCentre.y};
        // The doubled braces come out of fmt as single ones, leaving {face.name} in the pattern
        // for addEntry to fill; the layer names are plain strings and need no doubling. The layers
        // are listed from bottom to top.
        Entry picture{fmt::format("{}{{face.name}}{}", costume->prefix, man.id),
                      {{body, {0, 0}, kStanding},
                       {folder + "/face-{face.file}.svg", faceBoxAt, kFaceBox},
                       {folder + "/hair.svg", headBoxAt, kHeadBox},
                       {folder + "/brows-{face.file}.svg", faceBoxAt, kFaceBox},
                       {accessory, headBoxAt, kHeadBox}}};
        // Added last, so it lies over the hair and the accessory.
        if (!over.empty()) picture.layers.push_back({over, headBoxAt, kHeadBox});
        // The offset is the one used to draw the patch, now added to the face's place. With the
        // corner (-107, 21) and the face at (700, 400), the patch is laid at (593, 421).
        Entry talking{fmt::format("{}{{face.name}}{}_mouth", costume->prefix, man.id),
                      {{folder + "/mouth-{face.file}.svg", face + mouthCorner, kMouthPatch}}};
        Entry blinking{fmt::format("{}{{face.name}}{}_blink", costume->prefix, man.id),
                       {{folder + "/blink-{face.file}.svg", face + eyesCorner, kBlinkPatch}}};
        for (const Entry& entry : {picture, talking, blinking}) addEntry(entry);
    }
    addIcons(man);
    addSmall(man);
}

namespace {

// The small pictures of a man: each a crop of his whole figure in the normal dress, framed.
struct Icon {
    const char* prefix;  // of the sprite's name, before the id
    const char* file;
    Size size;
    Point face;  // where his face centre goes
    double scale;
    const char* mood;
    enum class Frame { Tile, Ring, Bare } frame;
    // Read only for the Bare frame; entries that leave it out get 0.
    double fade = 0;  // the lowest this many units fade out
};

// A row is enough to add an icon: addIcons makes a part and a sprite from each. The face position
// is in the icon's own units, so it must be adjusted when the size changes.
constexpr Icon kIcons[] = {
    {"CharacterSelectIcon_", "icon-select", {240, 240}, {120, 134}, 0.5, "normal", Icon::Frame::Tile},
    {"prof_char_icon_", "icon-profile", {240, 240}, {120, 132}, 0.46, "normal", Icon::Frame::Ring},
    {"change_icon_", "icon-change", {160, 160}, {80, 88}, 0.3, "happy", Icon::Frame::Ring},
    {"game_main_", "bust", {720, 760}, {360, 290}, 0.72, "normal", Icon::Frame::Bare, 60},
    {"game_main_reverse_", "bust-reverse", {720, 760}, {360, 290}, 0.72, "reverse", Icon::Frame::Bare, 60},
    {"game_sub_", "table", {220, 220}, {110, 120}, 0.42, "normal", Icon::Frame::Ring},
    {"game_sub_reverse_", "table-reverse", {220, 220}, {110, 120}, 0.42, "reverse", Icon::Frame::Ring},
};

// Draws the whole dressed figure at the icon's scale, cuts it to the frame and draws the frame
// over the cut. Only the frame differs between the three cases; the mood and the placement come
// from the icon.
std::string iconDocument(const Atelier& atelier, const Man& man, const Costume& costume, const Icon& icon,
                         Faults& faults) {
    Figure figure(atelier, man, costume);
    Canvas canvas;
    Mood mood = atelier.mood(icon.mood, man, faults);
    std::string content = group(figure.drawRange(canvas, Layer::CostumeBack, Layer::Over, mood, faults),
                                figure.placement(icon.face, icon.scale).attribute());
    double w = icon.size.width, h = icon.size.height;
    // The background gradient is centred on the face with a radius of 0.7 of the width, so 168 for
    // an icon 240 wide. It is defined for every frame, though the bare one paints no background.
    std::string defs, body;
    // His colour behind him, darkened so that pale hair still stands out, lighter round the face.
    defs += fmt::format(
        "<radialGradient id=\"g-tile\" gradientUnits=\"userSpaceOnUse\" cx=\"{}\" cy=\"{}\" r=\"{}\">"
        "<stop offset=\"0\" class=\"tile-light\"/><stop offset=\"1\" class=\"tile-dark\"/></radialGradient>\n",
        num(icon.face.x), num(icon.face.y), num(w * 0.7));
    switch (icon.frame) {
        case Icon::Frame::Tile: {
            // The same path clips the figure and is then stroked, so the gold covers the cut edge.
            // The dark stroke of 4 lies under the gold one of 2.2 and shows as a rim of 0.9 on
            // both sides.
            std::string inner = fmt::format("M4 4H{0}V{1}H4Z", num(w - 4), num(h - 4));
            body += fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"url(#g-tile)\"/>\n", num(w), num(h));
            body += canvas.clipped(inner, content);
            body += canvas.stroke(inner, "gold-dark", 4) + canvas.stroke(inner, "gold", 2.2);
            body += canvas.stroke(fmt::format("M8 8H{0}V{1}H8Z", num(w - 8), num(h - 8)), "gold-light", 0.8,
                                  "stroke-opacity=\"0.7\"");
            break;
        }
        case Icon::Frame::Ring: {
            // Inset by 5 to leave room for the stroke: at 240 wide the radius is 115, and the 6.4
            // stroke reaches 118.2 of the 120 available.
            double r = w / 2 - 5;
            // Two half circles, because an SVG arc that ends where it starts draws nothing.
            std::string circle = fmt::format("M{0} {1}A{2} {2} 0 1 1 {0} {3}A{2} {2} 0 1 1 {0} {1}Z", num(w / 2),
                                             num(h / 2 - r), num(r), num(h / 2 + r));
            body += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"url(#g-tile)\"/>\n", num(w / 2),
                                num(h / 2), num(r));
            body += canvas.clipped(circle, content);
            body += canvas.stroke(circle, "gold-dark", 6.4) + canvas.stroke(circle, "gold", 4);
            body += canvas.stroke(circle, "gold-light", 1, "transform=\"translate(-0.6 -0.6)\"");
            break;
        }
        case Icon::Frame::Bare: {
            // The figure is solid down to the last icon.fade units and gone at the bottom edge;
            // for the busts that is from 700 to 760.
            defs += fmt::format(
                "<linearGradient id=\"g-icon-fade\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"{0}\" x2=\"0\" "
                "y2=\"{1}\"><stop offset=\"0\" class=\"shine\"/><stop offset=\"1\" class=\"shine\" "
                "stop-opacity=\"0\"/></linearGradient>\n<mask id=\"icon-fade\" maskUnits=\"userSpaceOnUse\" x=\"0\" "
                "y=\"0\" width=\"{2}\" height=\"{1}\"><rect width=\"{2}\" height=\"{1}\" fill=\"url(#g-icon-fade)\"/>"
                "</mask>\n",
                num(h - icon.fade), num(h), num(w));
            body += masked(content, "icon-fade");
            break;
        }
    }
    return svgDocument(figure, canvas, body, w, h, viewBox(icon.size), defs);
}

}  // namespace

void Catalogue::addIcons(const Man& man) {
    const Atelier& atelier = _atelier;
    const Man* m = &man;
    const Costume* normal = &*man.normal;
    _sourcesOfNext = {man.where};
    for (const Icon& icon : kIcons) {
        std::string part = fmt::format("{}/{}.svg", manFolder(man.id), icon.file);
        // The icon is captured by reference, which holds only because kIcons is a namespace
        // constant that outlives the loop; a copied or local table would leave the function with a
        // dangling reference.
        addPart({part, icon.size, [&atelier, m, normal, &icon](Faults& faults) {
                     return iconDocument(atelier, *m, *normal, icon, faults);
                 }});
        // A single sprite and not one per face: the icon's mood is already drawn into the part,
        // and the name has no placeholder to fill.
        Entry entry{fmt::format("{}{}", icon.prefix, man.id), {{part, {0, 0}, icon.size}}, false, icon.size};
        addEntry(entry);
    }
}

namespace {

constexpr Size kSmall{480, 640};
constexpr Size kRing{200, 200};
// Where the face centre goes in the small frame. The ring icon in addSmall repeats these numbers
// in its transform, so change both together.
constexpr Point kSmallFace{240, 226};
constexpr double kSmallHead = 0.64;
// The small figures are made for these moods only, not for everything in moodNames.
constexpr const char* kSmallMoods[] = {"normal", "happy", "surprise", "shy", "sad", "pokerface"};

// The small figure's colours and what it carries come from the man's [small] table, drawn in its own frame.
std::string smallBody(const Atelier& atelier, const Man& man, Canvas& canvas, Faults& faults) {
    // By default the figure's clothes take the colours of the man's own coat, shirt and trousers.
    // His colours table can replace an entry or add one, and a value there that is not a string
    // becomes an empty name.
    Canvas::Renames colours{{"sd-top", "coat"},        {"sd-top-shade", "coat-shade"},        {"sd-inner", "shirt"},
                            {"sd-bottom", "trousers"}, {"sd-bottom-shade", "trousers-shade"}, {"sd-shoe", "ink"}};
    std::string items, back;
    if (man.small) {
        if (const toml::table* given = (*man.small)["colours"].as_table())
            for (auto [from, to] : *given) colours[std::string(from.str())] = to.value<std::string>().value_or("");
    }
    DrawContext context{atelier.library(), faults, man.where, {}};
    // Paired with popRenames below: the head is drawn on the same canvas afterwards and must not
    // pick up these colours.
    canvas.pushRenames(colours);
    std::string out;
    // The order is the stacking: what he carries behind him, then the body that all the men share,
    // then the items in front. A missing table or list is simply skipped.
    if (man.small)
        if (const toml::array* list = (*man.small)["back"].as_array()) out += drawItems(canvas, *list, context);
    if (const toml::array* body = atelier.drawing("small-body")) out += drawItems(canvas, *body, context);
    if (man.small)
        if (const toml::array* list = (*man.small)["items"].as_array()) out += drawItems(canvas, *list, context);
    canvas.popRenames();
    return out;
}

// The small figure, or a part of it: its body and head, its face, or what lies over the face.
enum class SmallPart { Body, Face, Hair, Brows, Accessory, Whole };

std::string smallFigure(const Atelier& atelier, const Man& man, const Costume& normal, SmallPart part,
                        const std::string& mood, Canvas& canvas, Faults& faults) {
    Figure figure(atelier, man, normal, Figure::Proportions::Small);
    Mood look = atelier.mood(mood, man, faults);
    std::string head = figure.placement(kSmallFace, kSmallHead).attribute();
    // Every layer gets the same placement, so the separate parts fit together when they are laid
    // over one another at (0, 0).
    auto layers = [&](Layer from, Layer to) { return group(figure.drawRange(canvas, from, to, look, faults), head); };
    switch (part) {
        case SmallPart::Body:
            // The back hair goes under the body and the head over it, which is why the head layers
            // are split around smallBody.
            return layers(Layer::HairBack, Layer::HairBack) + smallBody(atelier, man, canvas, faults) +
                   layers(Layer::Head, Layer::Head);
        case SmallPart::Face: return layers(Layer::Blush, Layer::Brows);
        case SmallPart::Hair: return layers(Layer::HairFront, Layer::HairFront);
        case SmallPart::Brows: return layers(Layer::BrowsOverHair, Layer::BrowsOverHair);
        case SmallPart::Accessory: return layers(Layer::Accessory, Layer::Accessory);
        case SmallPart::Whole:
            return layers(Layer::HairBack, Layer::HairBack) + smallBody(atelier, man, canvas, faults) +
                   layers(Layer::Head, Layer::Accessory);
    }
    // Reached only by a value outside the enum; every named part returns from the switch.
    return {};
}

}  // namespace

void Catalogue::addSmall(const Man& man) {
    const Atelier& atelier = _atelier;
    const Man* m = &man;
    const Costume* normal = &*man.normal;
    _sourcesOfNext = {man.where};
    std::string folder = manFolder(man.id);
    // Makes the drawing function for one piece of the small figure. The mood is taken and captured
    // by value, since the function runs after the caller's string has gone.
    auto part = [&atelier, m, normal](SmallPart which, std::string mood) {
        return [&atelier, m, normal, which, mood](Faults& faults) {
            // Passed to svgDocument only; smallFigure builds its own Figure from the same man,
            // costume and proportions.
            Figure figure(atelier, *m, *normal, Figure::Proportions::Small);
            Canvas canvas;
            std::string body = smallFigure(atelier, *m, *normal, which, mood, canvas, faults);
            return svgDocument(figure, canvas, body, kSmall.width, kSmall.height, viewBox(kSmall));
        };
    };
    addPart({folder + "/small-body.svg", kSmall, part(SmallPart::Body, "normal")});
    addPart({folder + "/small-hair.svg", kSmall, part(SmallPart::Hair, "normal")});
    addPart({folder + "/small-accessory.svg", kSmall, part(SmallPart::Accessory, "normal")});
    // The body, hair and accessory above are drawn once, in the normal mood, and shared by all the
    // sprites made here; only the face and brows differ.
    for (const char* mood : kSmallMoods) {
        addPart({fmt::format("{}/small-face-{}.svg", folder, mood), kSmall, part(SmallPart::Face, mood)});
        addPart({fmt::format("{}/small-brows-{}.svg", folder, mood), kSmall, part(SmallPart::Brows, mood)});
        // The mood is written straight into the names, so man 3 gets SD_Char_3 and
        // SD_Char_happy_3, and the entry needs no expansion over faces.
        Entry entry{fmt::format("SD_Char_{}{}", faceKey(mood), man.id),
                    {{folder + "/small-body.svg", {0, 0}, kSmall},
                     {fmt::format("{}/small-face-{}.svg", folder, mood), {0, 0}, kSmall},
                     {folder + "/small-hair.svg", {0, 0}, kSmall},
                     {fmt::format("{}/small-brows-{}.svg", folder, mood), {0, 0}, kSmall},
                     {folder + "/small-accessory.svg", {0, 0}, kSmall}},
                    false,
                    kSmall};
        // Sends the entry to the small figures' own layers file; layersFile skips entries whose
        // file is not the one asked for.
        entry.file = Entry::File::Small;
        addEntry(entry);
    }

    // His small face in a gold ring.
    std::string ring = folder + "/icon-small.svg";
    addPart(
        {ring, kRing, [&atelier, m, normal](Faults& faults) {
             Figure figure(atelier, *m, *normal, Figure::Proportions::Small);
             Canvas canvas;
             // The transform reads from right to left: the face centre (240, 226) moves to the
             // origin, shrinks to 0.6 and lands at (100, 118), a little below the ring's centre to
             // leave room for the hair.
             std::string content = group(smallFigure(atelier, *m, *normal, SmallPart::Whole, "normal", canvas, faults),
                                         "transform=\"translate(100 118) scale(0.6) translate(-240 -226)\"");
             double r = kRing.width / 2 - 5;
             std::string circle = fmt::format("M100 {0}A{1} {1} 0 1 1 100 {2}A{1} {1} 0 1 1 100 {0}Z", num(100 - r),
                                              num(r), num(100 + r));
             std::string defs =
                 "<radialGradient id=\"g-tile\" gradientUnits=\"userSpaceOnUse\" cx=\"100\" cy=\"110\" r=\"140\">"
                 "<stop offset=\"0\" class=\"tile-light\"/><stop offset=\"1\" class=\"tile-dark\"/></radialGradient>\n";
             std::string body =
                 fmt::format("<circle cx=\"100\" cy=\"100\" r=\"{}\" fill=\"url(#g-tile)\"/>\n", num(r)) +
                 canvas.clipped(circle, content) + canvas.stroke(circle, "gold-dark", 6.4) +
                 canvas.stroke(circle, "gold", 4) +
                 canvas.stroke(circle, "gold-light", 1, "transform=\"translate(-0.6 -0.6)\"");
             return svgDocument(figure, canvas, body, kRing.width, kRing.height, viewBox(kRing), defs);
         }});
    addEntry({fmt::format("iconB_{}", man.id), {{ring, {0, 0}, kRing}}, false, kRing});
}

// Keeps the entry with its placeholders for layersFile, and expands it into finished sprites for
// lookup by name.
void Catalogue::addEntry(const Entry& entry) {
    _entries.push_back(entry);
    // An entry that does not vary by face still passes through the loop once, as "normal", so it
    // gives exactly one sprite.
    std::vector<std::string> moods = entry.eachFace ? _atelier.moodNames() : std::vector<std::string>{"normal"};
    for (const std::string& mood : moods) {
        // Replaces every occurrence of both placeholders. For "happy", {face.name}3 becomes
        // happy_3 and face-{face.file}.svg becomes face-happy.svg. The search starts over after
        // each replacement, so a mood name must not itself contain a placeholder.
        auto fill = [&](std::string text) {
            for (auto [key, value] :
                 {std::pair<std::string, std::string>{"{face.name}", faceKey(mood)}, {"{face.file}", mood}})
                for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
            return text;
        };
        Sprite sprite;
        sprite.name = fill(entry.pattern);
        sprite.size = entry.size;
        for (const Placed& layer : entry.layers) sprite.layers.push_back({fill(layer.part), layer.at, layer.size});
        // Unlike in addPart, a repeated name moves the index to the later sprite, while the
        // earlier one stays in the list.
        _spriteIndex[sprite.name] = _sprites.size();
        _sprites.push_back(std::move(sprite));
    }
}

// Writes the entries of one file as TOML, with the placeholders left in the names and the list of
// faces given beside them, so the reader of the file does the expansion.
std::string Catalogue::layersFile(Entry::File file) const {
    std::string out =
        "# Made by build/portraits layers from parts/: the men, the costumes and placement.toml. Change those, not\n"
        "# this. The parts it lays are drawn into parts/drawn/ by build/portraits draw.\n"
        "# Each entry lays one costume of one man in every face: a body shared by the faces, the face, the front\n"
        "# hair, the brows seen through it and what he wears on his head.\n"
        "size = [1400, 2560]\n";
    // Built once and repeated under each entry that varies by face; the moods normal and happy
    // give name "" with file "normal", and name "happy_" with file "happy".
    std::string faces = "each.face = [";
    bool first = true;
    for (const std::string& mood : _atelier.moodNames()) {
        faces += fmt::format("{}{{ name = \"{}\", file = \"{}\" }}", first ? "" : ", ", faceKey(mood), mood);
        first = false;
    }
    faces += "]\n";
    // Replaces the header built above instead of adding to it, as the small figures have their own
    // default size.
    if (file == Entry::File::Small)
        out =
            "# Made by build/portraits layers from ../parts/: the small figures, in their own bundle.\n"
            "size = [480, 640]\n";
    for (const Entry& entry : _entries) {
        if (entry.file != file) continue;
        out += fmt::format("\n[[sprite]]\nname = \"{}\"\n", entry.pattern);
        // Compared with the standing size for both files, so entries in the small file always
        // state their size, even when it equals that file's default.
        if (entry.size.width != kStanding.width || entry.size.height != kStanding.height)
            out += fmt::format("size = [{}, {}]\n", num(entry.size.width), num(entry.size.height));
        out += "layers = [\n";
        for (const Placed& layer : entry.layers) {
            // A layer that covers its whole sprite is written as a bare part name; anything else
            // needs its corner and size spelled out.
            bool whole = layer.at.x == 0 && layer.at.y == 0 && layer.size.width == entry.size.width &&
                         layer.size.height == entry.size.height;
            // The small figures' file reaches the parts from one folder further down, as the paths
            // in its header show.
            std::string part = file == Entry::File::Small ? "../" + layer.part : layer.part;
            if (whole)
                out += fmt::format("    \"{}\",\n", part);
            else
                out += fmt::format("    {{ part = \"{}\", at = [{}, {}], size = [{}, {}] }},\n", part, num(layer.at.x),
                                   num(layer.at.y), num(layer.size.width), num(layer.size.height));
        }
        out += "]\n";
        if (entry.eachFace) out += faces;
    }
    return out;
}

}  // namespace portraits
