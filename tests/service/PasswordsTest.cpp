#include <gtest/gtest.h>
#include <sodium.h>

#include "service/Passwords.h"

namespace service::test {
namespace {

class PasswordsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};

// The decoy is worked out beside the caller: a keeper dropped at once waits for it, and one asked at once to check
// against nothing waits for it too, while real hashes go on as before.
TEST_F(PasswordsTest, TheDecoyMadeAsideIsWaitedForWhenDroppedOrUsedAtOnce) {
    { Passwords dropped; }
    Passwords passwords;
    passwords.verifyNothing("tsuki-to-hoshi");
    auto stored = passwords.hash("tsuki-to-hoshi");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(passwords.verify(*stored, "tsuki-to-hoshi"));
    EXPECT_FALSE(passwords.verify(*stored, "tsuki-to-hoshj"));
}

}  // namespace
}  // namespace service::test
