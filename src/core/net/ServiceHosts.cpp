/*
 * Holds the process-wide host set and joins https addresses as given.
 */
#include "core/net/ServiceHosts.h"

ServiceHosts ServiceHosts::active;

std::string ServiceHosts::address(std::string_view host, std::string_view path) {
    std::string url = "https://";
    url += host;
    url += path;
    return url;
}
