/*
 * Gives tests a real HTTPS server inside their own process, and ways to step the engine while
 * replies travel. A Certificate signs itself and can be written out as PEM; a TestServer serves
 * with it on a loopback port that the system picks. The port is known only once start has run, so
 * URLs are built after that.
 */
#include "engine/net/TestServer.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/scene/Engine.h"

namespace nettest {

Certificate::Certificate(const std::string& altNames) {
    // The certificates share one subject and issuer name, so the serial is what tells two of them
    // apart.
    static int serial = 1;
    _key = EVP_EC_gen("P-256");
    _x509 = X509_new();
    X509_set_version(_x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(_x509), serial++);
    // Validity begins an hour back, so a new certificate is not refused over a small clock
    // difference.
    X509_gmtime_adj(X509_getm_notBefore(_x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(_x509), 24 * 3600);
    X509_set_pubkey(_x509, _key);
    X509_NAME* name = X509_get_subject_name(_x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test service"), -1, -1,
                               0);
    X509_set_issuer_name(_x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, _x509, _x509, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altNames.c_str());
    X509_add_ext(_x509, extension, -1);
    X509_EXTENSION_free(extension);
    // Signing comes last: the signature covers the names, dates and extension set above.
    X509_sign(_x509, _key, EVP_sha256());
}

Certificate::~Certificate() {
    X509_free(_x509);
    EVP_PKEY_free(_key);
}

void Certificate::writePem(const std::filesystem::path& file) const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, _x509);
    char* data = nullptr;
    // The data still belongs to the BIO, so it is written out before the BIO is freed.
    long size = BIO_get_mem_data(bio, &data);
    std::ofstream(file, std::ios::binary).write(data, size);
    BIO_free(bio);
}

TestServer::TestServer(const Certificate& certificate) : _server(certificate.x509(), certificate.key()) {}

void TestServer::start() {
    EXPECT_TRUE(_server.is_valid());
    // Binding here, not in the thread, makes the port known when start returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    EXPECT_GT(_port, 0);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop that comes before the server runs would be lost and leave it accepting for ever.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(_server.is_running());
}

TestServer::~TestServer() {
    stop();
}

void TestServer::stop() {
    _server.stop();
    // Not joinable when never started or already stopped, so the destructor may follow an explicit
    // stop.
    if (_thread.joinable()) _thread.join();
}

TempFolder::TempFolder() {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / ("miranowa-test-" + std::to_string(random()));
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

bool pump(engine::Engine& engine, const std::function<bool()>& done, double realSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.frame(1.0 / 30);
        // Paces the loop while replies travel; no result depends on it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void frames(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.frame(1.0 / 30);
}

}  // namespace nettest
