/*
 * Checks that stored secrets survive reopening, stay unreadable on disk, and withstand damaged
 * files and two writers at once, and that a store picks its backend by what the session offers.
 * The tests work in temporary folders, mostly with the file backend forced so that no desktop
 * service is involved. Where a first store must be closed before the next one reads the same
 * folder, it lives in an inner scope. The fixture's tear-down demands an error count of zero and a
 * log without the secret, so a test that provokes errors has to clear them itself.
 */
#include "engine/store/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "engine/store/ChildProcess.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"

using engine::CredentialBackend;
using engine::CredentialStore;

namespace {

const std::string kSecret = "correct horse battery staple";

class CredentialStoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(engine::Log::errorCount(), 0) << log.all();
        EXPECT_EQ(log.all().find(kSecret), std::string::npos) << "a secret reached the log";
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(CredentialStoreTest, KeepsNamedSecretsAcrossOpenings) {
    {
        CredentialStore store(folder.path(), CredentialBackend::File);
        EXPECT_EQ(store.backend(), CredentialBackend::File);
        // A name that was never stored reads as nullopt, and removing it still counts as success.
        EXPECT_EQ(store.get("backupPassword"), std::nullopt);
        EXPECT_TRUE(store.remove("backupPassword"));
        EXPECT_TRUE(store.set("backupPassword", "first"));
        EXPECT_TRUE(store.set("backupPassword", kSecret));
        // Eight bytes: a NUL, six letters and 0xFF. Without the explicit length the string would
        // end at the leading NUL and be empty.
        EXPECT_TRUE(store.set("other", std::string("\0binary\xff", 8)));
        EXPECT_TRUE(store.set("empty", ""));
    }
    CredentialStore store(folder.path(), CredentialBackend::File);
    EXPECT_EQ(store.get("backupPassword"), kSecret);
    EXPECT_EQ(store.get("other"), std::string("\0binary\xff", 8));
    EXPECT_EQ(store.get("empty"), "");
    EXPECT_TRUE(store.remove("other"));
    EXPECT_EQ(store.get("other"), std::nullopt);
    // Opened while the second store is still alive, this one must see the same value, so removing
    // "other" cost no other secret.
    EXPECT_EQ(CredentialStore(folder.path(), CredentialBackend::File).get("backupPassword"), kSecret);
}

TEST_F(CredentialStoreTest, FilesAreTheOwnersOnlyAndHoldNoSecretInTheClear) {
    mode_t previous = umask(0);  // the files must not take their modes from a lax umask
    {
        CredentialStore store(folder.path(), CredentialBackend::File);
        EXPECT_TRUE(store.set("backupPassword", kSecret));
        EXPECT_TRUE(store.set("backupPassword2", kSecret + kSecret));
    }
    // The mask belongs to the whole process, so later tests would inherit the lax one.
    umask(previous);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
        struct stat info {};
        ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << names.back();
        EXPECT_EQ(info.st_uid, getuid()) << names.back();
        std::string bytes = readFile(entry.path());
        EXPECT_EQ(bytes.find(kSecret), std::string::npos) << names.back();
        // The names of secrets must not be readable either; this search finds "backupPassword2" as
        // well.
        EXPECT_EQ(bytes.find("backupPassword"), std::string::npos) << names.back();
    }
    std::sort(names.begin(), names.end());
    // No temporary file is left behind.
    EXPECT_EQ(names, (std::vector<std::string>{"credentials.key", "credentials.sealed"}));
}

// Each case spoils one of the two files while the store is open and goes on with the same object,
// so the damage has to be noticed on the next read, not just on opening.
TEST_F(CredentialStoreTest, DamagedFilesAreSetAsideAndSecretsStartAnew) {
    struct Damage {
        const char* name;
        const char* file;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"a flipped bit", "credentials.sealed", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }},
        {"cut short", "credentials.sealed", [](std::string& bytes) { bytes.resize(10); }},
        {"another key", "credentials.key", [](std::string& bytes) { bytes[0] ^= 1; }},
        {"a key cut short", "credentials.key", [](std::string& bytes) { bytes.resize(5); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder place;
        CredentialStore store(place.path(), CredentialBackend::File);
        ASSERT_TRUE(store.set("backupPassword", kSecret));
        std::filesystem::path file = place.path() / damage.file;
        std::string bytes = readFile(file);
        damage.apply(bytes);
        writeFile(file, bytes);

        EXPECT_EQ(store.get("backupPassword"), std::nullopt);
        EXPECT_TRUE(log.errorMentions("damaged")) << log.all();
        EXPECT_TRUE(store.set("backupPassword", "anew"));
        EXPECT_EQ(store.get("backupPassword"), "anew");
        EXPECT_TRUE(log.errorMentions("set aside")) << log.all();
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(place.path())) {
            aside += entry.path().filename().string().find(".damaged-") != std::string::npos;
        }
        EXPECT_GE(aside, 1);
        // This has to come before expectedErrors(), which drops the captured error lines:
        // tear-down could no longer find the secret in them.
        EXPECT_EQ(log.all().find(kSecret), std::string::npos);
        log.expectedErrors();
    }
}

// Two processes each add 25 names to the same folder. A store that wrote back an outdated copy of
// the file would drop names of the other process, so all 50 are read back at the end.
TEST_F(CredentialStoreTest, TwoCopiesOfTheAppLoseNoneOfEachOthersSecrets) {
    constexpr int kNames = 25;
    auto copy = [&](int id) {
        // id is captured by value because this lambda outlives the call that made it.
        return [&, id] {
            CredentialStore store(folder.path(), CredentialBackend::File);
            for (int i = 0; i < kNames; ++i) CHILD_CHECK(store.set(fmt::format("copy{}-{}", id, i), kSecret));
            CHILD_CHECK(engine::Log::errorCount() == 0);
            return 0;
        };
    };
    std::fflush(nullptr);
    pid_t first = fork();
    // _exit ends the child here. If it ran on through the test, its copy of the fixture would
    // remove the folder that the others still use.
    if (first == 0) _exit(copy(0)());
    EXPECT_EQ(runInChild(copy(1)), 0);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    CredentialStore store(folder.path(), CredentialBackend::File);
    for (int id = 0; id < 2; ++id) {
        for (int i = 0; i < kNames; ++i) EXPECT_EQ(store.get(fmt::format("copy{}-{}", id, i)), kSecret) << id << i;
    }
}

TEST_F(CredentialStoreTest, ChoosesTheFileWithoutASessionBus) {
    TempFolder runtime;
    // Copied into a string because the pointer from getenv may not survive the changes below. A
    // variable that was unset or empty ends up unset.
    std::string address = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    std::string runtimeDir = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A bus can also be found through a socket in the runtime folder, so an empty folder takes its
    // place.
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    CredentialStore store(folder.path());
    if (!address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    if (runtimeDir.empty()) {
        unsetenv("XDG_RUNTIME_DIR");
    } else {
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    }
    EXPECT_EQ(store.backend(), CredentialBackend::File);
    EXPECT_TRUE(store.set("backupPassword", kSecret));
    EXPECT_EQ(store.get("backupPassword"), kSecret);

    EXPECT_EQ(engine::credentialBackendNamed("auto"), CredentialBackend::Automatic);
    EXPECT_EQ(engine::credentialBackendNamed("secret-service"), CredentialBackend::SecretService);
    EXPECT_EQ(engine::credentialBackendNamed("file"), CredentialBackend::File);
    EXPECT_EQ(engine::credentialBackendNamed("keyring"), std::nullopt);
}

// Runs only where a desktop secret service answers; it leaves nothing behind in it. A service that cannot keep the
// secret (a locked keyring with no way to ask for its password) passes it to the file.
TEST_F(CredentialStoreTest, TheSecretServiceKeepsNamedSecrets) {
    // The process id keeps test runs going on at the same time from sharing an entry in the real
    // service.
    std::string name = fmt::format("test-{}", getpid());
    {
        CredentialStore store(folder.path());
        if (store.backend() != CredentialBackend::SecretService) GTEST_SKIP() << "no secret service on this machine";
        EXPECT_EQ(store.get(name), std::nullopt);
        EXPECT_TRUE(store.set(name, kSecret));
    }
    CredentialStore store(folder.path());
    EXPECT_EQ(store.get(name), kSecret);
    EXPECT_TRUE(store.remove(name));
    EXPECT_EQ(store.get(name), std::nullopt);
}

}  // namespace
