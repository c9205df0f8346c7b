#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "service/Server.h"

namespace service::test {

using Json = nlohmann::ordered_json;

struct Reply {
    int status = 0;
    std::string body;
    std::string contentType;

    Json json() const { return Json::parse(body, nullptr, false); }
};

// The fixture's fortune types: id, first and last birthday.
struct TypeRange {
    int id, start, end;
};
extern const std::vector<TypeRange> kTypeRanges;
int expectedType(int mmdd);

// A real server over HTTPS on a port of its own, with a small set of texts, a bundle and item pictures in
// temporary folders, and a clock the test moves.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (again) on the same folders.
    void startServer(bool withTexts = true);
    void stopServer();

    Reply get(const std::string& path, const httplib::Headers& headers = {});
    Reply post(const std::string& path, const httplib::Params& form);
    Reply put(const std::string& path, const std::string& body, const std::string& token);
    Reply getWithToken(const std::string& path, const std::string& token);

    struct User {
        std::string uid, token;
    };
    User signIn();

    void advanceClock(std::chrono::seconds by) { _offset += by.count(); }
    std::chrono::system_clock::time_point now() const;

    std::filesystem::path root, dataDir, contentDir, bundlesDir;
    // The service's draw for the readings dealt afresh, from the next start on; the system's when empty.
    std::function<std::uint32_t(std::uint32_t)> draw;
    std::unique_ptr<Server> server;

private:
    httplib::Client& client();

    std::unique_ptr<httplib::Client> _client;
    std::atomic<long long> _offset{0};
};

}  // namespace service::test
