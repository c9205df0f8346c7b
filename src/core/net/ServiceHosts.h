#pragma once

#include <string>
#include <string_view>

// Where the service lives. Each host is a name with an optional port ("api.example.test:8443") and is reached over
// https. The embedded service answers every role under one fixed name that the web client maps to the port it got,
// so that stored addresses stay valid from run to run.
struct ServiceHosts {
    std::string api = "miranowa.localhost";      // the web API's functions
    std::string statics = "miranowa.localhost";  // content bundles and item pictures
    std::string site = "miranowa.localhost";     // the web site: the shared link and the in-app pages
    std::string cloud = "miranowa.localhost";    // anonymous sign-in and the cloud database

    // "https://" + host + path.
    static std::string address(std::string_view host, std::string_view path = {});

    // The hosts the app talks to. The app's main sets them before the first scene loads.
    static ServiceHosts active;
};
