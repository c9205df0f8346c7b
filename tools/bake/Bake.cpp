/*
 * Turns the content folder into published bundles and loose files, redoing only the work whose
 * inputs changed. A plan lists the jobs; each job's key is compared with the manifest of the last
 * run, and the jobs that are due run on several threads, each in its own work folder. Once they
 * have joined, one thread gathers the outputs by target, checks for clashing names and publishes
 * what differs. The manifest under ".bake" ties the runs together: it holds keys, outputs and
 * digests of what was published, and it is saved after a failed job too, so that finished work is
 * kept.
 */
#include "bake/Bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "bake/Archive.h"
#include "bake/ContentMap.h"
#include "bake/Files.h"
#include "bake/Hash.h"
#include "bake/Job.h"
#include "bake/Rules.h"

namespace bake {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// What the last run left: each job's key and outputs, and what it published.
struct Manifest {
    // The outputs may be reused only while a newly computed key equals this one and their work
    // files still exist.
    struct Done {
        std::string key;
        std::vector<Output> outputs;
    };
    // Keyed by job id, which must therefore stay the same from run to run for a job to be found
    // again.
    std::map<std::string, Done> jobs;
    std::map<std::string, std::string> bundles;  // bundle name to the digest of its contents
    std::map<std::string, std::string> files;    // published file, from the out folder, to its digest
    // One digest over all of `bundles` and `files`; it stays empty in the record of a run that
    // stopped before publishing ended.
    std::string stamp;
};

// The same form goes into the manifest, into each bundle's sprite index and into the comparison of
// sprites with one name. Changing it changes the digest of every bundle that has sprites, and
// spriteFrom must follow.
Json spriteJson(const SpriteInfo& sprite) {
    Json layers = Json::array();
    for (const SpriteLayerInfo& layer : sprite.layers)
        layers.push_back(
            {{"file", layer.entry}, {"x", layer.x}, {"y", layer.y}, {"width", layer.width}, {"height", layer.height}});
    return {{"name", sprite.name},
            {"width", sprite.width},
            {"height", sprite.height},
            {"slice", sprite.slice},
            {"layers", std::move(layers)}};
}

// Reads back what spriteJson wrote. A missing key throws, which readManifest answers by dropping
// the whole record.
SpriteInfo spriteFrom(const Json& json) {
    SpriteInfo sprite;
    sprite.name = json.at("name");
    sprite.width = json.at("width");
    sprite.height = json.at("height");
    sprite.slice = json.at("slice");
    for (const Json& layer : json.at("layers"))
        sprite.layers.push_back(
            {layer.at("file"), layer.at("x"), layer.at("y"), layer.at("width"), layer.at("height")});
    return sprite;
}

// An empty manifest is the answer for a missing file, another tool version or another format. No
// job then finds its key, so all of them are due.
Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    std::error_code error;
    if (!fs::exists(file, error)) return manifest;
    try {
        Json json = Json::parse(readFile(file));
        if (json.value("tool", "") != kToolVersion || json.value("format", 0) != 1) return manifest;
        for (auto& [id, done] : json.at("jobs").items()) {
            Manifest::Done record{done.at("key"), {}};
            for (const Json& o : done.at("outputs")) {
                // Filled by position, so the order must follow the fields of Output.
                Output output{o.at("target"), o.at("entry"), o.at("file"), o.at("hash"), std::nullopt};
                if (o.contains("sprite")) output.sprite = spriteFrom(o.at("sprite"));
                record.outputs.push_back(std::move(output));
            }
            manifest.jobs[id] = std::move(record);
        }
        manifest.bundles = json.at("bundles").get<std::map<std::string, std::string>>();
        manifest.files = json.at("files").get<std::map<std::string, std::string>>();
        manifest.stamp = json.value("stamp", "");
    } catch (const std::exception&) {
        // A damaged record only costs a full bake.
        return {};
    }
    return manifest;
}

// The names written here are the ones readManifest asks for. A change of shape needs a new format
// number in both, so that older records are set aside.
void writeManifest(const fs::path& file, const Manifest& manifest) {
    Json jobs = Json::object();
    for (const auto& [id, done] : manifest.jobs) {
        Json outputs = Json::array();
        for (const Output& o : done.outputs) {
            Json output{{"target", o.target}, {"entry", o.entry}, {"file", o.file}, {"hash", o.hash}};
            if (o.sprite) output["sprite"] = spriteJson(*o.sprite);
            outputs.push_back(std::move(output));
        }
        jobs[id] = {{"key", done.key}, {"outputs", std::move(outputs)}};
    }
    Json json{{"format", 1},
              {"tool", kToolVersion},
              {"stamp", manifest.stamp},
              {"bundles", manifest.bundles},
              {"files", manifest.files},
              {"jobs", std::move(jobs)}};
    writeFile(file, json.dump(1));
}

// Joins the tool version, the rule, its parameters and each input's path and content digest, in
// the order listed. Renaming an input or editing one byte of it gives a new key. Whatever else a
// job reads is not noticed, so it has to be listed in `inputs`. `digests` lasts for the run, so a
// source shared by several jobs is hashed once.
std::string jobKey(const Job& job, std::map<std::string, std::string>& digests, const fs::path& root) {
    Hasher hasher;
    hasher.field(kToolVersion).field(job.rule).field(job.params);
    for (const std::string& input : job.inputs) {
        auto found = digests.find(input);
        if (found == digests.end()) found = digests.emplace(input, hashFile(root / input)).first;
        hasher.field(input).field(found->second);
    }
    return hasher.hex();
}

// Depends on the id alone, so a later run finds the same work folder to reuse, empty or remove.
std::string folderOf(const std::string& id) {
    return hashText(id);
}

// Decides by the ending, whatever its case: "Data/LIST.JSON" is deflated, "a.png" is stored.
bool compressed(const std::string& entry) {
    std::string lower = lowerCase(entry);
    return endsWith(lower, ".json") || endsWith(lower, ".txt");
}

// Climbs from `folder` while each level is empty: with the last file of out/a/b gone, b goes, then
// a, and the climb ends at out. `stop` must be a parent written the same way, since paths are
// compared as text. A folder that cannot be read ends the climb too.
void removeEmptyFolders(fs::path folder, const fs::path& stop) {
    std::error_code error;
    while (folder != stop && folder.has_parent_path() && fs::is_empty(folder, error) && !error) {
        fs::remove(folder, error);
        folder = folder.parent_path();
    }
}

// Shared by all workers; the lock keeps each message on a line of its own. Only errors count as
// faults, notes do not.
class Reporter {
public:
    Reporter(std::ostream& progress, std::ostream& errors) : _progress(progress), _errors(errors) {}
    void line(const std::string& text) {
        std::lock_guard lock(_mutex);
        _progress << text << '\n' << std::flush;
    }
    void error(const std::string& text) {
        std::lock_guard lock(_mutex);
        _errors << "error: " << text << '\n' << std::flush;
        ++_faults;
    }
    void note(const std::string& text) {
        std::lock_guard lock(_mutex);
        _errors << "note: " << text << '\n' << std::flush;
    }
    // Read without the lock, so it is to be called only while no worker runs, as bake does before
    // starting them or after joining them.
    int faults() const { return _faults; }

private:
    std::mutex _mutex;
    std::ostream& _progress;
    std::ostream& _errors;
    int _faults = 0;
};

}  // namespace

int bake(const BakeOptions& options) {
    Reporter report(options.progress ? *options.progress : std::cout, options.errors ? *options.errors : std::cerr);
    const fs::path root = options.content;
    // Lives inside the out folder and outlasts the run, since unchanged jobs take their outputs
    // from here.
    const fs::path own = options.out / ".bake";
    const fs::path work = own / "work";
    const fs::path manifestFile = own / "manifest.json";

    Plan plan;
    try {
        plan = makePlan(root, options.soundFont);
    } catch (const BakeError& error) {
        report.error(error.what());
        // Returns before the manifest is touched, so the last run's record stays valid.
        return 1;
    }
    // These faults do not keep the jobs from running. They are counted, though, and so stop the
    // run before it publishes.
    for (const std::string& fault : plan.faults) report.error(fault);

    Manifest previous = readManifest(manifestFile);
    Manifest next;
    // Carried over because a run that stops early has published nothing, and because the
    // publishing step needs the old names to find what has to be removed.
    next.bundles = previous.bundles;
    next.files = previous.files;

    // What must be made again.
    std::map<std::string, std::string> digests;
    std::vector<std::size_t> due;
    std::vector<std::string> keys(plan.jobs.size());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        const Job& job = plan.jobs[i];
        ids.insert(job.id);
        keys[i] = jobKey(job, digests, root);
        auto done = previous.jobs.find(job.id);
        // Fresh means the same key and every work file still present; the files' contents are not
        // read again. An output without a file has nothing to look for.
        bool fresh = done != previous.jobs.end() && done->second.key == keys[i] &&
                     std::all_of(done->second.outputs.begin(), done->second.outputs.end(), [&](const Output& o) {
                         std::error_code error;
                         return o.file.empty() || fs::exists(work / o.file, error);
                     });
        if (fresh)
            next.jobs[job.id] = done->second;
        else
            due.push_back(i);
    }
    // What no source makes any more.
    for (const auto& [id, done] : previous.jobs) {
        // Such a job is not copied into `next` either, so it leaves the manifest along with its
        // folder.
        if (ids.count(id)) continue;
        std::error_code error;
        fs::remove_all(work / folderOf(id), error);
    }

    // Make them, a core each.
    std::vector<std::optional<std::vector<Output>>> made(plan.jobs.size());
    // `cursor` hands each worker the next place in `due`, so no job is taken twice. `finished`
    // counts jobs done, failed ones included, for the progress lines.
    std::atomic<std::size_t> cursor{0}, finished{0};
    auto worker = [&] {
        for (std::size_t n; (n = cursor++) < due.size();) {
            std::size_t i = due[n];
            const Job& job = plan.jobs[i];
            std::error_code error;
            fs::path folder = work / folderOf(job.id);
            // Emptied first, so that nothing from an earlier run mixes with the new outputs.
            fs::remove_all(folder, error);
            fs::create_directories(folder, error);
            try {
                Workshop shop(folder, root);
                std::vector<Output> outputs = job.run(shop);
                // Each worker writes only the slot of its own job, so the vector needs no lock.
                // The slot of a failed job stays empty.
                made[i] = std::move(outputs);
                report.line(fmt::format("[{}/{}] {}", ++finished, due.size(), job.label));
                if (auto note = plan.notes.find(job.id); note != plan.notes.end()) report.note(note->second);
            } catch (const std::exception& fault) {
                ++finished;
                // A failed job does not stop the others; the run goes on and reports every failure
                // at once.
                report.error(fault.what());
                fs::remove_all(folder, error);
            }
        }
    };
    int threads = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more threads than jobs due, and at least one. The calling thread works as well, so the
    // loop below starts at 1: with 8 cores and 3 jobs due, threads is 3 and two are started.
    threads = std::max(1, std::min<int>(threads, static_cast<int>(due.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();

    // Failed jobs get no entry in `next`, which makes them due again in the next run.
    for (std::size_t i : due)
        if (made[i]) next.jobs[plan.jobs[i].id] = {keys[i], std::move(*made[i])};

    auto save = [&] {
        try {
            writeManifest(manifestFile, next);
        } catch (const BakeError& error) {
            report.error(error.what());
        }
    };
    // Saving here keeps the jobs that succeeded, so the next run repeats only the others. The
    // published files have not been touched yet.
    if (report.faults()) {
        save();
        return 1;
    }

    // Gather each target's outputs; a name given twice is a fault of the sources.
    struct Gathered {
        // The pointers lead into next.jobs, which must not change from here until publishing is
        // done.
        std::map<std::string, const Output*> entries;
        std::map<std::string, const Output*> sprites;
        // The key starts with the kind, so a file and a sprite of the same name do not meet.
        std::map<std::string, std::string> makers;  // entry or sprite to the job that made it
    };
    std::map<std::string, Gathered> targets;
    // Gives every planned bundle a target even when no job fills it, so an archive with just the
    // sprite index is still written.
    for (const std::string& name : plan.bundles) targets[name];
    for (const Job& job : plan.jobs) {
        // `at` finds every job, because without faults each one was either fresh or has just been
        // made.
        for (const Output& output : next.jobs.at(job.id).outputs) {
            Gathered& gathered = targets[output.target];
            auto claim = [&](std::map<std::string, const Output*>& table, const std::string& key, const char* what,
                             auto signature) {
                // The first output under a name is kept. Two jobs may give the same name if the
                // content is equal, by hash for files and by JSON text for sprites; if it differs,
                // both jobs are named in the error.
                auto [it, added] = table.emplace(key, &output);
                auto maker = gathered.makers.emplace(std::string(what) + key, job.id);
                if (!added && signature(*it->second) != signature(output) && maker.first->second != job.id)
                    report.error(fmt::format("{} {} of {} is made by {} and by {}", what, key, output.target,
                                             maker.first->second, job.id));
            };
            if (!output.entry.empty())
                claim(gathered.entries, output.entry, "the file", [](const Output& o) { return o.hash; });
            if (output.sprite)
                claim(gathered.sprites, output.sprite->name, "the sprite",
                      [](const Output& o) { return spriteJson(*o.sprite).dump(); });
        }
    }
    if (report.faults()) {
        save();
        return 1;
    }

    // Publish: bundles whose contents changed, folder files that changed, and away with the rest.
    try {
        std::set<std::string> bundles(plan.bundles.begin(), plan.bundles.end());
        std::set<std::string> folders(plan.folders.begin(), plan.folders.end());
        std::map<std::string, std::string> files;
        for (auto& [target, gathered] : targets) {
            // Targets come in name order, so those before this one may already be published when
            // it throws.
            if (!bundles.count(target) && !folders.count(target))
                throw BakeError(fmt::format("{} is neither a bundle nor a folder of bundles.toml", target));
            if (bundles.count(target)) {
                Json sprites = Json::array();
                for (const auto& [name, output] : gathered.sprites) sprites.push_back(spriteJson(*output->sprite));
                std::string index = Json{{"sprites", std::move(sprites)}}.dump();
                Hasher digest;
                // The index is part of the digest, so a sprite whose size or slice changed gets
                // its bundle rewritten even when no file in it did. The maps are sorted, so the
                // order of the jobs has no influence.
                digest.field(index);
                std::vector<ArchiveEntry> entries;
                for (const auto& [entry, output] : gathered.entries) {
                    digest.field(entry).field(output->hash);
                    entries.push_back({entry, work / output->file, {}, compressed(entry)});
                }
                // Goes in last and is counted in the progress line: a bundle of two files is
                // reported as 3 files.
                entries.push_back({std::string(kSpriteIndex), {}, index, true});
                std::string hex = digest.hex();
                fs::path archive = options.out / "Android" / lowerCase(target);
                std::error_code error;
                // A bundle not seen before has an empty digest here, which differs from the new
                // one, so it is written.
                if (next.bundles[target] != hex || !fs::exists(archive, error)) {
                    writeArchive(archive, entries);
                    report.line(
                        fmt::format("bundle {} ({} file{})", target, entries.size(), entries.size() == 1 ? "" : "s"));
                }
                // Set only after the archive is in place. If writing throws, the old digest is
                // saved and the next run tries again.
                next.bundles[target] = hex;
            } else {
                for (const auto& [entry, output] : gathered.entries) {
                    std::string published = target + "/" + entry;
                    files[published] = output->hash;
                    std::error_code error;
                    // Compares with the digest of the last run, not with the published file's
                    // contents; that file only has to exist.
                    if (next.files[published] != output->hash || !fs::exists(options.out / published, error))
                        copyFile(work / output->file, options.out / published);
                }
            }
        }
        for (auto it = next.bundles.begin(); it != next.bundles.end();) {
            if (bundles.count(it->first)) {
                ++it;
                continue;
            }
            std::error_code error;
            fs::remove(options.out / "Android" / lowerCase(it->first), error);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = next.bundles.erase(it);
        }
        // next.files still holds the last run's list here, and `files` holds this run's. What is
        // only in the old list goes, together with the folders it leaves empty.
        for (const auto& [published, hash] : next.files) {
            if (files.count(published)) continue;
            std::error_code error;
            fs::remove(options.out / published, error);
            removeEmptyFolders((options.out / published).parent_path(), options.out);
        }
        // Must come after the removal above, which needs the old list.
        next.files = std::move(files);

        Hasher stamp;
        for (const auto& [name, hex] : next.bundles) stamp.field(name).field(hex);
        for (const auto& [name, hex] : next.files) stamp.field(name).field(hex);
        next.stamp = stamp.hex();
        std::error_code error;
        // An unchanged stamp is not written again, so the file changes only when published content
        // did. After a run that failed, the recorded stamp is empty, and the next good run writes
        // the file in any case.
        if (next.stamp != previous.stamp || !fs::exists(options.out / "stamp", error))
            writeFile(options.out / "stamp", next.stamp + "\n");
    } catch (const BakeError& error) {
        report.error(error.what());
        // Records the bundles finished before the failure, so they need not be written again.
        save();
        return 1;
    }
    save();
    if (due.empty()) report.line(fmt::format("content up to date ({} assets)", plan.jobs.size()));
    return 0;
}

}  // namespace bake
