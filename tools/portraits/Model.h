#pragma once

#include <toml++/toml.h>

#include <array>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "portraits/Data.h"
#include "portraits/Drawing.h"
#include "portraits/Eye.h"
#include "portraits/Face.h"
#include "portraits/Hair.h"
#include "portraits/Palette.h"

namespace portraits {

inline constexpr int kMen = 22;

// A face's build: its silhouette (the face shadow and the fringe's are cut to it), where the features sit, and the
// drawings under it (the ear), cut to it (shading) and over it (jaw line, nose).
struct FaceShape {
    std::string outline;
    EyeFrame nearEye{{546, 363}, 1.06, 1.05, false};
    EyeFrame farEye{{412, 363}, 0.88, 1.02, true};
    Point nearCheek{556, 399}, farCheek{405, 399}, ear{632, 385}, mouth{479, 485};
    const toml::array* under = nullptr;
    const toml::array* shading = nullptr;
    const toml::array* over = nullptr;
};

// What one face key does: eyes, brows, mouth (a name of the mouth table, or "own" for the man's resting mouth), the
// mouth that the talking patch opens to, blush and an optional gloom over the brow.
struct Mood {
    EyeMood eyes;
    BrowMood brows;
    std::string mouth = "own";
    std::string talk = "talk";
    Blush blush;
    double gloom = 0;
};

// Hair as the data gives it: locks, the solid mass under them, and how it is lit.
struct HairData {
    std::vector<Lock> locks;
    std::string mass;
    double root = 0.3;
    unsigned seed = 1;
    std::optional<double> light;
    bool rootShadow = true;
};

struct Costume {
    std::string name;    // "normal", "supreme", …
    std::string prefix;  // of the sprite names: "Character_", "Character_supreme_", …
    Palette palette;
    const toml::array* back = nullptr;   // behind the back hair: capes, high collars
    const toml::array* front = nullptr;  // over the neck
    const toml::array* over = nullptr;   // over the front hair: hats
    bool hatless = false;                // the man's own headwear is left off
    std::string where;
};

struct Man {
    int id = 0;
    std::string where;
    double tilt = -6;
    Point headScale{1.02, 1.03};
    Point build{1, 1};  // the body's width and length, as shares
    bool mirror = false;
    std::string face = "soft";
    EyeShape eyes;
    Brow brow;
    std::string mouth = "smile";
    bool fang = false;
    Palette palette;
    HairData front, back;
    std::vector<Curve> strays;
    std::array<Point, 2> hairGradient{Point{440, 110}, Point{540, 520}};
    std::array<Point, 2> backGradient{Point{0, 250}, Point{0, 900}};
    const toml::array* accessory = nullptr;  // over the front hair, with the head
    const toml::array* headwear = nullptr;   // the same, left off by costumes with their own hats
    const toml::array* marks = nullptr;      // on the face, under the features
    const toml::table* moods = nullptr;      // his own changes to the shared face keys
    std::optional<Costume> normal;           // his own dress
    const toml::table* small = nullptr;      // the small figure: its colours, and what it carries
};

// The whole content folder of the portraits, read once.
class Atelier {
public:
    static std::optional<Atelier> read(const std::filesystem::path& folder, Faults& faults);

    const Man* man(int id) const;
    const Costume* costume(const std::string& name, int man) const;
    const std::vector<std::string>& costumeNames() const { return _costumeOrder; }
    // The face keys in the order of the sprite table: "normal", "happy", …
    const std::vector<std::string>& moodNames() const { return _moodOrder; }
    // The mood with the man's own changes.
    Mood mood(const std::string& name, const Man& man, Faults& faults) const;
    const FaceShape* faceShape(const std::string& name) const;
    std::optional<Mouth> mouth(const std::string& name, const Man& man) const;
    // Where the face centre lies in a standing picture of the costume, from the sprite's top left, y down.
    Point faceInSprite(const std::string& costume, int man) const;
    const Palette& basePalette() const { return _base; }
    const Library& library() const { return _library; }
    const toml::array* drawing(const std::string& name) const { return _library.find(name); }
    const std::filesystem::path& folder() const { return _folder; }

private:
    const toml::table* load(const std::filesystem::path& file, Faults& faults);

    std::filesystem::path _folder;
    std::list<std::pair<std::string, toml::table>> _documents;  // owns every table the records point into
    Library _library;
    Palette _base;
    std::map<std::string, Palette> _skins;
    std::map<std::string, FaceShape> _faces;
    std::map<std::string, EyeShape> _lids;
    std::map<std::string, Brow> _brows;
    std::map<std::string, Mouth> _mouths;
    std::map<std::string, Mood> _moods;
    std::vector<std::string> _moodOrder;
    std::map<std::string, Costume> _costumes;
    std::vector<std::string> _costumeOrder;
    std::map<std::string, std::array<Point, kMen>> _offsets;
    std::array<std::optional<Man>, kMen> _men;
};

}  // namespace portraits
