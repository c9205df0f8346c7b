/*
 * Expands a TOML file of layered sprites into a flat list in which each sprite has its final name
 * and each layer its part file, place, size and pixel size. Each [[sprite]] table is a template:
 * it is repeated for every combination of its 'each' values, which fill the {placeholders} in the
 * sprite's name and in its part references. Part paths are then resolved against the content
 * folder and measured. The sizes found and the names used are shared across the whole file, and
 * the first fault throws.
 */
#include "bake/Layers.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

#include "bake/Files.h"
#include "bake/TomlErrors.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;  // "face" or "face.file" to its value

// Copies the text and swaps each {key} for its value: "Cat_{face}" with face = "happy" gives
// "Cat_happy". There is no escape for an opening brace, while a closing brace on its own is copied
// as it is. `node` serves only to place an error in the file.
std::string substitute(const std::string& text, const Values& values, const std::string& shown,
                       const toml::node& node) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            result += text[i];
            continue;
        }
        std::size_t close = text.find('}', i);
        if (close == std::string::npos)
            throw BakeError(at(shown, node, fmt::format("'{}' has an unclosed '{{'", text)));
        std::string key = text.substr(i + 1, close - i - 1);
        auto found = values.find(key);
        if (found == values.end())
            throw BakeError(at(shown, node, fmt::format("'{{{}}}' in '{}' is not given by 'each'", key, text)));
        result += found->second;
        // Jumps to the closing brace, so inserted text is not searched for placeholders again.
        i = close;
    }
    return result;
}

// Every combination of the values of `each`.
std::vector<Values> combinations(const toml::table* each, const std::string& shown) {
    // Starts with one empty set of values, so a sprite without 'each' is still made exactly once.
    std::vector<Values> result{{}};
    if (!each) return result;
    for (auto [key, node] : *each) {
        const toml::array* list = node.as_array();
        // An empty list is refused because it would multiply the combinations down to none, and
        // the sprite would vanish without a word.
        if (!list || list->empty())
            throw BakeError(
                at(shown, node, fmt::format("'each.{}' is a list of texts or of tables of texts", key.str())));
        // Each key multiplies what has been gathered so far: two faces and three colours give six
        // sets. toml++ keeps a table's keys sorted, so the order of the result follows the keys'
        // names rather than their order in the file, with the last key changing fastest.
        std::vector<Values> next;
        for (const Values& base : result) {
            for (const toml::node& item : *list) {
                Values values = base;
                std::string name(key.str());
                if (item.is_string()) {
                    values[name] = *item.value<std::string>();
                } else if (const toml::table* fields = item.as_table()) {
                    for (auto [field, value] : *fields) {
                        if (!value.is_string()) throw BakeError(at(shown, value, "the values of 'each' are texts"));
                        // The fields of one table travel together and do not multiply: an item {
                        // file = "a", id = "1" } under 'face' gives "face.file" and "face.id" in
                        // the same set.
                        values[name + "." + std::string(field.str())] = *value.value<std::string>();
                    }
                } else {
                    throw BakeError(at(shown, item, "the values of 'each' are texts or tables of texts"));
                }
                next.push_back(std::move(values));
            }
        }
        result = std::move(next);
    }
    return result;
}

// A reference with a leading slash counts from the content folder, any other from the folder of
// the layers file `from`. In "art/cats.toml", "../eye.png" becomes "eye.png" and "/ui/eye.png"
// becomes "ui/eye.png". The result is a normalised name with forward slashes, so different
// spellings of one part end up equal.
std::string resolvePart(const fs::path& root, const std::string& from, const std::string& reference,
                        const toml::node& node) {
    fs::path target = reference.starts_with('/') ? fs::path(reference.substr(1)).lexically_normal()
                                                 : (fs::path(from).parent_path() / reference).lexically_normal();
    std::string name = target.generic_string();
    // Normalising leaves ".." only at the front of a relative path, so looking at the start is
    // enough to spot one that climbs out: "../../eye.png" from "art/cats.toml" gives "../eye.png".
    // A reference that begins with two slashes stays absolute and is refused as well.
    if (target.is_absolute() || startsWith(name, "..") || name.empty())
        throw BakeError(at(from, node, fmt::format("'{}' lies outside the content folder", reference)));
    std::string lower = lowerCase(name);
    if (!endsWith(lower, ".svg") && !endsWith(lower, ".png") && !endsWith(lower, ".webp"))
        throw BakeError(at(from, node, fmt::format("'{}' is no SVG, PNG or WebP part", reference)));
    if (!fs::is_regular_file(root / target))
        throw BakeError(at(from, node, fmt::format("the part '{}' does not exist", name)));
    return name;
}

// A part's size of its own, in pixels.
PixelSize ownSize(const fs::path& root, const std::string& part, std::map<std::string, PixelSize>& known) {
    // Many sprites tend to share parts, so each part is read and measured once for a layers file.
    if (auto found = known.find(part); found != known.end()) return found->second;
    std::string bytes = readFile(root / part, part);
    PixelSize size = endsWith(lowerCase(part), ".svg") ? svgSize(bytes, part) : pictureFileSize(bytes, part);
    known[part] = size;
    return size;
}

}  // namespace

std::string partEntry(const std::string& part, PixelSize pixels) {
    std::string flat = part;
    for (char& c : flat)
        if (c == '/') c = '~';
    auto dot = flat.rfind('.');
    std::string stem = flat.substr(0, dot);
    if (endsWith(lowerCase(part), ".svg"))
        return fmt::format("_parts/{}@{}x{}.webp", stem, pixels.width, pixels.height);
    return "_parts/" + flat;
}

std::vector<LayeredSprite> readLayers(const fs::path& root, const std::string& name) {
    toml::table document = parseToml(root / name, name);
    // A fallback for sprites that give no size; it may be missing as long as each sprite has its
    // own.
    std::optional<std::vector<double>> size = numberList(name, document, "size", 2);
    double scale = optionalNumber(name, document, "scale").value_or(1.0);
    if (scale <= 0 || scale > 4)
        throw BakeError(at(name, document, "'scale' gives pixels to a canvas unit, above 0 and at most 4"));
    const toml::node* sprites = document.get("sprite");
    const toml::array* list = sprites ? sprites->as_array() : nullptr;
    if (!list) throw BakeError(at(name, document, "a layers file gives its sprites as [[sprite]] tables"));

    std::vector<LayeredSprite> result;
    // Covers the whole file, so a clash is caught between two [[sprite]] tables and also within
    // one, as when 'each' has two values but the name holds no placeholder.
    std::set<std::string> names;
    std::map<std::string, PixelSize> known;
    for (const toml::node& item : *list) {
        const toml::table* entry = item.as_table();
        if (!entry) throw BakeError(at(name, item, "a layers file gives its sprites as [[sprite]] tables"));
        std::string pattern = requireString(name, *entry, "name");
        auto spriteSize = numberList(name, *entry, "size", 2);
        if (!spriteSize) spriteSize = size;
        if (!spriteSize || (*spriteSize)[0] <= 0 || (*spriteSize)[1] <= 0)
            throw BakeError(
                at(name, *entry, "a sprite needs 'size = [width, height]', here or at the top of the file"));
        std::array<float, 4> slice{0, 0, 0, 0};
        if (auto given = numberList(name, *entry, "slice", 4))
            for (int i = 0; i < 4; ++i) slice[i] = static_cast<float>((*given)[i]);
        const toml::node* layersNode = entry->get("layers");
        const toml::array* layers = layersNode ? layersNode->as_array() : nullptr;
        if (!layers || layers->empty()) throw BakeError(at(name, *entry, "a sprite needs 'layers', bottom first"));
        const toml::node* eachNode = entry->get("each");
        if (eachNode && !eachNode->is_table()) throw BakeError(at(name, *eachNode, "'each' is a table of lists"));

        // Size, slice and the layers' numbers are the same for each combination; only the name and
        // the part references vary.
        for (const Values& values : combinations(eachNode ? eachNode->as_table() : nullptr, name)) {
            LayeredSprite sprite;
            sprite.name = substitute(pattern, values, name, *entry);
            sprite.width = static_cast<float>((*spriteSize)[0]);
            sprite.height = static_cast<float>((*spriteSize)[1]);
            sprite.slice = slice;
            if (sprite.name.empty() || !names.insert(sprite.name).second)
                throw BakeError(at(name, *entry, fmt::format("the sprite '{}' is made twice", sprite.name)));
            for (const toml::node& layerNode : *layers) {
                LayerPlan layer;
                const toml::table* fields = layerNode.as_table();
                std::string reference;
                if (layerNode.is_string())
                    reference = *layerNode.value<std::string>();
                else if (fields)
                    reference = requireString(name, *fields, "part");
                else
                    throw BakeError(
                        at(name, layerNode, "a layer is a part's file or { part = …, at = […], size = […] }"));
                layer.part = resolvePart(root, name, substitute(reference, values, name, layerNode), layerNode);
                auto place = fields ? numberList(name, *fields, "at", 2) : std::nullopt;
                auto extent = fields ? numberList(name, *fields, "size", 2) : std::nullopt;
                // Measured even when the layer gives a size, because a PNG or WebP takes its pixel
                // size from here further down.
                PixelSize own = ownSize(root, layer.part, known);
                if (place) layer.x = static_cast<float>((*place)[0]), layer.y = static_cast<float>((*place)[1]);
                // A layer's size comes from the first of three that applies: its own 'size'; with
                // 'at' alone, the part's own pixels divided by the scale, so 200 pixels at scale 2
                // cover 100 canvas units; with neither, the full size of the sprite.
                if (extent) {
                    layer.width = static_cast<float>((*extent)[0]);
                    layer.height = static_cast<float>((*extent)[1]);
                } else if (place) {
                    // Matters in this case alone: a part without a size of its own can still be
                    // used where the layer or the sprite supplies one.
                    if (own.width <= 0)
                        throw BakeError(
                            at(name, layerNode, fmt::format("{} gives no size of its own: give 'size'", layer.part)));
                    layer.width = static_cast<float>(own.width / scale);
                    layer.height = static_cast<float>(own.height / scale);
                } else {
                    layer.width = sprite.width;
                    layer.height = sprite.height;
                }
                if (layer.width <= 0 || layer.height <= 0)
                    throw BakeError(at(name, layerNode, "a layer's size is above 0"));
                // An SVG is given the pixels its layer covers, rounded and never below 1: a width
                // of 50.3 units at scale 2 gives 101 pixels, and 0.1 units would round to 0 but
                // gives 1. Other pictures keep their own pixels, however large the layer is.
                layer.pixels = endsWith(lowerCase(layer.part), ".svg")
                                   ? PixelSize{std::max(1, static_cast<int>(std::lround(layer.width * scale))),
                                               std::max(1, static_cast<int>(std::lround(layer.height * scale)))}
                                   : own;
                // Layers stay in the file's order, bottom first.
                sprite.layers.push_back(layer);
            }
            result.push_back(std::move(sprite));
        }
    }
    return result;
}

}  // namespace bake
