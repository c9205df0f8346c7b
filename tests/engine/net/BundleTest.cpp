/*
 * Checks archives of named assets, first read straight from a file and then through a cache that
 * downloads them. The plain tests write an archive with writeBundle, open it and compare what
 * comes back with the entries that went in. The cache tests run a local server whose handler
 * answers on the server's threads, while the test thread pumps the engine until a request is done.
 * The served bytes and the release flag are shared between those threads under the fixture's
 * mutex; the download count is atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the
// archive's bytes unchanged on every platform.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the same bytes for the same size and seed, so expected contents need not be kept. The sum
// is cut to its low byte: with seed 'b' (98), index 13 gives 98 + 91 + 1 = 190 before the cast.
std::string pattern(std::size_t size, char seed) {
    std::string bytes(size, 0);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7 + i / 13);
    return bytes;
}

// The false marks entries stored as they are; the last two leave that flag at its default. Tests
// rely on the order too: names() must return it, and some pick entries by index.
const std::vector<BundleEntry> kEntries{
    {"bg.webp", pattern(5000, 'b'), false},
    {"faces/normal_0.png", pattern(3000, 'f'), false},
    {"voice/hello.ogg", pattern(20000, 'v')},
    {"text/readme", "読んでね"},
};

// Leaves nothing behind in the folder, so a caller can count the files there. A failed write is
// recorded with EXPECT, since ASSERT cannot be used in a function that returns a value, and the
// test goes on.
std::string bundleBytes(const std::filesystem::path& folder, const std::vector<BundleEntry>& entries = kEntries) {
    auto file = folder / "made.zip";
    std::string error;
    EXPECT_TRUE(writeBundle(file, entries, &error)) << error;
    std::string bytes = slurp(file);
    std::filesystem::remove(file);
    return bytes;
}

TEST(Bundle, FindsAndReadsAssetsByNameWithOrWithoutExtension) {
    nettest::TempFolder temp;
    std::string error;
    ASSERT_TRUE(writeBundle(temp.path / "b.zip", kEntries, &error)) << error;
    BundleResult opened = Bundle::open(temp.path / "b.zip", Bundle::Check::Contents);
    ASSERT_FALSE(opened.failed()) << opened.error;
    const Bundle& bundle = *opened.bundle;
    EXPECT_EQ(bundle.names(),
              (std::vector<std::string>{"bg.webp", "faces/normal_0.png", "voice/hello.ogg", "text/readme"}));

    // The extension, the folder or both may be left out: "normal_0" has to lead to
    // "faces/normal_0.png".
    struct Case {
        const char* asked;
        const char* found;
    } cases[] = {{"bg.webp", "bg.webp"},
                 {"bg", "bg.webp"},
                 {"faces/normal_0", "faces/normal_0.png"},
                 {"normal_0", "faces/normal_0.png"},
                 {"hello", "voice/hello.ogg"},
                 {"readme", "text/readme"}};
    for (auto c : cases) {
        ASSERT_EQ(bundle.find(c.asked), std::optional<std::string>(c.found)) << c.asked;
        auto entry = std::find_if(kEntries.begin(), kEntries.end(), [&](auto& e) { return e.name == c.found; });
        EXPECT_EQ(bundle.read(c.asked), std::optional<std::string>(entry->bytes)) << c.asked;
    }
    // Near misses: the start of a name, a folder alone, and a right name with the wrong extension
    // must not match.
    for (const char* absent : {"", "b", "faces", "normal", "hello.png"}) {
        EXPECT_FALSE(bundle.contains(absent)) << absent;
        EXPECT_FALSE(bundle.read(absent)) << absent;
    }
}

TEST(Bundle, ReadsFromManyThreadsAtOnce) {
    nettest::TempFolder temp;
    ASSERT_TRUE(writeBundle(temp.path / "b.zip", kEntries));
    auto bundle = Bundle::open(temp.path / "b.zip").bundle;
    ASSERT_TRUE(bundle);
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                // Each thread starts one entry further on: in the first round threads 0 to 3 read
                // entries 0 to 3, so different entries are read side by side.
                const auto& entry = kEntries[(t + i) % kEntries.size()];
                if (bundle->read(entry.name) != entry.bytes) ++wrong;
            }
        });
    for (auto& r : readers) r.join();
    EXPECT_EQ(wrong, 0);
}

// A bundle of many entries is checked by several readers at once; whichever finds a damaged entry, the first damaged
// one in the archive is named, and an undamaged copy passes.
TEST(Bundle, TheCheckNamesTheFirstDamagedEntryOfMany) {
    nettest::TempFolder temp;
    std::vector<BundleEntry> entries;
    for (int i = 0; i < 64; ++i)
        entries.push_back({fmt::format("parts/p{:02}.webp", i), pattern(4000 + 37 * i, static_cast<char>(i)), false});
    std::string bytes = bundleBytes(temp.path, entries);
    auto write = [&](const std::string& what) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is opened as a bundle.
        std::ofstream(temp.path / "many.zip", std::ios::binary | std::ios::trunc) << what;
        return Bundle::open(temp.path / "many.zip", Bundle::Check::Contents);
    };
    BundleResult sound = write(bytes);
    ASSERT_FALSE(sound.failed()) << sound.error;
    EXPECT_EQ(sound.bundle->names().size(), 64u);

    // The indices rise within each case, so the first is the one the error has to name and the
    // last is one it must not.
    for (std::vector<int> damaged : {std::vector{63}, std::vector{41, 57}, std::vector{3, 40, 62}}) {
        std::string copy = bytes;
        for (int i : damaged) {
            // The bytes can be found in the archive because the entries are stored as they are.
            // Each entry is 37 bytes longer than the one before, so no earlier entry can contain
            // it and the search lands on the right one.
            auto at = copy.find(entries[static_cast<std::size_t>(i)].bytes);
            ASSERT_NE(at, std::string::npos);
            // An offset of 100 is well inside the contents, so the archive's directory stays
            // intact, and the XOR is certain to change the byte.
            copy[at + 100] ^= 0x55;
        }
        BundleResult result = write(copy);
        ASSERT_TRUE(result.failed()) << damaged[0];
        EXPECT_NE(result.error.find(entries[static_cast<std::size_t>(damaged[0])].name), std::string::npos)
            << result.error;
        if (damaged.size() > 1) {
            EXPECT_EQ(result.error.find(entries[static_cast<std::size_t>(damaged.back())].name), std::string::npos)
                << result.error;
        }
        // Opened without the check, the directory alone is sound.
        EXPECT_FALSE(Bundle::open(temp.path / "many.zip").failed());
    }
}

TEST(Bundle, MissingOrBrokenFilesAreErrors) {
    nettest::TempFolder temp;
    std::ofstream(temp.path / "junk.zip") << "no archive at all";
    for (const char* name : {"absent.zip", "junk.zip"}) {
        BundleResult result = Bundle::open(temp.path / name);
        EXPECT_TRUE(result.failed()) << name;
        EXPECT_FALSE(result.error.empty()) << name;
    }
}

class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The client accepts the server only if it is given this certificate to trust.
        certificate.writePem(temp.path / "ca.pem");
        served = bundleBytes(temp.path);
        // The last part of the address picks the answer: "slow" is held back, "missing" gets a
        // 404, and other names get the served bytes. The count goes up before anything can block,
        // so a test can tell that a slow request has arrived.
        server.routes().Get(R"(/app_assets/v1/Android/(\w+))", [this](const httplib::Request& req, auto& res) {
            ++downloads;
            if (req.matches[1] == "slow") {
                // This lock has to end with its block: the mutex is not recursive, and taking it
                // again below while still holding it would deadlock. The wait gives up after 15 s,
                // so the handler cannot hang for good.
                std::unique_lock lock(mutex);
                releasedSlow.wait_for(lock, std::chrono::seconds(15), [this] { return slowReleased; });
            }
            if (req.matches[1] == "missing") {
                res.status = 404;
                return;
            }
            std::lock_guard lock(mutex);
            res.set_content(served, "application/zip");
        });
        server.start();
        http = std::make_shared<HttpClient>(engine, HttpSettings{.caFile = temp.path / "ca.pem"});
    }

    // Runs before the members are destroyed, so a handler still held on "slow" can finish and does
    // not delay the server's stop.
    void TearDown() override {
        std::lock_guard lock(mutex);
        slowReleased = true;
        releasedSlow.notify_all();
    }

    std::string url(const std::string& name) { return server.url("/app_assets/v1/Android/" + name); }

    // If the pump gives up, the test is marked as failed and an empty result is returned, so an
    // unfinished task is not asked for its result.
    BundleResult await(const BundleRequest& request) {
        EXPECT_TRUE(nettest::pump(engine, [&] { return request.done(); }));
        return request.done() ? request.task().result() : BundleResult{};
    }

    // Lists everything in the folder, so leftover partial files show up too. The folder must exist
    // or the iterator throws; callers construct a BundleCache first.
    std::vector<std::filesystem::path> cached() {
        std::vector<std::filesystem::path> files;
        for (auto& entry : std::filesystem::directory_iterator(temp.path / "cache")) files.push_back(entry.path());
        return files;
    }

    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost,IP:127.0.0.1"};
    std::mutex mutex;
    std::condition_variable releasedSlow;
    bool slowReleased = false;
    std::string served;
    std::atomic<int> downloads{0};
    // After what its handlers use, so that it stops before they are gone.
    nettest::TestServer server{certificate};
    Engine engine;
    std::shared_ptr<HttpClient> http;
};

TEST_F(BundleCacheTest, DownloadsOnceForEachAddressAndVersion) {
    {
        BundleCache cache(engine, http, temp.path / "cache");
        ASSERT_TRUE(cache.ready());
        BundleRequest first = cache.load(url("fortune"), 1);
        // Asked for while the first request is under way, so it shares that download: it is done
        // when the first is, and the count stays at 1.
        BundleRequest same = cache.load(url("fortune"), 1);
        BundleResult result = await(first);
        ASSERT_FALSE(result.failed()) << result.error;
        EXPECT_FALSE(result.fromCache);
        // The download, once checked, is the stored file and is read from there: nothing else is left beside it.
        EXPECT_EQ(result.bundle->file(), cache.fileFor(url("fortune"), 1));
        EXPECT_EQ(cached(), std::vector{cache.fileFor(url("fortune"), 1)});
        EXPECT_EQ(result.bundle->read("bg"), kEntries[0].bytes);
        EXPECT_TRUE(same.done());
        EXPECT_EQ(first.progress(), 1.f);
        EXPECT_EQ(downloads, 1);
    }
    // As on the next run.
    BundleCache cache(engine, http, temp.path / "cache");
    EXPECT_TRUE(cache.contains(url("fortune"), 1));
    BundleResult again = await(cache.load(url("fortune"), 1));
    ASSERT_FALSE(again.failed()) << again.error;
    EXPECT_TRUE(again.fromCache);
    EXPECT_EQ(again.bundle->read("voice/hello"), kEntries[2].bytes);
    EXPECT_EQ(downloads, 1);

    // A new version of the same address is downloaded, taking the count from 1 to 2, and replaces
    // the stored file of version 1.
    BundleResult newer = await(cache.load(url("fortune"), 2));
    ASSERT_FALSE(newer.failed()) << newer.error;
    EXPECT_EQ(downloads, 2);
    EXPECT_FALSE(cache.contains(url("fortune"), 1));
    EXPECT_EQ(cached(), std::vector{cache.fileFor(url("fortune"), 2)});
}

TEST_F(BundleCacheTest, NeverStoresABrokenDownloadAndTriesAgainNextTime) {
    std::string good = served;
    std::string damaged = bundleBytes(temp.path, {{"bg.webp", pattern(5000, 'b'), false}});
    // The entry is stored as it is, so the middle of the archive is the middle of its bytes.
    damaged[damaged.size() / 2] ^= 0x55;
    // In the "not found" case the body is sound, and the failure comes from the 404 alone.
    struct Case {
        const char* what;
        std::string body;
        const char* name;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "fortune"},
        {"damaged entry", damaged, "fortune"},
        {"not found", good, "missing"},
    };
    BundleCache cache(engine, http, temp.path / "cache");
    for (const auto& c : cases) {
        {
            // The handler reads these bytes on a server thread, so they are replaced only under
            // the mutex.
            std::lock_guard lock(mutex);
            served = c.body;
        }
        BundleResult result = await(cache.load(url(c.name), 1));
        EXPECT_TRUE(result.failed()) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_FALSE(cache.contains(url(c.name), 1)) << c.what;
        EXPECT_TRUE(cached().empty()) << c.what;
    }
    {
        std::lock_guard lock(mutex);
        served = good;
    }
    // Counting from here keeps the check independent of how many requests the failed cases made.
    // The retry uses the name and version that failed before, so a remembered failure would show
    // as no new download.
    int before = downloads;
    BundleResult retried = await(cache.load(url("fortune"), 1));
    ASSERT_FALSE(retried.failed()) << retried.error;
    EXPECT_EQ(downloads, before + 1);
    EXPECT_TRUE(cache.contains(url("fortune"), 1));
}

TEST_F(BundleCacheTest, OpensLocalFiles) {
    BundleCache cache(engine, http, temp.path / "cache");
    ASSERT_TRUE(writeBundle(temp.path / "local.zip", kEntries));
    BundleResult local = await(cache.openFile(temp.path / "local.zip"));
    ASSERT_FALSE(local.failed()) << local.error;
    EXPECT_EQ(local.bundle->read("readme"), "読んでね");
    EXPECT_TRUE(await(cache.openFile(temp.path / "nothing.zip")).failed());
    EXPECT_EQ(downloads, 0);
}

TEST_F(BundleCacheTest, DroppingTheCacheEndsItsDownloads) {
    // Declared outside the block so that it outlives the cache and can still be asked how it
    // ended.
    BundleRequest request;
    {
        BundleCache cache(engine, http, temp.path / "cache");
        request = cache.load(url("slow"), 1);
        // Waits until the handler has been entered, so that the cache is dropped in the middle of
        // a transfer.
        ASSERT_TRUE(nettest::pump(engine, [&] { return downloads > 0; }));
    }
    // No frame is pumped after the block, so the cache's destruction itself must have completed
    // the request.
    ASSERT_TRUE(request.done());
    EXPECT_TRUE(request.task().result().failed());
    // The half-written file goes as the web client lets go of the request.
    EXPECT_TRUE(nettest::pump(engine, [&] { return cached().empty(); }));
}

}  // namespace
