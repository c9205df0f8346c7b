/*
 * Decides what is to be made from the content folder and returns it as a Plan of jobs, each with
 * an id, its input names and a closure that does the work later on a Workshop. The Planner reads
 * bundles.toml, walks the folder and gives each source to `take`, which picks a rule by path and
 * extension. Along the way it gathers card files, recordings and sprite parts, and the steps for
 * cards, cast and parts use these afterwards, so they must run after the sources. A fault in one
 * source is noted in the plan and the rest goes on. Closures hand their files over through `put`
 * or `adopt`.
 */
#include "bake/Rules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <future>
#include <map>
#include <set>

#include "bake/ContentMap.h"
#include "bake/Files.h"
#include "bake/Hash.h"
#include "bake/Layers.h"
#include "bake/Picture.h"
#include "bake/Score.h"
#include "bake/Tables.h"
#include "bake/Video.h"
#include "bake/Voice.h"
#include "cards/Deck.h"

namespace bake {

namespace fs = std::filesystem;

// For bytes already in memory. The file is named by the last part of `entry` alone, so
// "Json/ui/a.json" is written as "a.json"; entries put into one Workshop must differ in that part
// unless their bytes are the same.
Output Workshop::put(const std::string& target, const std::string& entry, std::string_view bytes) const {
    std::string fileName = fs::path(entry).filename().string();
    writeFile(_folder / fileName, bytes);
    return adopt(target, entry, _folder / fileName);
}

// For makers that write their own file, such as the sound and video writers. The finished file
// then goes to `adopt`.
fs::path Workshop::scratch(const std::string& fileName) const {
    return _folder / fileName;
}

// Records a file that already lies in `_folder`. The path kept is the folder's own name and the
// file's name: "out/ab/x.ogg" is stored as "ab/x.ogg". An empty hash is taken to mean that the
// maker left no file.
Output Workshop::adopt(const std::string& target, const std::string& entry, const fs::path& made) const {
    std::string hash = hashFile(made);
    if (hash.empty()) throw BakeError(fmt::format("{}: was not made", entry));
    return {target, entry, (_folder.filename() / made.filename()).generic_string(), hash, std::nullopt};
}

namespace {

constexpr const char* kResources = "resources";
constexpr const char* kVoices = "Audio";

// A plain path stem drops one ending, which would turn "Frame.layers.toml" into "Frame.layers";
// the double ending is taken off first, so the result is "Frame". The stem keeps its letter case.
std::string stemOf(const std::string& name) {
    std::string file = fs::path(name).filename().string();
    for (const char* ending : {".layers.toml"})
        if (endsWith(lowerCase(file), ending)) return file.substr(0, file.size() - std::string_view(ending).size());
    return fs::path(file).stem().string();
}

// In lower case, so that rules match "A.PNG" as ".png". The double ending is tested first, or a
// layers file would pass for an ordinary .toml.
std::string extensionOf(const std::string& name) {
    std::string lower = lowerCase(name);
    if (endsWith(lower, ".layers.toml")) return ".layers.toml";
    return fs::path(lower).extension().string();
}

// A sprite of one layer that covers it from corner to corner, so plain pictures and layered
// sprites share one form.
SpriteInfo wholeSprite(const std::string& name, const std::string& entry, float width, float height,
                       std::array<float, 4> slice) {
    return {name, width, height, slice, {{entry, 0, 0, width, height}}};
}

// Used for one run. makePlan lets it go before the jobs are run, so a closure must copy what it
// needs and never capture `this` or refer to a member. `_plan` belongs to the caller.
class Planner {
public:
    Planner(const fs::path& root, const fs::path& soundFont, Plan& plan)
        : _root(root), _soundFont(soundFont), _plan(plan) {}

    // A fault in bundles.toml or in the walk itself is thrown, since no useful plan could follow;
    // faults of single sources end up in `_plan.faults`.
    void run() {
        _map = ContentMap::read(_root / "bundles.toml", "bundles.toml");
        for (const Target& target : _map.targets)
            if (target.kind == Target::Kind::Folder && (target.name == kResources || target.name == "Android"))
                throw BakeError(fmt::format("bundles.toml: the folder name '{}' is the bake's own", target.name));
        _plan.bundles = _map.bundleNames();
        _plan.folders = {kResources};
        for (const Target& target : _map.targets)
            if (target.kind == Target::Kind::Folder) _plan.folders.push_back(target.name);

        std::vector<std::string> sources, cast;
        std::error_code error;
        // The error-code form ends the loop on a failed step, and the check after the loop turns
        // that into a BakeError, so a half-read folder does not pass for a complete one.
        for (auto it = fs::recursive_directory_iterator(_root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            std::string name = relativeName(it->path(), _root);
            std::string file = it->path().filename().string();
            // Hidden files are passed over, and hidden folders are not entered either.
            if (file.starts_with('.')) {
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            // "parts" is matched by its own name at any depth, while "text" and "site" are
            // compared with the whole relative name and so count at the top level alone.
            if (it->is_directory()) {
                // Parts are drawn only through the pictures that take them in; the reading texts and the site's pages
                // are the service's.
                if (file == "parts" || name == "text" || name == "site") it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || endsWith(lowerCase(file), ".md") || name == "bundles.toml") continue;
            (startsWith(name, "cast/") ? cast : sources).push_back(name);
        }
        if (error) throw BakeError(fmt::format("{}: cannot be read: {}", _root.string(), error.message()));
        // Directory order differs between systems; sorting gives the same order of jobs and faults
        // everywhere.
        std::sort(sources.begin(), sources.end());
        std::sort(cast.begin(), cast.end());

        // Caught per source, so that one run reports the faults of all sources and not just the
        // first.
        for (const std::string& source : sources) {
            try {
                take(source);
            } catch (const BakeError& fault) {
                _plan.faults.push_back(fault.what());
            }
        }
        addCards();
        try {
            takeCast(cast);
        } catch (const BakeError& fault) {
            _plan.faults.push_back(fault.what());
        }
        addParts();
    }

private:
    void take(const std::string& source) {
        std::string extension = extensionOf(source);
        // Built-in resources, by the path the app asks for; the scenes' text assets in data/ go with the tables.
        bool data = startsWith(source, "data/");
        // "data/shop/list.toml" becomes the entry "Json/shop/list.json", while
        // "resources/ui/a.svg" becomes "ui/a.webp". Both kinds go to the resources folder without
        // asking bundles.toml for a target, which is why this branch returns before the lookup
        // below.
        if (data || startsWith(source, "resources/")) {
            std::string entry = data ? "Json/" + source.substr(std::string_view("data/").size())
                                     : source.substr(std::string_view("resources/").size());
            if (extension == ".toml") {
                addJob({"resource:" + source,
                        std::string(kResources) + "/" + swapExtension(entry, ".json"),
                        "toml/1",
                        {},
                        {source},
                        [source, entry](const Workshop& shop) {
                            std::string json = tomlToJson(readFile(shop.source(source), source), source);
                            return std::vector{shop.put(kResources, swapExtension(entry, ".json"), json)};
                        }});
            } else if (extension == ".svg") {
                addSvg(source, kResources, swapExtension(entry, ".webp"), false);
            } else {
                addJob({"resource:" + source,
                        std::string(kResources) + "/" + entry,
                        "copy/1",
                        {},
                        {source},
                        [source, entry](const Workshop& shop) {
                            return std::vector{shop.put(kResources, entry, readFile(shop.source(source), source))};
                        }});
            }
            return;
        }

        // The cards are drawn from their data all at once: any of their files may change any card.
        if (startsWith(source, "art/cards/") && extension == ".toml") {
            // Collected here and turned into one job by addCards. Files under art/cards/ with
            // another extension go on to the ordinary rules.
            _cardSources.push_back(source);
            return;
        }

        const Target* target = _map.targetFor(source);
        if (!target) throw BakeError(fmt::format("{}: no bundle or folder of bundles.toml takes it", source));
        // Decides whether pictures get sprite data: the same file sent to a plain folder is made
        // without it.
        bool bundle = target->kind == Target::Kind::Bundle;
        std::string name = target->name;
        std::string stem = stemOf(source);
        if (extension == ".layers.toml") {
            if (!bundle) throw BakeError(fmt::format("{}: layered sprites belong in a bundle", source));
            addLayers(source, name);
        } else if (extension == ".svg") {
            addSvg(source, name, stem + ".webp", bundle);
        } else if (extension == ".png" || extension == ".webp") {
            addPicture(source, name, stem + extension, bundle);
        } else if (extension == ".score") {
            // A local copy for the closure to capture, as naming the member there would capture
            // the Planner instead.
            fs::path soundFont = _soundFont;
            addJob({"music:" + source,
                    name + "/" + stem + ".ogg",
                    "score/1",
                    soundFont.string(),
                    {source},
                    [source, name, stem, soundFont](const Workshop& shop) {
                        Score score = Score::parse(readFile(shop.source(source), source), source);
                        Sound sound = renderScore(score, soundFont, source);
                        fs::path file = shop.scratch(stem + ".ogg");
                        writeOpus(sound, 128000, file, source);
                        return std::vector{shop.adopt(name, stem + ".ogg", file)};
                    }});
        } else if (extension == ".ogg" || extension == ".opus" || extension == ".wav" || extension == ".flac" ||
                   extension == ".mp3" || extension == ".mp4" || extension == ".webm") {
            std::string entry = fs::path(source).filename().string();
            // A recording in the voices' bundle speaks the line of its name instead of the made voice.
            if (bundle && name == kVoices) _recordings.insert(stem);
            addJob({"copy:" + source,
                    name + "/" + entry,
                    "copy/1",
                    {},
                    {source},
                    [source, name, entry](const Workshop& shop) {
                        return std::vector{shop.put(name, entry, readFile(shop.source(source), source))};
                    }});
        } else if (extension == ".toml" && startsWith(source, "video/")) {
            // The files a video uses are looked up while planning, so they count as inputs and a
            // fault in the lookup is reported with the plan.
            std::vector<std::string> inputs{source};
            for (std::string& used : videoSources(_root, source)) inputs.push_back(std::move(used));
            addJob({"video:" + source,
                    name + "/" + stem + ".mp4",
                    "video/1",
                    {},
                    inputs,
                    [source, name, stem](const Workshop& shop) {
                        fs::path file = shop.scratch(stem + ".mp4");
                        makeVideo(shop.content(), source, file);
                        return std::vector{shop.adopt(name, stem + ".mp4", file)};
                    }});
        } else {
            throw BakeError(fmt::format("{}: no rule makes anything of a '{}' file here", source, extension));
        }
    }

    // Replaces the last extension alone, so "Json/a.b.toml" gives "Json/a.b.json", and keeps
    // forward slashes on every platform.
    static std::string swapExtension(const std::string& entry, const char* extension) {
        return fs::path(entry).replace_extension(extension).generic_string();
    }

    // The size comes from the bundles.toml entry for the file's stem or, failing that, from the
    // drawing when the job runs; a width of 0 stands for "not given". The same pixel size then
    // serves as the sprite's size. Following the references here reports a missing one with the
    // plan, before any job starts.
    void addSvg(const std::string& source, const std::string& target, const std::string& entry, bool sprite) {
        std::string stem = stemOf(source);
        const PictureSize* table = _map.pictureFor(stem);
        std::array<int, 2> size = table ? table->size : std::array<int, 2>{0, 0};
        std::array<float, 4> slice = table ? table->slice : std::array<float, 4>{0, 0, 0, 0};
        std::vector<std::string> inputs{source};
        for (std::string& used : svgReferences(_root, source)) inputs.push_back(std::move(used));
        addJob({"picture:" + source, target + "/" + entry, "svg/1",
                fmt::format("{} {}x{} {} {} {} {} {}", target, size[0], size[1], slice[0], slice[1], slice[2], slice[3],
                            sprite),
                inputs, [=](const Workshop& shop) {
                    // Inlined first, because renderSvg gets text alone and no folder in which to
                    // find relative files.
                    std::string svg = inlineSvg(shop.content(), source);
                    PixelSize pixels{size[0], size[1]};
                    if (pixels.width <= 0) pixels = svgSize(svg, source);
                    if (pixels.width <= 0)
                        throw BakeError(
                            fmt::format("{}: has no size: give the SVG a width and height, or its name a [[picture]] "
                                        "size in bundles.toml",
                                        source));
                    Output output = shop.put(target, entry, encodeWebp(renderSvg(svg, source, pixels), source));
                    if (sprite)
                        output.sprite = wholeSprite(stem, entry, static_cast<float>(pixels.width),
                                                    static_cast<float>(pixels.height), slice);
                    return std::vector{output};
                }});
    }

    // The file's bytes are passed on unchanged. A size in bundles.toml does not scale the picture;
    // it changes the size its sprite is given.
    void addPicture(const std::string& source, const std::string& target, const std::string& entry, bool sprite) {
        std::string stem = stemOf(source);
        const PictureSize* table = _map.pictureFor(stem);
        std::array<int, 2> size = table ? table->size : std::array<int, 2>{0, 0};
        std::array<float, 4> slice = table ? table->slice : std::array<float, 4>{0, 0, 0, 0};
        addJob({"picture:" + source,
                target + "/" + entry,
                "copy-picture/1",
                fmt::format("{} {}x{} {} {} {} {} {}", target, size[0], size[1], slice[0], slice[1], slice[2], slice[3],
                            sprite),
                {source},
                [=](const Workshop& shop) {
                    std::string bytes = readFile(shop.source(source), source);
                    PixelSize pixels = pictureFileSize(bytes, source);
                    decodePicture(bytes, source);  // a damaged file fails here, not in the app
                    Output output = shop.put(target, entry, bytes);
                    // A width of 0 again means no size was set, and the file's own is used. An 800
                    // x 600 picture with a size of 400x300 in bundles.toml makes a 400 x 300
                    // sprite that shows all 800 x 600 pixels.
                    float width = size[0] > 0 ? static_cast<float>(size[0]) : static_cast<float>(pixels.width);
                    float height = size[0] > 0 ? static_cast<float>(size[1]) : static_cast<float>(pixels.height);
                    if (sprite) output.sprite = wholeSprite(stem, entry, width, height, slice);
                    return std::vector{output};
                }});
    }

    // Reads the layers file while planning, because its parts have to be known before addParts
    // runs. The job writes no picture: its outputs carry sprite data alone, whose layers name the
    // entries that addParts makes.
    void addLayers(const std::string& source, const std::string& target) {
        std::vector<LayeredSprite> sprites = readLayers(_root, source);
        std::set<std::string> inputs{source};
        for (const LayeredSprite& sprite : sprites) {
            for (const LayerPlan& layer : sprite.layers) {
                inputs.insert(layer.part);
                // Keyed by part and size, so ten sprites that lay the same part at one size share
                // one picture, while a second size makes another. The set gathers the targets that
                // need it.
                auto& use = _parts[{layer.part, layer.pixels.width, layer.pixels.height}];
                use.insert(target);
            }
        }
        std::vector<std::string> list(inputs.begin(), inputs.end());
        addJob({"layers:" + source, target + "/" + stemOf(source) + " (" + std::to_string(sprites.size()) + " sprites)",
                "layers/1", target, list, [sprites, target](const Workshop&) {
                    std::vector<Output> outputs;
                    for (const LayeredSprite& sprite : sprites) {
                        SpriteInfo info{sprite.name, sprite.width, sprite.height, sprite.slice, {}};
                        // The entry must come from partEntry with the same part and pixels as in
                        // addParts; otherwise the layer would point at a picture that no job
                        // makes.
                        for (const LayerPlan& layer : sprite.layers)
                            info.layers.push_back(
                                {partEntry(layer.part, layer.pixels), layer.x, layer.y, layer.width, layer.height});
                        outputs.push_back({target, {}, {}, {}, info});
                    }
                    return outputs;
                }});
    }

    // Each part once for each size it is drawn at, into every bundle whose sprites lay it.
    void addParts() {
        for (const auto& [use, targets] : _parts) {
            const auto& [part, width, height] = use;
            PixelSize pixels{width, height};
            std::string entry = partEntry(part, pixels);
            // Has at least one target, since addLayers adds one whenever it makes a key, so
            // `front()` can be used without a test.
            std::vector<std::string> into(targets.begin(), targets.end());
            bool svg = endsWith(lowerCase(part), ".svg");
            std::vector<std::string> inputs{part};
            try {
                if (svg)
                    for (std::string& used : svgReferences(_root, part)) inputs.push_back(std::move(used));
            } catch (const BakeError& fault) {
                _plan.faults.push_back(fault.what());
                // Just this part is left out; the fault is in the plan and the other parts still
                // get their jobs.
                continue;
            }
            std::string part_ = part;
            addJob({fmt::format("part:{}@{}x{}", part, width, height), into.front() + "/" + entry,
                    svg ? "part-svg/1" : "part-copy/1", fmt::format("{}", fmt::join(into, " ")), inputs,
                    [part_, pixels, entry, into, svg](const Workshop& shop) {
                        std::string bytes =
                            svg ? encodeWebp(renderSvg(inlineSvg(shop.content(), part_), part_, pixels), part_)
                                : readFile(shop.source(part_), part_);
                        // The result is dropped: a part copied as it is gets decoded merely to
                        // make a damaged file fail the job. An SVG part has already been drawn by
                        // this point.
                        if (!svg) decodePicture(bytes, part_);
                        // Written once, then listed for each target: a part laid in two bundles
                        // gives two outputs with the same file and hash that differ in `target`
                        // alone.
                        Output first = shop.put(into.front(), entry, bytes);
                        std::vector<Output> outputs;
                        for (const std::string& target : into) {
                            Output output = first;
                            output.target = target;
                            outputs.push_back(output);
                        }
                        return outputs;
                    }});
        }
    }

    void takeCast(const std::vector<std::string>& files) {
        // Before the bundle check, so content without a cast does not need a voices bundle.
        if (files.empty()) return;
        if (std::find(_plan.bundles.begin(), _plan.bundles.end(), kVoices) == _plan.bundles.end())
            throw BakeError(
                fmt::format("bundles.toml: the cast's voices go into the bundle {}, which it does not name", kVoices));
        Cast cast = readCast(_root, files);
        for (const auto& [table, json] : cast.tables) {
            std::string entry = "Json/" + table + ".json";
            std::string id = "table:" + table;
            // No input files are listed, as the JSON was already made from the cast files during
            // planning. The closure writes that captured text and reads nothing.
            addJob(
                {id, std::string(kResources) + "/" + entry, "table/1", json, {}, [entry, json](const Workshop& shop) {
                     return std::vector{shop.put(kResources, entry, json)};
                 }});
            // Filed under the job's own id, so a note about gaps can be matched to the table it
            // concerns.
            if (auto gap = cast.gaps.find(table); gap != cast.gaps.end()) _plan.notes[id] = gap->second;
        }
        // Points into `cast.voices`, which stays unchanged while the map is in use.
        std::map<std::string, const VoiceLine*> clips;
        for (const VoiceLine& line : cast.voices) {
            // Comes before the duplicate test, so lines that differ under one clip name raise no
            // fault when a recording takes their place.
            if (_recordings.contains(line.clip)) continue;
            auto [it, added] = clips.emplace(line.clip, &line);
            if (!added) {
                // One clip name may serve several lines if text and pitch agree, and a single job
                // then speaks for all of them. If either differs, one line would play the other's
                // words or voice, so it is a fault that names both places.
                if (it->second->text != line.text || it->second->pitch != line.pitch)
                    _plan.faults.push_back(fmt::format("{}: the voice '{}' is also {} with another line", line.where,
                                                       line.clip, it->second->where));
                continue;
            }
            std::string entry = line.clip + ".ogg";
            std::string text = line.text;
            double pitch = line.pitch;
            std::string where = line.where;
            addJob({"voice:" + line.clip,
                    std::string(kVoices) + "/" + entry,
                    "voice/1",
                    fmt::format("{} {}", pitch, text),
                    {},
                    [entry, text, pitch, where](const Workshop& shop) {
                        // The number is taken from the text's hash, so the same line gives the
                        // same number in every run. Fifteen hexadecimal digits are 60 bits, which
                        // fit an unsigned long long, so stoull cannot overflow.
                        Sound sound = speakLine(text, pitch, std::stoull(hashText(text).substr(0, 15), nullptr, 16));
                        fs::path file = shop.scratch(entry);
                        writeOpus(sound, 32000, file, where);
                        return std::vector{shop.adopt(kVoices, entry, file)};
                    }});
        }
    }

    void addJob(Job job) { _plan.jobs.push_back(std::move(job)); }

    // Every tarot and playing card, under each name the app asks for, in the bundle it looks in.
    void addCards() {
        // One job has all the card files as inputs, so it stands for the whole deck; without card
        // data there is no job at all.
        if (_cardSources.empty()) return;
        addJob(
            {"cards:art/cards", "FortuneCard, CardGame (cards)", "cards/1", {}, _cardSources, [](const Workshop& shop) {
                 cards::Drawing drawing = cards::drawCards(shop.content() / "art" / "cards");
                 // All faults of the deck are joined into one error, before any time goes into
                 // drawing.
                 if (!drawing.faults.empty()) throw BakeError(fmt::format("{}", fmt::join(drawing.faults, "\n")));
                 // Declared after `drawing` on purpose of lifetime: the tasks hold references into
                 // `drawing.pictures`. If something throws, the futures are destroyed first, and
                 // one from std::async waits for its task, so no task outlives the cards it reads.
                 std::vector<std::future<std::string>> pictures;
                 for (const cards::Picture& card : drawing.pictures)
                     pictures.push_back(std::async(std::launch::async, [&card] {
                         PixelSize pixels{static_cast<int>(card.width), static_cast<int>(card.height)};
                         return encodeWebp(renderSvg(card.svg, card.name, pixels), card.name);
                     }));
                 std::vector<Output> outputs;
                 for (std::size_t i = 0; i < drawing.pictures.size(); ++i) {
                     const cards::Picture& card = drawing.pictures[i];
                     // Waits for this card's task and throws here whatever the task threw. Going
                     // by index keeps the outputs in deck order, whichever task ends first.
                     std::string webp = pictures[i].get();
                     std::vector<std::string> names{card.name};
                     names.insert(names.end(), card.aliases.begin(), card.aliases.end());
                     // The picture is encoded once and its bytes are put under the card's name and
                     // each alias, each with a sprite of that name. The copy for the resources
                     // folder, made after this loop, gets no sprite.
                     for (const std::string& name : names) {
                         Output output = shop.put(card.bundle, name + ".webp", webp);
                         output.sprite = wholeSprite(name, name + ".webp", static_cast<float>(card.width),
                                                     static_cast<float>(card.height), {0, 0, 0, 0});
                         outputs.push_back(std::move(output));
                     }
                     if (!card.resource.empty()) outputs.push_back(shop.put(kResources, card.resource + ".webp", webp));
                 }
                 return outputs;
             }});
    }

    // In sorted order, because `take` receives the sources sorted.
    std::vector<std::string> _cardSources;

    fs::path _root;
    fs::path _soundFont;
    Plan& _plan;
    ContentMap _map;
    std::set<std::string> _recordings;  // stems of the recordings in the voices' bundle
    // From part, width and height to the targets that lay it. Both containers are ordered, so the
    // part jobs and the target lists come out the same in every run.
    std::map<std::tuple<std::string, int, int>, std::set<std::string>> _parts;
};

}  // namespace

// The plan may come back with faults in it, so the caller has to look at `faults` as well as catch
// a BakeError.
Plan makePlan(const fs::path& root, const fs::path& soundFont) {
    Plan plan;
    Planner(root, soundFont, plan).run();
    return plan;
}

}  // namespace bake
