/*
 * Puts KeyValueStore through reopening, a kill in the middle of a save, two processes writing at
 * once, a read-only folder, a write that does not fit, and a damaged file. Kills, dropped rights
 * and file size limits are tried in forked children, since they would end or cripple the process
 * that runs the tests. Afterwards the parent opens the same folder anew and judges by what it
 * finds there. The fixture fails a test that leaves a logged error uncleared.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <random>

#include "engine/store/ChildProcess.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"

using engine::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Errors logged in a forked child stay in the child's own copy of the count and never show
    // here, so child bodies check the count themselves where it matters.
    void TearDown() override { EXPECT_EQ(engine::Log::errorCount(), 0) << log.all(); }

    TempFolder folder;
    LogCapture log;
};

// Tests run as root too, and root writes into any folder; such a test drops to an ordinary user in a child.
int runAsOrdinaryUser(const std::filesystem::path& folder, const std::function<int()>& body) {
    return runInChild([&] {
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The order matters: the folder is given away and the group changed while the process
            // is still root, because after setuid it may do neither. If a step fails, the body
            // does not run and 90 comes back.
            if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
                return 90;
            }
        }
        return body();
    });
}

// A throwaway store, as a scripted run keeps in its own folder, does not wait for the disk and keeps the same.
TEST_F(KeyValueStoreTest, KeepsEachKindOfValueAcrossOpenings) {
    // The 30 bytes are 28 of JSON, the NUL and one letter after it, so a value cut off at the NUL
    // would not compare equal.
    const std::string text("{\"userNickName\":\"みらの\"}\0tail", 30);
    for (auto durability : {KeyValueStore::Durability::Lasting, KeyValueStore::Durability::Throwaway}) {
        SCOPED_TRACE(static_cast<int>(durability));
        // Nothing creates this folder beforehand, so the store has to. Each durability gets its
        // own, or the second round would find the values of the first.
        auto place = folder.path() / std::to_string(static_cast<int>(durability));
        {
            KeyValueStore store(place, durability);
            EXPECT_TRUE(store.setString("appData", text));
            EXPECT_TRUE(store.setInt("count", -7));
            EXPECT_TRUE(store.setFloat("volume", 0.15f));
            EXPECT_TRUE(store.write({{"a", std::string("1")}, {"b", 2}, {"count", 8}}));
            EXPECT_TRUE(store.setString("gone", "x"));
            EXPECT_TRUE(store.deleteKey("gone"));
            EXPECT_TRUE(store.deleteKey("never there"));
        }
        KeyValueStore store(place, durability);
        EXPECT_EQ(store.getString("appData"), text);
        EXPECT_EQ(store.getInt("count"), 8);
        EXPECT_EQ(store.getFloat("volume"), 0.15f);
        EXPECT_EQ(store.getString("a"), "1");
        EXPECT_EQ(store.getInt("b"), 2);
        EXPECT_TRUE(store.hasKey("a"));
        EXPECT_FALSE(store.hasKey("gone"));
        // Missing keys and keys of another kind give the fallback.
        EXPECT_EQ(store.getString("gone", "none"), "none");
        EXPECT_EQ(store.getString("count", "none"), "none");
        EXPECT_EQ(store.getInt("volume", -1), -1);
        // Not even a whole number is converted: "count" holds 8, yet asking for a float gives 2.5.
        EXPECT_EQ(store.getFloat("count", 2.5f), 2.5f);
    }
}

// A child saves both records over and over; it is killed at random moments, and every time both keys must come
// from the same save.
TEST_F(KeyValueStoreTest, ABatchLandsWholeWhenTheProcessIsKilledDuringIt) {
    // The fixed seed makes the drawn numbers the same in every run; where the kill lands still
    // depends on scheduling.
    std::mt19937 random(1229);
    const std::string padding(20000, '.');
    for (int round = 0; round < 50; ++round) {
        // The child sends one byte through this pipe after each finished save, which tells the
        // parent how far it has come.
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        std::fflush(nullptr);
        pid_t child = fork();
        if (child == 0) {
            // With no reading end of its own, the child cannot outlive the parent for long: its
            // next write to the pipe fails or raises SIGPIPE.
            close(progress[0]);
            KeyValueStore store(folder.path());
            for (int save = 0;; ++save) {
                // Both keys get the same text, starting with "7/3" for save 3 of round 7, so any
                // difference between them betrays half a save. The padding gives each save enough
                // work for a kill to land inside it.
                std::string value = fmt::format("{}/{}{}", round, save, padding);
                if (!store.write({{"appData", value}, {"charData", value}})) _exit(3);
                char tick = 1;
                if (::write(progress[1], &tick, 1) != 1) _exit(4);
            }
        }
        // While the parent held a writing end too, a read after the child's death would wait
        // forever instead of returning 0.
        close(progress[1]);
        // Let it get some saves done, then strike at a random point of the next ones.
        for (int saves = static_cast<int>(random() % 4) + 1; saves > 0; --saves) {
            char tick;
            ASSERT_EQ(read(progress[0], &tick, 1), 1) << "the child stopped saving in round " << round;
        }
        // Up to 299,999 empty turns. The asm statement keeps the optimiser from dropping the loop.
        for (unsigned spin = random() % 300000; spin > 0; --spin) asm volatile("" ::: "memory");
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped, none of its writes or locks can still be in play when the
        // store is opened.
        waitpid(child, &status, 0);
        close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself in round " << round;

        KeyValueStore store(folder.path());
        std::string app = store.getString("appData");
        std::string characters = store.getString("charData");
        // The first 12 characters include the round and save numbers, so a mismatch is reported
        // briefly before the full 20,000 are compared.
        ASSERT_EQ(app.substr(0, 12), characters.substr(0, 12)) << "round " << round;
        ASSERT_EQ(app, characters) << "round " << round;
        // Two empty strings would be equal too, but at least one save was finished before the
        // kill, so something must be there.
        ASSERT_FALSE(app.empty()) << "round " << round;
    }
}

TEST_F(KeyValueStoreTest, TwoCopiesOfTheAppSaveAtTheSameTime) {
    constexpr int kSaves = 150;
    auto copy = [&](int id) {
        return [&, id] {
            KeyValueStore store(folder.path());
            for (int i = 0; i < kSaves; ++i) {
                std::string own = fmt::format("copy{}", id);
                CHILD_CHECK(store.write({{"shared", fmt::format("{}:{}", id, i)}, {own, i}}));
                // Only this process writes the key, so it must read back what it just saved,
                // whatever the other one does in between.
                CHILD_CHECK(store.getInt(own) == i);
            }
            CHILD_CHECK(engine::Log::errorCount() == 0);
            return 0;
        };
    };
    // The two children run side by side: each is started before the other is waited for.
    std::fflush(nullptr);
    pid_t first = fork();
    if (first == 0) _exit(copy(0)());
    int second = runInChild(copy(1));
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(second, 0);

    KeyValueStore store(folder.path());
    EXPECT_EQ(store.getInt("copy0"), kSaves - 1);
    EXPECT_EQ(store.getInt("copy1"), kSaves - 1);
    std::string shared = store.getString("shared");
    // The last batch to land decides, and each child's last one has i = 149, so the value is
    // "0:149" or "1:149". A lower number would mean that an older save replaced a newer one.
    EXPECT_TRUE(shared == fmt::format("0:{}", kSaves - 1) || shared == fmt::format("1:{}", kSaves - 1)) << shared;
}

TEST_F(KeyValueStoreTest, AReadOnlyFolderKeepsWhatIsStoredAndRefusesWrites) {
    std::filesystem::path empty = folder.path() / "empty";
    int code = runAsOrdinaryUser(folder.path(), [&] {
        // Made in the child so that it belongs to the user who later changes its mode; chmod is
        // refused to anyone but the owner and root.
        CHILD_CHECK(std::filesystem::create_directory(empty));
        {
            KeyValueStore store(folder.path());
            CHILD_CHECK(store.setString("appData", "kept"));
            CHILD_CHECK(store.setInt("count", 5));
        }
        CHILD_CHECK(chmod(folder.path().c_str(), 0555) == 0);
        CHILD_CHECK(chmod(empty.c_str(), 0555) == 0);
        {
            KeyValueStore store(folder.path());
            CHILD_CHECK(store.getString("appData") == "kept");
            CHILD_CHECK(store.getInt("count") == 5);
            // Counting starts anew here, so the errors asked for below come from the three refused
            // writes and not from opening the store.
            engine::Log::resetErrorCount();
            CHILD_CHECK(!store.setString("appData", "lost"));
            CHILD_CHECK(!store.write({{"appData", std::string("lost")}, {"count", 6}}));
            CHILD_CHECK(!store.deleteKey("count"));
            CHILD_CHECK(engine::Log::errorCount() >= 3);
            CHILD_CHECK(store.getString("appData") == "kept");
            CHILD_CHECK(store.getInt("count") == 5);
        }
        {
            // A read-only folder with no store in it yet: nothing to read, nothing written, no crash.
            KeyValueStore store(empty);
            CHILD_CHECK(store.getString("appData", "none") == "none");
            CHILD_CHECK(!store.hasKey("appData"));
            CHILD_CHECK(!store.setString("appData", "lost"));
        }
        CHILD_CHECK(chmod(folder.path().c_str(), 0755) == 0);
        KeyValueStore store(folder.path());
        CHILD_CHECK(store.getString("appData") == "kept");
        CHILD_CHECK(store.setString("appData", "new"));
        return 0;
    });
    EXPECT_EQ(code, 0);
    KeyValueStore store(folder.path());
    EXPECT_EQ(store.getString("appData"), "new");
    EXPECT_EQ(store.getInt("count"), 5);
}

TEST_F(KeyValueStoreTest, AFullDiskFailsTheWriteAndKeepsTheOldValues) {
    {
        KeyValueStore store(folder.path());
        ASSERT_TRUE(store.write({{"appData", std::string("kept")}, {"charData", std::string("kept too")}}));
    }
    // A cap on the size of any file the child writes stands in for a full disk.
    int code = runInChild([&] {
        // A write past the limit raises SIGXFSZ, which ends a process by default. Ignored, it lets
        // the write fail with an error that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        KeyValueStore store(folder.path());
        engine::Log::resetErrorCount();
        std::string big(1 << 20, 'y');
        CHILD_CHECK(!store.write({{"appData", big}, {"charData", big}}));
        CHILD_CHECK(engine::Log::errorCount() >= 1);
        CHILD_CHECK(store.getString("appData") == "kept");
        // The store goes on working once there is room again.
        CHILD_CHECK(store.setString("small", "fits"));
        return 0;
    });
    EXPECT_EQ(code, 0);
    KeyValueStore store(folder.path());
    EXPECT_EQ(store.getString("appData"), "kept");
    EXPECT_EQ(store.getString("charData"), "kept too");
    EXPECT_EQ(store.getString("small"), "fits");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndANewStoreBegun) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"not a database", [](std::string& bytes) { bytes = std::string(8192, 'z'); }},
        {"pages overwritten",
         [](std::string& bytes) {
             // Bytes 4096 to 12,287 are overwritten. The start of the file stays whole, so it
             // still looks like a database and the damage shows only further in.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xa5');
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder place;
        {
            KeyValueStore store(place.path());
            // 300 values of 100 bytes come to 30,000 bytes, which takes the file past the 12,288
            // that the second case needs.
            for (int i = 0; i < 300; ++i) store.setString(fmt::format("key{}", i), std::string(100, 'v'));
        }
        std::filesystem::path file = place.path() / KeyValueStore::kFileName;
        std::string bytes = readFile(file);
        damage.apply(bytes);
        writeFile(file, bytes);

        {
            KeyValueStore store(place.path());
            // The damage must be reported on opening, before any key is asked for.
            EXPECT_TRUE(log.errorMentions("damaged")) << log.all();
            log.expectedErrors();
            EXPECT_FALSE(store.hasKey("key1"));
            EXPECT_TRUE(store.setString("appData", "fresh"));
        }
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(place.path())) {
            if (entry.path().filename().string().starts_with("store.sqlite.damaged-")) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        // The file set aside must hold the damaged bytes unchanged, so that whatever is left in
        // them is not lost.
        EXPECT_EQ(readFile(aside[0]), bytes);
        KeyValueStore store(place.path());
        EXPECT_EQ(store.getString("appData"), "fresh");
        EXPECT_EQ(log.errors().size(), 0u) << log.all();
    }
}

}  // namespace
