/*
 * Answers the cloud routes from an in-memory map, with HTTP handlers on server threads and test
 * calls sharing one mutex. Every stored value takes the next number of a single version counter,
 * and a read that names the version it knows is held until that path changes, its wait runs out or
 * close is called. The handlers keep a pointer to this object, so the server must stop before it
 * is destroyed.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/TestServer.h"

namespace corenettest {

// The cloud database as the engine's client speaks to it, reduced to what the cloud store uses: anonymous users,
// writes and reads of whole values, and waits for a change. Any user may read any path.
class FakeCloud {
public:
    using Json = nlohmann::ordered_json;

    explicit FakeCloud(httplib::Server& routes) {
        routes.Post("/auth/anonymous", [this](const auto&, auto& res) {
            std::lock_guard lock(mutex);
            if (refuseSignIn) {
                res.status = 503;
                return;
            }
            // Refused attempts return earlier and use no number, so the first success is user1
            // with token1.
            int n = ++signIns;
            res.set_content(Json{{"uid", "user" + std::to_string(n)}, {"token", "token" + std::to_string(n)}}.dump(),
                            "application/json");
        });
        routes.Put(R"(/db/(.+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // The path and the raw body are joined by a space: a PUT to /db/users/user1.json is
            // recorded as "users/user1 " plus the JSON.
            writes.push_back(req.matches[1].str() + " " + req.body);
            store(req.matches[1], req.body);
            res.set_content(Json{{"version", version}}.dump(), "application/json");
        });
        routes.Get(R"(/db/(.+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex);
            std::string path = req.matches[1];
            if (req.has_param("since")) {
                std::uint64_t since = std::stoull(req.get_param_value("since"));
                // The wait releases the mutex, so a write can get in and wake it. An unknown path
                // has version 0, so since=0 waits for its first value.
                changed.wait_for(lock, std::chrono::seconds(std::stoi(req.get_param_value("wait"))),
                                 [&] { return closing || values[path].second != since; });
                // Reached on a timeout or on close; 204 tells the client that nothing is new.
                if (values[path].second == since) {
                    res.status = 204;
                    return;
                }
            }
            auto& [json, v] = values[path];
            // A path without a value answers JSON null with version 0.
            res.set_content(Json{{"version", v}, {"value", json.empty() ? Json() : Json::parse(json)}}.dump(),
                            "application/json");
        });
    }

    // As the service itself, or another device, writes.
    void set(const std::string& path, const std::string& json) {
        // Goes past the writes list, so takeWrites shows only what came in over HTTP.
        std::lock_guard lock(mutex);
        store(path, json);
    }
    std::vector<std::string> takeWrites() {
        std::lock_guard lock(mutex);
        return std::exchange(writes, {});
    }
    int signInCount() {
        std::lock_guard lock(mutex);
        return signIns;
    }
    // Lets the held waits go, so that the server can stop.
    void close() {
        std::lock_guard lock(mutex);
        closing = true;
        changed.notify_all();
    }

    std::mutex mutex;
    bool refuseSignIn = false;

private:
    // The caller must hold the mutex, which is not recursive. All waiters are woken, as they may
    // watch different paths, and each checks its own.
    void store(const std::string& path, const std::string& json) {
        values[path] = {json, ++version};
        changed.notify_all();
    }

    std::condition_variable changed;
    std::map<std::string, std::pair<std::string, std::uint64_t>> values;
    std::uint64_t version = 0;
    std::vector<std::string> writes;
    int signIns = 0;
    bool closing = false;
};

}  // namespace corenettest
