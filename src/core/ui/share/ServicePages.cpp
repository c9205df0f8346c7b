/*
 * Builds the addresses of the service site's pages and opens one of them in the system browser.
 * The host is read from `ServiceHosts::active` at each call, so an address follows the host set at
 * that moment.
 */
#include "core/ui/share/ServicePages.h"

#include "core/net/PercentEncoding.h"
#include "core/net/ServiceHosts.h"
#include "engine/base/Log.h"
#include "engine/services/Browser.h"

namespace ServicePages {

namespace {

std::string page(std::string_view path) {
    return ServiceHosts::address(ServiceHosts::active.site, path);
}

}  // namespace

std::string TopPage() {
    return page("/");
}

std::string SettingsPage(std::string_view account) {
    // Only the account is encoded, because "?" and "=" must stay separators.
    return page("/settings/?account=" + percentEncode(account));
}

std::string NewsPage() {
    return page("/news/");
}

std::string NewsBrowserPage(std::string_view account) {
    return page("/news/?account=" + percentEncode(account));
}

bool OpenNewsInBrowser(std::string_view account) {
    std::string url = NewsBrowserPage(account);
    if (engine::openInBrowser(url)) return true;
    engine::logWarning("the browser could not open {}", url);
    return false;
}

}  // namespace ServicePages
