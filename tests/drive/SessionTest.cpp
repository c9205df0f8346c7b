#include "drive/Session.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/content/AssetBundleUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

// What a run that goes straight to a screen has after loading every bundle: the clock, whether all loaded, and the
// bytes of each stored bundle by file name.
struct Loaded {
    double clock = 0;
    bool complete = false;
    std::map<std::string, std::string> stored;
};

Loaded load(const fs::path& data, bool onDevice, bool network) {
    Loaded loaded;
    drive::Session session(drive::driverOptions(data, 3, true));
    session.host().setNetwork(network);
    auto& e = session.host().engine();
    drive::loadBundles(e, onDevice);
    auto* manager = e.scenes().persistent().find("AssetBundleManager");
    auto* util = manager ? manager->get<BundleUtil::AssetBundleUtil>() : nullptr;
    loaded.complete = util && util->GetComplete() && !util->GetError();
    loaded.clock = e.time().unscaledTime;
    for (const auto& entry : fs::directory_iterator(data / "bundles")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        loaded.stored[entry.path().filename().string()] = std::move(bytes).str();
    }
    return loaded;
}

class DriverSession : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::resetErrorCount(); }
    void TearDown() override {
        for (const auto& folder : folders) fs::remove_all(folder);
        EXPECT_EQ(engine::Log::errorCount(), 0);
    }
    fs::path folder(std::string_view name) {
        auto path = fs::temp_directory_path() / fmt::format("miranowa-session-{}-{}", ::getpid(), name);
        fs::remove_all(path);
        folders.push_back(path);
        return path;
    }

    std::vector<fs::path> folders;
};

// A returning player's content is on the device: it loads with the network gone, the cache holds what a download
// would have stored (an older build's copy gone, as storing a download drops it), and the clock stands where the
// downloads would have left it.
TEST_F(DriverSession, AScreenReachedDirectlyFindsTheContentAsADownloadLeavesIt) {
    Loaded downloaded = load(folder("downloaded"), false, true);
    ASSERT_FALSE(downloaded.stored.empty());
    auto device = folder("on-device");
    std::string name = downloaded.stored.begin()->first;
    fs::create_directories(device / "bundles");
    std::ofstream(device / "bundles" / (name.substr(0, name.rfind(".v")) + ".v1.zip")) << "an older build's";
    Loaded onDevice = load(device, true, false);
    ASSERT_TRUE(downloaded.complete);
    ASSERT_TRUE(onDevice.complete);
    EXPECT_EQ(onDevice.clock, downloaded.clock);
    EXPECT_FALSE(onDevice.stored.empty());
    EXPECT_TRUE(onDevice.stored == downloaded.stored);
}

// Without the content on the device, the network is needed: nothing is taken from the build behind the app's back.
TEST_F(DriverSession, ANewDeviceStillDownloadsTheContent) {
    Loaded offline = load(folder("offline"), false, false);
    EXPECT_FALSE(offline.complete);
    EXPECT_TRUE(offline.stored.empty());
}

}  // namespace
