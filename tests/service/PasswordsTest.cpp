#include <gtest/gtest.h>
#include <sodium.h>

#include "service/Passwords.h"

namespace service::test {
namespace {

class PasswordsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};

// A check against nothing does the work of a real check and leaves real hashes and checks as they were.
TEST_F(PasswordsTest, CheckingAgainstNothingLeavesRealChecksAlone) {
    Passwords passwords;
    passwords.verifyNothing("tsuki-to-hoshi");
    auto stored = passwords.hash("tsuki-to-hoshi");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(passwords.verify(*stored, "tsuki-to-hoshi"));
    EXPECT_FALSE(passwords.verify(*stored, "tsuki-to-hoshj"));
}

}  // namespace
}  // namespace service::test
