#pragma once

#include <string>

namespace BundleUtil {

// Where the bundles come from and whom the finished download hands over to, read from the app-wide state. The
// values live here until the app-wide state carries them; the error panel's retry changes them for the run.
struct BundleSettings {
    static std::string& webBundleUrl();  // base address without a scheme: host + "/app_assets/v1"
    static int& webBundleProtocol();     // 0 file, 1 HTTPS, 2 HTTP
    // The first-run registration is finished (a returning user).
    static bool appFirstAccess();
    static void setAppFirstAccess(bool done);
};

}  // namespace BundleUtil
