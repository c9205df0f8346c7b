#pragma once

#include <string>

namespace VersionCheckResultAsset {

// The service's verdict on this app's version.
struct VersionCheckResult {
    bool status = false;  // false: the app must be updated
    std::string message;
    std::string os;
    std::string version;
};

template <class V>
void fields(V& v, VersionCheckResult& r) {
    v("status", r.status);
    v("message", r.message);
    v("os", r.os);
    v("version", r.version);
}

}  // namespace VersionCheckResultAsset
