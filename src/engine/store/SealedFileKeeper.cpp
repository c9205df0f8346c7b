/*
 * Keeps named secrets encrypted with libsodium, reading and rewriting the whole set on each call.
 * Both get and change open the key file, lock it, read the key and load the sealed file into a
 * map; set and remove are small edits passed to change, which seals the map again through save and
 * placeNew. The lock sits on the key file because the sealed file is replaced at each save, and a
 * lock on it would stay with the old one. A damaged file stops a read but is moved aside by a
 * write, which then starts from an empty set.
 */
#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/CredentialKeepers.h"
#include "engine/store/SetAside.h"

// The secrets live in one sealed file: a tag, a fresh nonce, and the secretbox of every name and secret, each a
// four-byte little-endian length and its bytes. The key is a file of its own. Both are created readable by the user
// only, whole or not at all, and replaced by renaming, so a crash leaves the old or the new file and never a part.

namespace engine {
namespace {

// Checked before anything is decrypted: a file that starts with other bytes counts as damaged, and
// the next change moves it aside.
constexpr std::string_view kTag = "MNS1";
// The tag's 4 bytes and the 24-byte nonce, so the box starts at offset 28.
constexpr std::size_t kHeader = kTag.size() + crypto_secretbox_NONCEBYTES;

// Overwrites a buffer that held secrets before it is freed.
void wipe(std::string& bytes) {
    // Unlike a plain memset, sodium_memzero is not dropped by the optimizer when the buffer is
    // about to be freed. The string keeps its length and holds zeros afterwards.
    if (!bytes.empty()) sodium_memzero(bytes.data(), bytes.size());
}

struct Secrets {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> byName;
    ~Secrets() {
        for (auto& entry : byName) wipe(entry.second);
    }
};

// A file descriptor that closes itself.
class File {
public:
    explicit File(int fd = -1) : _fd(fd) {}
    ~File() {
        if (_fd >= 0) ::close(_fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    // Swapping hands the old descriptor to the temporary, which closes it at the end of the
    // statement, so nothing leaks and assigning to itself is harmless.
    File& operator=(File&& other) noexcept {
        std::swap(_fd, other._fd);
        return *this;
    }
    int fd() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }

private:
    int _fd;
};

// Reads errno, so it must be called before another system call can change it.
std::string reason() {
    return std::strerror(errno);
}

// Reads to the end of the file however short the single reads are. A signal only repeats the read;
// the stack buffer is wiped on both ways out, as it may have held the key or decrypted nothing
// yet.
bool readAll(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            sodium_memzero(buffer, sizeof buffer);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    sodium_memzero(buffer, sizeof buffer);
    return true;
}

// A write may take only part of the bytes, so the rest is offered again until none is left. A
// result of zero counts as failure, which keeps the loop from spinning without progress.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Lowest byte first: a length of 300 (0x012C) becomes 2C 01 00 00.
void appendLength(std::string& out, std::size_t length) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xff);
}

// Takes one length and its bytes off the front of `in`. Returns false when fewer bytes remain than
// the length promises, so a broken length never reads past the end.
bool takeField(std::string_view& in, std::string& out) {
    if (in.size() < 4) return false;
    std::size_t length = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise become negative.
    for (int i = 0; i < 4; ++i) length |= std::size_t{static_cast<unsigned char>(in[i])} << (8 * i);
    in.remove_prefix(4);
    if (in.size() < length) return false;
    out.assign(in.substr(0, length));
    in.remove_prefix(length);
    return true;
}

class SealedFileKeeper final : public CredentialStore::Keeper {
public:
    explicit SealedFileKeeper(const std::filesystem::path& folder)
        : _folder(folder),
          _keyFile(folder / std::string(CredentialStore::kKeyFileName)),
          _sealedFile(folder / std::string(CredentialStore::kSealedFileName)) {
        // A repeated sodium_init returns 1, so only a negative result is a failure.
        if (sodium_init() < 0) engineError("The library that seals secrets cannot start");
    }

    std::optional<std::string> get(std::string_view name) override {
        std::lock_guard guard(_mutex);
        std::error_code error;
        // A missing key with no sealed file is simply an empty store and stays silent; it is an
        // error only when sealed secrets are there.
        if (!std::filesystem::exists(_keyFile, error)) {
            if (std::filesystem::exists(_sealedFile, error)) {
                engineError("The secrets in {} cannot be read: their key {} is missing", _sealedFile.string(),
                            _keyFile.filename().string());
            }
            return std::nullopt;
        }
        File key = openKey(false);
        // Readers share the lock with each other but wait for a writer. It is released when `key`
        // closes at return.
        if (!key || !lockKey(key, LOCK_SH)) return std::nullopt;
        std::string keyBytes;
        Secrets secrets;
        if (!readKey(key, keyBytes) || load(keyBytes, secrets) != Load::Read) {
            wipe(keyBytes);
            return std::nullopt;
        }
        wipe(keyBytes);
        auto found = secrets.byName.find(name);
        if (found == secrets.byName.end()) return std::nullopt;
        return found->second;
    }

    bool set(std::string_view name, std::string_view secret) override {
        return change(name, [&](Secrets& secrets) {
            secrets.byName[std::string(name)] = std::string(secret);
            return true;
        });
    }

    bool remove(std::string_view name) override {
        std::error_code error;
        // With neither file there, the secret is already gone; going through change would create a
        // folder and a key for nothing.
        if (!std::filesystem::exists(_keyFile, error) && !std::filesystem::exists(_sealedFile, error)) return true;
        return change(name, [&](Secrets& secrets) {
            auto found = secrets.byName.find(name);
            // False tells change that nothing was edited, so the file is not rewritten and remove
            // still succeeds.
            if (found == secrets.byName.end()) return false;
            wipe(found->second);
            secrets.byName.erase(found);
            return true;
        });
    }

private:
    // Read includes a sealed file that does not exist yet. Damaged content may be moved aside,
    // while Failed means the file could not be opened or read, so its content is unknown and must
    // stay in place.
    enum class Load { Read, Damaged, Failed };

    // Reads the secrets, lets `edit` change them and seals them again when it did, all under the lock that keeps
    // a second copy of the app from changing them in between.
    template <typename Edit>
    bool change(std::string_view name, Edit edit) {
        std::lock_guard guard(_mutex);
        std::error_code error;
        std::filesystem::create_directories(_folder, error);
        File key = openKey(true);
        if (!key || !lockKey(key, LOCK_EX)) return false;
        std::string keyBytes;
        if (!readKey(key, keyBytes)) {
            // A key that cannot be used makes the secrets sealed with it useless too: both are set aside.
            if (!setAside(_sealedFile) || !setAside(_keyFile)) return false;
            // The new key is another file, so the lock held on the old one does not cover it and
            // must be taken again.
            key = openKey(true);
            if (!key || !lockKey(key, LOCK_EX) || !readKey(key, keyBytes)) return false;
        }
        Secrets secrets;
        bool done = false;
        switch (load(keyBytes, secrets)) {
            case Load::Failed: break;
            case Load::Damaged:
                if (!setAside(_sealedFile)) break;
                // load may have filled in some entries before it met a broken field.
                secrets.byName.clear();
                [[fallthrough]];
            // An edit that changed nothing is a success without a save; otherwise the result is
            // that of save.
            case Load::Read: done = !edit(secrets) || save(keyBytes, secrets, name); break;
        }
        wipe(keyBytes);
        return done;
    }

    // The key file, made first when `create` asks for it and none is there.
    File openKey(bool create) {
        // O_NOFOLLOW refuses a symbolic link in place of the key. O_CLOEXEC keeps the descriptor,
        // and the lock that goes with it, out of programs started later.
        File key(::open(_keyFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (key || !create || errno != ENOENT) {
            if (!key) engineError("The key of the secrets {} cannot be opened: {}", _keyFile.string(), reason());
            return key;
        }
        std::string fresh(crypto_secretbox_KEYBYTES, '\0');
        randombytes_buf(fresh.data(), fresh.size());
        bool made = placeNew(_keyFile, fresh, /*replace=*/false);
        wipe(fresh);
        if (!made) return File();
        // Opened by name instead of using `fresh`, because another copy of the app may have placed
        // its key first, and that one counts.
        key = File(::open(_keyFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!key) engineError("The key of the secrets {} cannot be opened: {}", _keyFile.string(), reason());
        return key;
    }

    bool lockKey(const File& key, int how) {
        while (::flock(key.fd(), how) != 0) {
            if (errno == EINTR) continue;
            engineError("The secrets in {} cannot be locked: {}", _folder.string(), reason());
            return false;
        }
        return true;
    }

    bool readKey(const File& key, std::string& bytes) {
        if (!readAll(key.fd(), bytes)) {
            engineError("The key of the secrets {} cannot be read: {}", _keyFile.string(), reason());
            return false;
        }
        if (bytes.size() != crypto_secretbox_KEYBYTES) {
            wipe(bytes);
            engineError("The key of the secrets {} is damaged", _keyFile.string());
            return false;
        }
        return true;
    }

    Load load(const std::string& key, Secrets& secrets) {
        File sealed(::open(_sealedFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!sealed) {
            // Nothing has been stored yet: the map stays empty, and the first set creates the
            // file.
            if (errno == ENOENT) return Load::Read;
            engineError("The secrets in {} cannot be opened: {}", _sealedFile.string(), reason());
            return Load::Failed;
        }
        std::string bytes;
        if (!readAll(sealed.fd(), bytes)) {
            engineError("The secrets in {} cannot be read: {}", _sealedFile.string(), reason());
            return Load::Failed;
        }
        auto damaged = [&] {
            engineError("The secrets in {} are damaged or were sealed with another key", _sealedFile.string());
            return Load::Damaged;
        };
        // The shortest valid file is 28 + 16 = 44 bytes, an empty set. Without this check the
        // subtraction below would wrap around.
        if (bytes.size() < kHeader + crypto_secretbox_MACBYTES || std::string_view(bytes).substr(0, 4) != kTag) {
            return damaged();
        }
        std::string plain(bytes.size() - kHeader - crypto_secretbox_MACBYTES, '\0');
        const auto* nonce = reinterpret_cast<const unsigned char*>(bytes.data() + kTag.size());
        const auto* box = reinterpret_cast<const unsigned char*>(bytes.data() + kHeader);
        // The authentication code is verified before decrypting, so a wrong key and a changed byte
        // fail alike.
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, bytes.size() - kHeader,
                                       nonce, reinterpret_cast<const unsigned char*>(key.data())) != 0) {
            return damaged();
        }
        std::string_view rest = plain;
        while (!rest.empty()) {
            std::string name;
            std::string secret;
            if (!takeField(rest, name) || !takeField(rest, secret)) {
                wipe(secret);
                wipe(plain);
                return damaged();
            }
            secrets.byName[std::move(name)] = std::move(secret);
        }
        wipe(plain);
        return Load::Read;
    }

    // `name` serves only the log message; the whole map is sealed.
    bool save(const std::string& key, const Secrets& secrets, std::string_view name) {
        std::string plain;
        for (const auto& [entry, secret] : secrets.byName) {
            appendLength(plain, entry.size());
            plain += entry;
            appendLength(plain, secret.size());
            plain += secret;
        }
        // One secret "xyz" named "a" makes 4 + 1 + 4 + 3 = 12 plain bytes and a file of 28 + 16 +
        // 12 = 56.
        std::string sealed(kHeader + crypto_secretbox_MACBYTES + plain.size(), '\0');
        std::memcpy(sealed.data(), kTag.data(), kTag.size());
        auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kTag.size());
        // A nonce must not be used twice with the same key, so each save draws a new one.
        randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data() + kHeader),
                              reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                              reinterpret_cast<const unsigned char*>(key.data()));
        wipe(plain);
        if (!placeNew(_sealedFile, sealed, /*replace=*/true)) {
            engineError("The secret \"{}\" was not stored", name);
            return false;
        }
        return true;
    }

    // Writes `bytes` to a new file readable by the user only and puts it in place whole: over the old file when
    // `replace`, else only when there is none (true also when another copy of the app made one first).
    bool placeNew(const std::filesystem::path& file, std::string_view bytes, bool replace) {
        // Made in the same folder, since rename and link work only within one file system.
        // mkostemp writes the chosen name over the X's.
        std::string temporary = (_folder / ("." + file.filename().string() + ".XXXXXX")).string();
        File out(::mkostemp(temporary.data(), O_CLOEXEC));
        if (!out) {
            engineError("{} cannot be written: {}", file.string(), reason());
            return false;
        }
        // The bytes are synced before the file gets its final name, so a crash cannot leave that
        // name on unfinished content.
        bool written =
            ::fchmod(out.fd(), S_IRUSR | S_IWUSR) == 0 && writeAll(out.fd(), bytes) && ::fsync(out.fd()) == 0;
        if (written) {
            if (replace) {
                written = ::rename(temporary.c_str(), file.c_str()) == 0;
            } else {
                // A hard link fails when the name is taken, so two copies of the app cannot both make a key.
                written = ::link(temporary.c_str(), file.c_str()) == 0 || errno == EEXIST;
            }
        }
        // The unlink below may overwrite errno; after a successful rename it finds nothing to
        // remove.
        int failure = errno;
        ::unlink(temporary.c_str());
        if (!written) {
            errno = failure;
            engineError("{} cannot be written: {}", file.string(), reason());
            return false;
        }
        // Syncing the folder puts the new name itself on the disk, which syncing the file does not
        // do.
        File folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder) ::fsync(folder.fd());
        return true;
    }

    bool setAside(const std::filesystem::path& file) {
        std::error_code error;
        // A file that is not there needs no moving, so change can ask for both files without
        // checking.
        if (!std::filesystem::exists(file, error)) return true;
        std::filesystem::path aside = setAsideName(file);
        std::filesystem::rename(file, aside, error);
        if (error) {
            engineError("{} cannot be set aside: {}", file.string(), error.message());
            return false;
        }
        engineError("{} was set aside as {}; it starts anew", file.string(), aside.filename().string());
        return true;
    }

    std::filesystem::path _folder;
    std::filesystem::path _keyFile;
    std::filesystem::path _sealedFile;
    // Held by get and change for their whole run; the private helpers count on that and must not
    // lock it again.
    std::mutex _mutex;
};

}  // namespace

std::unique_ptr<CredentialStore::Keeper> makeSealedFileKeeper(const std::filesystem::path& folder) {
    return std::make_unique<SealedFileKeeper>(folder);
}

}  // namespace engine
