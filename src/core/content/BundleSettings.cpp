/*
 * Holds the bundle address, protocol and first-access flag for the run; address and protocol are
 * handed out by reference, so callers change them in place.
 */
#include "core/content/BundleSettings.h"

namespace BundleUtil {

namespace {
bool gFirstAccess = false;
}

std::string& BundleSettings::webBundleUrl() {
    static std::string url = "miranowa.localhost/app_assets/v1";
    return url;
}

int& BundleSettings::webBundleProtocol() {
    static int protocol = 1;
    return protocol;
}

bool BundleSettings::appFirstAccess() {
    return gFirstAccess;
}

void BundleSettings::setAppFirstAccess(bool done) {
    gFirstAccess = done;
}

}  // namespace BundleUtil
