/*
 * Turns a folder of TOML files into the records of Model.h and answers lookups on them.
 * Atelier::read loads the shared parts first, then the costumes, then the men, because a man
 * copies his skin, lid and brow out of the shared maps and then lays his own keys over the copy.
 * Missing or malformed content is mostly noted in Faults and reading goes on with defaults, so a
 * returned Atelier may be incomplete. The records hold raw pointers into the parsed tables, which
 * _documents owns, so those tables have to live as long as the records. The moods stay layered:
 * the shared mood is stored, and a man's changes are applied on each call of mood().
 */
#include "portraits/Model.h"

#include <fmt/format.h>

namespace portraits {

namespace fs = std::filesystem;

namespace {

// The order here becomes the order of moodNames(), whatever the order in moods.toml.
constexpr const char* kMoods[] = {"normal", "happy", "surprise", "affection", "shy", "sad", "pokerface", "reverse"};
// "normal" stands in the list for its name and its face offsets, but has no shared file: each man
// brings his own in his `dress` table.
constexpr const char* kCostumes[] = {"normal", "supreme", "before", "complete", "cloak", "bd", "xmas"};

// Later calls win, since set replaces an entry of the same name. A null table changes nothing, and
// values that are not strings are passed over.
void readPalette(const toml::table* table, Palette& palette) {
    if (!table) return;
    for (auto [name, value] : *table)
        if (auto v = value.value<std::string>()) palette.set(std::string(name.str()), *v);
}

// Keys that are absent, or that give no point, leave the frame as it came, so the caller's
// defaults hold.
void readEyeFrame(const toml::table* table, EyeFrame& frame) {
    if (!table) return;
    if (auto at = point(table->get("at"))) frame.centre = *at;
    if (auto scale = point(table->get("scale"))) frame.scaleX = scale->x, frame.scaleY = scale->y;
}

// Used twice: for a shared lid, and then for a man's own `eyes` table over his copy of that lid.
// Each key therefore has to leave the field alone when it is absent.
void readLid(const toml::table& table, EyeShape& eye) {
    // Asking contains first keeps a lid inherited from the shared table when the man gives no
    // points of his own.
    if (table.contains("upper")) eye.upper = points(table.get("upper"));
    if (table.contains("lower")) eye.lower = points(table.get("lower"));
    if (auto iris = point(table.get("iris"))) eye.irisWidth = iris->x, eye.irisHeight = iris->y;
    eye.irisY = number(table, "iris-y", eye.irisY);
    eye.lash = number(table, "lash", eye.lash);
}

// Works like readLid: first for the shared shape, then for the man's changes on top of it.
void readBrow(const toml::table& table, Brow& brow) {
    if (table.contains("near")) brow.nearBrow = points(table.get("near"));
    if (table.contains("far")) brow.farBrow = points(table.get("far"));
    brow.width = number(table, "width", brow.width);
}

// The fang is not read here, because it belongs to the man; Atelier::mouth adds it to the copy it
// hands out.
void readMouth(const toml::table& table, Mouth& mouth) {
    if (table.contains("line")) mouth.line = points(table.get("line"));
    if (table.contains("open")) mouth.open = pathData(table.get("open"));
    mouth.teeth = flag(table, "teeth", mouth.teeth);
    if (auto c = point(table.get("centre"))) mouth.centre = *c;
}

// Changes a mood by the keys that the table gives, leaving the others.
void readMood(const toml::table& table, Mood& mood) {
    // The present value is passed as the fallback for each key, which lets the same function read
    // a whole shared mood and then a man's partial changes to it.
    if (const toml::table* eyes = table["eyes"].as_table()) {
        std::string kind = text(*eyes, "kind");
        // Any other word, or none, keeps the kind that the mood already has.
        if (kind == "open") mood.eyes.kind = EyeMood::Kind::Open;
        if (kind == "smiling") mood.eyes.kind = EyeMood::Kind::Smiling;
        if (kind == "shut") mood.eyes.kind = EyeMood::Kind::Shut;
        if (auto look = point(eyes->get("look"))) mood.eyes.look = *look;
        mood.eyes.open = number(*eyes, "open", mood.eyes.open);
        mood.eyes.lift = number(*eyes, "lift", mood.eyes.lift);
        mood.eyes.sorrow = number(*eyes, "sorrow", mood.eyes.sorrow);
        mood.eyes.drop = number(*eyes, "drop", mood.eyes.drop);
        mood.eyes.iris = number(*eyes, "iris", mood.eyes.iris);
        mood.eyes.wet = flag(*eyes, "wet", mood.eyes.wet);
    }
    if (const toml::table* brows = table["brows"].as_table()) {
        mood.brows.raise = number(*brows, "raise", mood.brows.raise);
        mood.brows.inner = number(*brows, "inner", mood.brows.inner);
        mood.brows.arch = number(*brows, "arch", mood.brows.arch);
        mood.brows.knit = number(*brows, "knit", mood.brows.knit);
        mood.brows.weight = number(*brows, "weight", mood.brows.weight);
    }
    // These are names and not yet shapes; "own" is only exchanged for the man's mouth in
    // Atelier::mouth.
    mood.mouth = text(table, "mouth", mood.mouth);
    mood.talk = text(table, "talk", mood.talk);
    if (const toml::table* blush = table["blush"].as_table()) {
        mood.blush.strength = number(*blush, "strength", mood.blush.strength);
        mood.blush.hatch = flag(*blush, "hatch", mood.blush.hatch);
        mood.blush.flush = flag(*blush, "flush", mood.blush.flush);
        mood.blush.tear = flag(*blush, "tear", mood.blush.tear);
    }
    mood.gloom = number(table, "gloom", mood.gloom);
}

// Reads one half of the hair. The locks and the mass have keys of their own for front and back,
// while root, seed, light and root-shadow come from the same keys for both halves; Atelier::read
// then adjusts the light and the seed of the back.
HairData readHair(const toml::table* table, std::string_view locksKey, std::string_view massKey, Faults& faults,
                  const std::string& where) {
    HairData hair;
    if (!table) return hair;
    hair.mass = pathData(table->get(massKey));
    hair.root = number(*table, "root", hair.root);
    hair.seed = static_cast<unsigned>(number(*table, "seed", hair.seed));
    // The key's presence decides whether there is a light at all: without it the optional stays
    // empty and does not become 208.
    if (table->contains("light")) hair.light = number(*table, "light", 208);
    hair.rootShadow = flag(*table, "root-shadow", true);
    if (const toml::array* locks = (*table)[locksKey].as_array()) {
        for (const toml::node& node : *locks) {
            const toml::table* lock = node.as_table();
            // An entry that is not a table yields no curve either, so both mistakes end in the one
            // fault below.
            auto c = lock ? curve(lock->get("points")) : std::nullopt;
            if (!c) {
                faults.add(fmt::format("{}:{}: a lock is {{ points = [[x, y], …], width = … }}", where,
                                       node.source().begin.line));
                // Only the faulty lock is dropped; the others keep their order.
                continue;
            }
            hair.locks.push_back({*c, number(*lock, "width", 30), number(*lock, "peak", 0.48)});
        }
    }
    return hair;
}

// The three drawing lists are pointers into the given table, so it must belong to a document that
// outlives the costume.
Costume readCostume(const toml::table& table, const std::string& name, const std::string& where) {
    Costume costume;
    costume.name = name;
    // The default prefix follows the name: "normal" gives "Character_", "supreme" gives
    // "Character_supreme_".
    costume.prefix = text(table, "prefix", "Character_" + (name == "normal" ? std::string() : name + "_"));
    readPalette(table["palette"].as_table(), costume.palette);
    costume.back = table["back"].as_array();
    costume.front = table["front"].as_array();
    costume.over = table["over"].as_array();
    costume.hatless = flag(table, "hatless");
    costume.where = where;
    return costume;
}

}  // namespace

// Parses one file and keeps it in _documents. The returned pointer stays good while further files
// load, because a std::list doesn't move its elements; a vector could, and would leave the records
// dangling. Null means that a fault has been added, so callers just skip that part.
const toml::table* Atelier::load(const fs::path& file, Faults& faults) {
    // Faults show the path relative to _folder, which therefore has to be set before the first
    // load.
    std::string shown = fs::relative(file, _folder).generic_string();
    try {
        // The file is parsed before the list grows, so a parse error leaves no half-made entry
        // behind.
        _documents.emplace_back(shown, toml::parse_file(file.string()));
        return &_documents.back().second;
    } catch (const toml::parse_error& error) {
        faults.add(fmt::format("{}:{}:{}: {}", shown, error.source().begin.line, error.source().begin.column,
                               error.description()));
        return nullptr;
    }
}

std::optional<Atelier> Atelier::read(const fs::path& folder, Faults& faults) {
    Atelier atelier;
    atelier._folder = folder;
    // The one case in which no Atelier is returned; later troubles only add faults.
    if (!fs::is_directory(folder)) {
        faults.add(fmt::format("{}: no such folder", folder.string()));
        return std::nullopt;
    }
    auto loadPart = [&](const std::string& name) { return atelier.load(folder / name, faults); };

    if (const toml::table* palette = loadPart("parts/palette.toml")) {
        readPalette((*palette)["base"].as_table(), atelier._base);
        if (const toml::table* skins = (*palette)["skin"].as_table())
            for (auto [name, value] : *skins) readPalette(value.as_table(), atelier._skins[std::string(name.str())]);
    }
    if (const toml::table* heads = loadPart("parts/head.toml")) {
        for (auto [name, value] : *heads) {
            const toml::table* t = value.as_table();
            if (!t) continue;
            // Starts from the defaults in FaceShape, so a head needs to state only what differs
            // from them.
            FaceShape face;
            face.outline = text(*t, "outline");
            readEyeFrame((*t)["near-eye"].as_table(), face.nearEye);
            readEyeFrame((*t)["far-eye"].as_table(), face.farEye);
            face.farEye.far = true;
            face.nearCheek = point(t->get("near-cheek")).value_or(face.nearCheek);
            face.farCheek = point(t->get("far-cheek")).value_or(face.farCheek);
            face.ear = point(t->get("ear")).value_or(face.ear);
            face.mouth = point(t->get("mouth")).value_or(face.mouth);
            // Pointers into head.toml's table; null where the key is absent.
            face.under = (*t)["under"].as_array();
            face.shading = (*t)["shading"].as_array();
            face.over = (*t)["over"].as_array();
            atelier._faces[std::string(name.str())] = face;
        }
    }
    if (const toml::table* eyes = loadPart("parts/eyes.toml"))
        for (auto [name, value] : *eyes)
            if (const toml::table* t = value.as_table()) readLid(*t, atelier._lids[std::string(name.str())]);
    if (const toml::table* brows = loadPart("parts/brows.toml"))
        for (auto [name, value] : *brows)
            if (const toml::table* t = value.as_table()) readBrow(*t, atelier._brows[std::string(name.str())]);
    if (const toml::table* mouths = loadPart("parts/mouths.toml"))
        for (auto [name, value] : *mouths)
            if (const toml::table* t = value.as_table()) readMouth(*t, atelier._mouths[std::string(name.str())]);
    if (const toml::table* moods = loadPart("parts/moods.toml")) {
        // Walks the fixed list and not the file, so that the order is settled and a missing mood
        // is noticed. It then also stays out of _moodOrder.
        for (const char* name : kMoods) {
            const toml::table* t = (*moods)[name].as_table();
            if (!t) {
                faults.add(fmt::format("parts/moods.toml: the face '{}' is missing", name));
                continue;
            }
            readMood(*t, atelier._moods[name]);
            atelier._moodOrder.push_back(name);
        }
    }
    // Both files feed one library, so drawing() needs only the name and not the file it came from.
    for (const char* file : {"parts/body.toml", "parts/garments.toml"})
        if (const toml::table* drawings = loadPart(file))
            for (auto [name, value] : *drawings)
                if (const toml::array* items = value.as_array()) atelier._library.add(std::string(name.str()), items);

    if (const toml::table* placement = loadPart("parts/placement.toml")) {
        const toml::table* offsets = (*placement)["face-offset"].as_table();
        for (const char* costume : kCostumes) {
            const toml::array* list = offsets ? (*offsets)[costume].as_array() : nullptr;
            // The list is indexed by man, so it must have exactly kMen entries, 22 at present.
            // With any other length the whole costume goes without offsets, and faceInSprite falls
            // back to its default point.
            if (!list || list->size() != kMen) {
                faults.add(fmt::format("parts/placement.toml: face-offset.{} needs {} offsets", costume, kMen));
                continue;
            }
            for (int i = 0; i < kMen; ++i) atelier._offsets[costume][i] = point(list->get(i)).value_or(Point{});
        }
    }

    for (const char* name : kCostumes) {
        // The name is listed before the file is looked for, so costumeNames() includes costumes
        // for which costume() still returns null.
        atelier._costumeOrder.push_back(name);
        if (std::string(name) == "normal") continue;
        fs::path file = folder / "parts" / "costumes" / (std::string(name) + ".toml");
        if (!fs::exists(file)) continue;  // not drawn yet
        if (const toml::table* t = atelier.load(file, faults))
            atelier._costumes[name] = readCostume(*t, name, fs::relative(file, folder).generic_string());
    }

    for (int id = 0; id < kMen; ++id) {
        // The file name is the id in two digits: 7 is read from men/07.toml.
        fs::path file = folder / "parts" / "men" / fmt::format("{:02}.toml", id);
        // A man without a file is no fault; his slot stays empty and man() returns null for him.
        if (!fs::exists(file)) continue;
        const toml::table* t = atelier.load(file, faults);
        if (!t) continue;
        Man man;
        man.id = id;
        man.where = fs::relative(file, folder).generic_string();
        man.tilt = number(*t, "tilt", man.tilt);
        man.headScale = point(t->get("head-scale")).value_or(man.headScale);
        man.build = point(t->get("build")).value_or(man.build);
        man.mirror = flag(*t, "mirror");
        man.face = text(*t, "face", man.face);
        // The man is kept in spite of this fault, so faceShape(man.face) can be null for him.
        if (!atelier._faces.count(man.face)) faults.add(fmt::format("{}: no face shape '{}'", man.where, man.face));
        man.mouth = text(*t, "mouth", man.mouth);
        man.fang = flag(*t, "fang");

        // The skin goes in first and his own palette after it, so that his entries replace those
        // of the skin.
        std::string skin = text(*t, "skin", "fair");
        if (auto found = atelier._skins.find(skin); found != atelier._skins.end())
            man.palette.merge(found->second);
        else
            faults.add(fmt::format("{}: no skin '{}'", man.where, skin));
        readPalette((*t)["palette"].as_table(), man.palette);

        if (const toml::table* eyes = (*t)["eyes"].as_table()) {
            std::string lid = text(*eyes, "lid");
            if (!lid.empty()) {
                // The shared lid is copied whole and must come before readLid, or it would
                // overwrite his own keys. With an unknown lid his keys still apply, over the
                // defaults of EyeShape.
                if (auto found = atelier._lids.find(lid); found != atelier._lids.end())
                    man.eyes = found->second;
                else
                    faults.add(fmt::format("{}: no lid '{}'", man.where, lid));
            }
            readLid(*eyes, man.eyes);
        }
        if (const toml::table* brow = (*t)["brow"].as_table()) {
            std::string shape = text(*brow, "shape");
            if (!shape.empty()) {
                if (auto found = atelier._brows.find(shape); found != atelier._brows.end())
                    man.brow = found->second;
                else
                    faults.add(fmt::format("{}: no brow '{}'", man.where, shape));
            }
            readBrow(*brow, man.brow);
        }
        // The shared costumes and the tiles behind his face take his own colour.
        if (!man.palette.has("main")) faults.add(fmt::format("{}: the palette needs his colour, `main`", man.where));
        // Tested after the shared shape and his own keys are in, so the points may come from
        // either.
        if (man.eyes.upper.size() < 4) faults.add(fmt::format("{}: the eyes need an upper lid", man.where));
        if (man.brow.nearBrow.size() < 2) faults.add(fmt::format("{}: the brows need a shape", man.where));

        const toml::table* hair = (*t)["hair"].as_table();
        // A null `hair` is fine here: readHair then returns the defaults for both halves.
        man.front = readHair(hair, "front", "cap", faults, man.where);
        man.back = readHair(hair, "back", "back-mass", faults, man.where);
        // The back read the same `light` key as the front, but hair behind the head gets no
        // highlight.
        man.back.light.reset();
        if (hair) {
            // Without a `back-seed` the back takes the number after the front's, so a front seed
            // of 5 gives 6 and the two halves do not share one.
            man.back.seed = static_cast<unsigned>(number(*hair, "back-seed", man.front.seed + 1));
            if (const toml::array* strays = (*hair)["strays"].as_array())
                for (const toml::node& s : *strays)
                    if (auto c = curve(&s)) man.strays.push_back(*c);
            std::vector<Point> g = points(hair->get("gradient"));
            // A gradient needs its two end points; any other number of points keeps the default.
            if (g.size() == 2) man.hairGradient = {g[0], g[1]};
            g = points(hair->get("back-gradient"));
            if (g.size() == 2) man.backGradient = {g[0], g[1]};
        }
        man.accessory = (*t)["accessory"].as_array();
        man.headwear = (*t)["headwear"].as_array();
        man.marks = (*t)["marks"].as_array();
        man.moods = (*t)["mood"].as_table();
        man.small = (*t)["small"].as_table();
        // His own dress is stored with him and not in _costumes, where the shared ones are found
        // by name.
        if (const toml::table* dress = (*t)["dress"].as_table()) man.normal = readCostume(*dress, "normal", man.where);
        // Moving the man leaves his table pointers valid, as they lead into _documents and not
        // into him.
        atelier._men[id] = std::move(man);
    }
    // Moving the Atelier out hands over the list's nodes as they are, so the records still point
    // to the right tables. Copied records would go on pointing into the tables of the Atelier they
    // came from.
    return atelier;
}

// Null for an id out of range as well as for a man without a file. The pointer leads into the
// Atelier itself, so it holds only while that stays in place.
const Man* Atelier::man(int id) const {
    if (id < 0 || id >= kMen || !_men[id]) return nullptr;
    return &*_men[id];
}

const Costume* Atelier::costume(const std::string& name, int id) const {
    // Only "normal" depends on the man; for the shared costumes the id is not looked at.
    if (name == "normal") {
        const Man* m = man(id);
        return m && m->normal ? &*m->normal : nullptr;
    }
    auto found = _costumes.find(name);
    return found == _costumes.end() ? nullptr : &found->second;
}

// Works on a copy, so the shared mood stays untouched for the other men. An unknown name adds a
// fault, yet still yields the default mood with the man's changes.
Mood Atelier::mood(const std::string& name, const Man& man, Faults& faults) const {
    Mood mood;
    auto found = _moods.find(name);
    if (found == _moods.end())
        faults.add(fmt::format("no face '{}'", name));
    else
        mood = found->second;
    if (man.moods) {
        // "all" changes every face of his, the face's own table comes after it
        if (const toml::table* all = (*man.moods)["all"].as_table()) readMood(*all, mood);
        // If "all" sets gloom to 0.2 and this table to 0.5, the result is 0.5; if this table has
        // no gloom, 0.2 stays.
        if (const toml::table* own = (*man.moods)[name].as_table()) readMood(*own, mood);
    }
    return mood;
}

const FaceShape* Atelier::faceShape(const std::string& name) const {
    auto found = _faces.find(name);
    return found == _faces.end() ? nullptr : &found->second;
}

std::optional<Mouth> Atelier::mouth(const std::string& name, const Man& man) const {
    // "own" stands for the resting mouth named in the man's file; any other name goes straight to
    // the mouth table.
    auto found = _mouths.find(name == "own" ? man.mouth : name);
    if (found == _mouths.end()) return std::nullopt;
    Mouth mouth = found->second;
    mouth.fang = man.fang;
    return mouth;
}

// With an offset of (20, 30) the face centre is at x = 700 - 20 = 680 and y = 580 + 30 = 610. An
// unknown costume or an id out of range uses the default point as its offset.
Point Atelier::faceInSprite(const std::string& costume, int id) const {
    Point offset;
    if (auto found = _offsets.find(costume); found != _offsets.end() && id >= 0 && id < kMen)
        offset = found->second[id];
    // The anchor is 700 above the centre of the 1400 x 2560 picture; the face lies at the anchor less the offset,
    // which is given with y up.
    return {700 - offset.x, 1280 - 700 + offset.y};
}

}  // namespace portraits
