/*
 * Compares an app's system name and dotted version with what the service allows and answers with a
 * small JSON body. Both version strings pass through the same parser into vectors of four numbers,
 * so comparing the vectors compares the versions part by part. A refusal is also sent with code
 * 200; the verdict stands in the body's status and message.
 */
#include "service/VersionCheck.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

namespace service {
namespace {

// "1.2.3" as numbers; up to four parts of up to six digits.
std::optional<std::vector<int>> parts(const std::string& version) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        std::size_t end = version.find('.', start);
        std::string_view part = std::string_view(version).substr(start, end == std::string::npos ? end : end - start);
        // An empty part, as in "1..2" or "1.", refuses the whole version. Six digits fit an int,
        // so the conversion below cannot overflow.
        if (part.empty() || part.size() > 6 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        numbers.push_back(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (numbers.size() > 4) return std::nullopt;
    // Pads "1.2" to 1, 2, 0, 0 so that it equals "1.2.0"; unpadded, the shorter vector would
    // compare as the lesser one.
    numbers.resize(4, 0);
    return numbers;
}

}  // namespace

ApiReply versionCheck(const std::string& os, const std::string& version, const std::vector<std::string>& systems,
                      const std::string& minimum) {
    bool known = std::find(systems.begin(), systems.end(), os) != systems.end();
    auto have = parts(version), least = parts(minimum);
    std::string message;
    // The first reason that applies is the one told. A minimum that cannot be read refuses every
    // version.
    if (!known)
        message = "このシステムには対応していません";
    else if (!have)
        message = "バージョンが読み取れません";
    else if (!least || *have < *least)
        message = "新しいアプリがリリースされています";
    bool ok = message.empty();
    nlohmann::ordered_json body{{"status", ok}, {"message", ok ? "OK" : message}, {"os", os}, {"version", version}};
    // Dumping throws on invalid UTF-8 by default; replace puts U+FFFD there instead, since os and
    // version are echoed as they came.
    return {200, body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
}

}  // namespace service
