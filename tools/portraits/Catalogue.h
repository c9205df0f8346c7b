#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "portraits/Model.h"

namespace portraits {

struct Size {
    double width = 0, height = 0;
};

// One document to draw, named from the portraits folder ("parts/drawn/17/hair.svg"), with the data files it is drawn
// from (from the same folder), so that a change to one of them says which parts to draw again.
struct Part {
    std::string name;
    Size size;
    std::function<std::string(Faults&)> draw;
    std::vector<std::string> sources;
};

// A part laid into a sprite: its top left, from the sprite's top left with y down, and its size.
struct Placed {
    std::string part;
    Point at;
    Size size;
};

struct Sprite {
    std::string name;
    Size size;
    std::vector<Placed> layers;
};

// Everything the portraits folder makes: the parts, drawn on demand, and the sprites that lay them together. A
// costume's expressions share its body, and a man's face parts are shared by all his costumes, so each is drawn once.
class Catalogue {
public:
    explicit Catalogue(const Atelier& atelier);

    const std::vector<Part>& parts() const { return _parts; }
    const std::vector<Sprite>& sprites() const { return _sprites; }
    const Part* part(const std::string& name) const;
    const Sprite* sprite(const std::string& name) const;
    // The layers file that names every sprite of the picture bundle (portraits.layers.toml here), grouped so that
    // each costume of a man is one entry; and that of the small figures (sd/small.layers.toml), in their own.
    std::string layersFile() const { return layersFile(Entry::File::Standing); }
    std::string smallLayersFile() const { return layersFile(Entry::File::Small); }

private:
    void addMan(const Man& man);
    void addPart(Part part);

    struct Entry {  // one [[sprite]] of the layers file
        std::string pattern;
        std::vector<Placed> layers;  // parts with "{face.file}" where the face goes
        bool eachFace = true;
        Size size{1400, 2560};
        enum class File { Standing, Small } file = File::Standing;  // which layers file names it
    };

    void addIcons(const Man& man);
    void addSmall(const Man& man);
    void addEntry(const Entry& entry);

    const Atelier& _atelier;
    std::vector<Part> _parts;
    std::map<std::string, std::size_t> _partIndex;
    std::vector<Sprite> _sprites;
    std::map<std::string, std::size_t> _spriteIndex;
    std::string layersFile(Entry::File file) const;

    std::vector<Entry> _entries;
    std::vector<std::string> _sourcesOfNext;  // the man's and costume's files, for the parts being added
};

}  // namespace portraits
