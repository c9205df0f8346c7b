#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bake {

// How the app makes a sprite of a picture without decoding it: its size in canvas units, its stretchable borders
// and the picture files laid over each other, bottom first.
struct SpriteLayerInfo {
    std::string entry;  // a picture file of the same bundle
    float x = 0, y = 0, width = 0, height = 0;
};
struct SpriteInfo {
    std::string name;
    float width = 0, height = 0;
    std::array<float, 4> slice{0, 0, 0, 0};
    std::vector<SpriteLayerInfo> layers;
};

// One thing a job made: a file in a bundle or a folder, or a sprite of a bundle's table of sprites, or both.
struct Output {
    std::string target;  // "CharacterData", "resources"
    std::string entry;   // "Character_3.webp", "Json/CatTalkData.json"; empty for a sprite alone
    std::string file;    // the made file, from the work folder; empty for a sprite alone
    std::string hash;    // of the file
    std::optional<SpriteInfo> sprite;
};

// Where a running job puts what it makes.
class Workshop {
public:
    Workshop(std::filesystem::path folder, std::filesystem::path content)
        : _folder(std::move(folder)), _content(std::move(content)) {}

    const std::filesystem::path& content() const { return _content; }
    // A source by its name from the content folder.
    std::filesystem::path source(const std::string& name) const { return _content / name; }
    // Stores a made file under the job's own folder and describes it as an output.
    Output put(const std::string& target, const std::string& entry, std::string_view bytes) const;
    // Where a job may write a file of that name before `adopt` describes it.
    std::filesystem::path scratch(const std::string& fileName) const;
    Output adopt(const std::string& target, const std::string& entry, const std::filesystem::path& made) const;

private:
    std::filesystem::path _folder;  // the job's own, under the work folder
    std::filesystem::path _content;
};

// Something to make, from sources whose digests make its key: an unchanged key means unchanged outputs.
struct Job {
    std::string id;     // stable across runs: "picture:art/portraits/Character_3.svg"
    std::string label;  // shown in progress lines: "CharacterData/Character_3.webp"
    std::string rule;   // with its version: "svg/1"
    std::string params;
    std::vector<std::string> inputs;  // sources from the content folder
    std::function<std::vector<Output>(const Workshop&)> run;
};

}  // namespace bake
