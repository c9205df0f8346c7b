#pragma once

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Engine;
}

namespace nettest {

// A self-signed certificate for the given names ("DNS:localhost", "IP:127.0.0.1").
class Certificate {
public:
    explicit Certificate(const std::string& altNames);
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    X509* x509() const { return _x509; }
    EVP_PKEY* key() const { return _key; }
    void writePem(const std::filesystem::path& file) const;

private:
    X509* _x509 = nullptr;
    EVP_PKEY* _key = nullptr;
};

// An HTTPS server on a loopback port of its own, in a thread of its own. Handlers are added before `start`.
class TestServer {
public:
    explicit TestServer(const Certificate& certificate);
    ~TestServer();
    // Stops serving and waits for the handlers: call it before what they use is gone.
    void stop();

    httplib::Server& routes() { return _server; }
    void start();
    int port() const { return _port; }
    std::string url(const std::string& path) const { return "https://localhost:" + std::to_string(_port) + path; }

private:
    httplib::SSLServer _server;
    int _port = 0;
    std::thread _thread;
};

// A folder that goes away with the test.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    std::filesystem::path path;
};

// Runs frames of 1/30 s until `done` holds or some seconds of real time have passed (network replies take real
// time); true when it held.
bool pump(engine::Engine& engine, const std::function<bool()>& done, double realSeconds = 20);
// Runs that many frames.
void frames(engine::Engine& engine, int count);

}  // namespace nettest
