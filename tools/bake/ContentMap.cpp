/*
 * Turns a TOML file into a ContentMap and answers lookups against it. Reading checks each entry as
 * it goes and throws at the first fault, so a map that is returned holds entries that have passed.
 * Both lookups walk their vectors in stored order and stop at the first pattern that matches, so a
 * specific entry has to stand above a general one.
 */
#include "bake/ContentMap.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <set>

#include "bake/Files.h"
#include "bake/Glob.h"
#include "bake/TomlErrors.h"

namespace bake {

// The pointer aims into `targets`, so it holds only while the map lives and that vector is
// unchanged. Bundles are stored ahead of folders, so a source matched by both goes to the bundle,
// wherever the two stand in the file.
const Target* ContentMap::targetFor(const std::string& source) const {
    for (const Target& target : targets)
        for (const std::string& pattern : target.sources)
            if (globMatch(pattern, source)) return &target;
    return nullptr;
}

const PictureSize* ContentMap::pictureFor(const std::string& name) const {
    for (const PictureSize& picture : pictures)
        for (const std::string& pattern : picture.names)
            if (globMatch(pattern, name)) return &picture;
    return nullptr;
}

std::vector<std::string> ContentMap::bundleNames() const {
    std::vector<std::string> names;
    for (const Target& target : targets)
        if (target.kind == Target::Kind::Bundle) names.push_back(target.name);
    return names;
}

ContentMap ContentMap::read(const std::filesystem::path& file, const std::string& shown) {
    toml::table root = parseToml(file, shown);
    ContentMap map;
    // Shared by both calls of readTargets and keyed in lower case, so a bundle "Icons" and a
    // folder "icons" count as the same name and the second one throws.
    std::set<std::string> seen;
    auto readTargets = [&](const char* key, Target::Kind kind) {
        const toml::node* node = root.get(key);
        // An absent key is no fault: it adds no targets of that kind.
        if (!node) return;
        const toml::array* list = node->as_array();
        if (!list) throw BakeError(at(shown, *node, fmt::format("'{}' must be a list of tables ([[{}]])", key, key)));
        for (const toml::node& item : *list) {
            const toml::table* table = item.as_table();
            if (!table) throw BakeError(at(shown, item, fmt::format("each '{}' must be a table", key)));
            Target target{kind, requireString(shown, *table, "name"), stringList(shown, *table, "sources")};
            if (target.name.empty() || target.name.find('/') != std::string::npos)
                throw BakeError(at(shown, *table, fmt::format("'{}' is not a usable name", target.name)));
            if (!seen.insert(lowerCase(target.name)).second)
                throw BakeError(at(shown, *table, fmt::format("'{}' is named twice", target.name)));
            map.targets.push_back(std::move(target));
        }
    };
    readTargets("bundle", Target::Kind::Bundle);
    readTargets("folder", Target::Kind::Folder);

    if (const toml::node* node = root.get("picture")) {
        const toml::array* list = node->as_array();
        if (!list) throw BakeError(at(shown, *node, "'picture' must be a list of tables ([[picture]])"));
        for (const toml::node& item : *list) {
            const toml::table* table = item.as_table();
            if (!table) throw BakeError(at(shown, item, "each 'picture' must be a table"));
            PictureSize picture;
            picture.names = stringList(shown, *table, "names");
            auto size = numberList(shown, *table, "size", 2);
            if (!size || (*size)[0] < 1 || (*size)[1] < 1)
                throw BakeError(at(shown, *table, "a picture needs 'size = [width, height]' of whole numbers above 0"));
            picture.size = {static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
            // The slice may be left out; the borders then stay at 0.
            if (auto slice = numberList(shown, *table, "slice", 4))
                for (int i = 0; i < 4; ++i) picture.slice[i] = static_cast<float>((*slice)[i]);
            map.pictures.push_back(std::move(picture));
        }
    }
    return map;
}

}  // namespace bake
