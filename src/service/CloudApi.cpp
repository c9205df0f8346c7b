/*
 * Answers sign-in, read and write requests by turning an authorization header, a path and a body
 * into database calls, and the outcome into a status with JSON text. Reads and writes both begin
 * with `check`, and a filled `refused` ends the request there. A write then takes any backup
 * password out of the body before the database sees the value, so the record and the hash travel
 * separately. The digests of saved passwords are shared between requests and are touched only
 * under their own mutex.
 */
#include "service/CloudApi.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>

#include "service/Credentials.h"

namespace service {
namespace {

constexpr int kLongestWait = 30;  // seconds an observation is held at most
constexpr std::size_t kLongestName = 128;
// Brackets open at once: the 64th level passes, the 65th is refused.
constexpr int kDeepest = 64;

ApiReply error(int status, std::string_view text) {
    return {status, Json{{"error", text}}.dump()};
}

bool isName(std::string_view segment) {
    return !segment.empty() && segment.size() <= kLongestName &&
           std::all_of(segment.begin(), segment.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-';
           });
}

// Splits "users/abc/appData" into three segments. An empty segment fails `isName`, so a leading,
// trailing or doubled '/' refuses the whole path. At least two segments are required because
// `check` and `passwordIn` index or subtract on that assumption.
std::optional<CloudPath> parsePath(std::string_view text) {
    CloudPath path;
    while (true) {
        std::size_t slash = text.find('/');
        std::string_view segment = text.substr(0, slash);
        if (!isName(segment) || path.size() >= 32) return std::nullopt;
        path.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
    }
    if (path.size() < 2) return std::nullopt;
    return path;
}

// `from_chars` takes no sign or leading space for an unsigned type and reports overflow. Comparing
// `end` with the end of the text refuses leftovers, as in "12x".
std::optional<std::uint64_t> unsignedNumber(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Records are a few levels deep; a body nested far deeper would exhaust the stack of whatever writes it out again.
bool shallow(std::string_view json, int deepest) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

ApiReply valueReply(const CloudValue& value) {
    return {200, Json{{"version", value.version}, {"value", value.value}}.dump()};
}

// Where a write at this path holds the backup password: the path lies above appData/password or on it.
Json* passwordIn(const CloudPath& path, Json& value) {
    std::vector<std::string> toPassword{"appData", "password"};
    // Segments below the user's document. For users/u/appData it is 1, and the loop steps into
    // "password"; for users/u/appData/password it is 2, and the value itself is returned. A deeper
    // or different path gives null.
    std::size_t depth = path.size() - 2;
    if (depth > toPassword.size() || !std::equal(path.begin() + 2, path.end(), toPassword.begin())) return nullptr;
    Json* node = &value;
    for (std::size_t i = depth; i < toPassword.size(); ++i) {
        // Presence is asked first because `[]` would add a missing key to the value about to be
        // stored.
        if (!node->is_object() || !node->contains(toPassword[i])) return nullptr;
        node = &(*node)[toPassword[i]];
    }
    return node;
}

}  // namespace

// The key generator fills this many bytes, and `_digestKey` is declared with 32.
static_assert(crypto_generichash_KEYBYTES == 32);

CloudApi::CloudApi(CloudDatabase& database, Passwords& passwords) : _database(database), _passwords(passwords) {
    crypto_generichash_keygen(_digestKey.data());
}

ApiReply CloudApi::signIn() {
    NewUser user = _database.createUser();
    return {200, Json{{"uid", user.uid}, {"token", user.token}}.dump()};
}

// Refuses in a fixed order: 401 for the caller, 400 for the path's form, 403 for its owner.
// Whoever calls must look at `refused` before using `path` or `access`.
CloudApi::Caller CloudApi::check(std::string_view authorization, std::string_view pathText) {
    Caller caller;
    constexpr std::string_view kScheme = "Bearer ";
    std::optional<std::string> uid;
    // The strict size comparison turns away a header with nothing after the scheme before any
    // lookup.
    if (authorization.size() > kScheme.size() && authorization.substr(0, kScheme.size()) == kScheme)
        uid = _database.userOfToken(tokenDigest(authorization.substr(kScheme.size())));
    if (!uid) {
        caller.refused = error(401, "sign in first");
        return caller;
    }
    auto path = parsePath(pathText);
    if (!path) {
        caller.refused = error(400, "a path is names of letters, digits, '_' and '-' joined by '/'");
        return caller;
    }
    caller.path = std::move(*path);
    if (caller.path[1] == *uid && caller.path[0] == "users")
        caller.access = Access::ReadWrite;
    else if (caller.path[1] == *uid && caller.path[0] == "user_to_account_map" && caller.path.size() == 2)
        caller.access = Access::Read;
    else
        caller.refused = error(403, "not yours");
    return caller;
}

ApiReply CloudApi::get(std::string_view authorization, std::string_view pathText,
                       const std::optional<std::string>& sinceText, const std::optional<std::string>& waitText) {
    Caller caller = check(authorization, pathText);
    if (caller.refused) return *caller.refused;
    if (!sinceText) return valueReply(_database.read(caller.path));

    auto since = unsignedNumber(*sinceText);
    auto wait = waitText ? unsignedNumber(*waitText) : std::optional<std::uint64_t>(20);
    if (!since || !wait) return error(400, "since and wait are whole numbers");
    CloudValue now = _database.read(caller.path);
    // Any difference answers at once, not just a higher number: a client asking since=7 where the
    // version is 5 gets the current value without waiting.
    if (now.version != *since) return valueReply(now);
    // The limit is applied while the number is still unsigned, so a huge wait cannot overflow the
    // clock: 100 becomes 30, and 0 amounts to a single look.
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::min<std::uint64_t>(*wait, kLongestWait));
    auto changed = _database.waitForChange(caller.path, *since, deadline);
    if (!changed) return {204, ""};
    return valueReply(*changed);
}

ApiReply CloudApi::put(std::string_view authorization, std::string_view pathText, std::string_view body) {
    Caller caller = check(authorization, pathText);
    if (caller.refused) return *caller.refused;
    if (caller.access != Access::ReadWrite) return error(403, "written by the service alone");
    // Comes before parsing, so a body that is too deep never becomes a tree.
    if (!shallow(body, kDeepest)) return error(400, "the body is nested too deep");
    Json value = Json::parse(body, nullptr, false);
    if (value.is_discarded()) return error(400, "the body is not JSON");

    std::optional<std::string> hash;
    std::optional<Digest> digest;
    const std::string& uid = caller.path[1];
    Json* password = passwordIn(caller.path, value);
    // An empty password leaves the stored hash alone. Records come back with the password emptied,
    // so a client that saves what it read does not erase its hash.
    if (password && password->is_string() && !password->get_ref<const std::string&>().empty()) {
        std::string clear = password->get<std::string>();
        *password = "";
        digest = digestOf(clear);
        // The cheapest test goes first: the digest in memory, then the stored hash, and only when
        // both fail a new hash. After a restart the first save of an unchanged password is
        // verified once and then remembered.
        if (!isStored(uid, *digest)) {
            std::string stored = _database.passwordHash(uid);
            bool same = !stored.empty() && _passwords.verify(stored, clear);
            if (!same) hash = _passwords.hash(clear);
            if (!same && !hash) {
                sodium_memzero(clear.data(), clear.size());
                // Returned before the write, so neither the record nor the hash changes when no
                // hash could be made.
                return error(503, "busy: try again");
            }
        }
        sodium_memzero(clear.data(), clear.size());
    }
    // An empty `hash` means the password is absent or unchanged, and the database keeps the one it
    // has.
    std::uint64_t version = _database.write(caller.path, value, hash);
    // Remembered only after the write has returned; if it throws, the map stays as it was.
    if (digest) remember(uid, *digest);
    return {200, Json{{"version", version}}.dump()};
}

CloudApi::Digest CloudApi::digestOf(const std::string& password) const {
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(password.data()),
                       password.size(), _digestKey.data(), _digestKey.size());
    return digest;
}

bool CloudApi::isStored(const std::string& uid, const Digest& digest) {
    std::lock_guard lock(_digestsMutex);
    auto known = _digests.find(uid);
    return known != _digests.end() && sodium_memcmp(known->second.data(), digest.data(), digest.size()) == 0;
}

void CloudApi::remember(const std::string& uid, const Digest& digest) {
    std::lock_guard lock(_digestsMutex);
    _digests[uid] = digest;
}

}  // namespace service
