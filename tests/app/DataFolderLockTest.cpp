#include <gtest/gtest.h>

#include <filesystem>

#include "app/DataFolderLock.h"

namespace {

// One copy of the app to a data folder: a second is turned away until the first has gone.
TEST(DataFolderLockTest, OneCopyHoldsTheFolderUntilItEnds) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "lock-test";
    std::filesystem::remove_all(folder);
    {
        auto first = app::DataFolderLock::take(folder);
        ASSERT_TRUE(first);
        EXPECT_FALSE(app::DataFolderLock::take(folder));
        EXPECT_TRUE(app::DataFolderLock::take(folder / "other"));
        auto moved = std::move(*first);
        first.reset();
        EXPECT_FALSE(app::DataFolderLock::take(folder));
    }
    EXPECT_TRUE(app::DataFolderLock::take(folder));
}

}  // namespace
