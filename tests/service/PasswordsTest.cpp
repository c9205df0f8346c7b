#include <gtest/gtest.h>
#include <sodium.h>

#include "service/Passwords.h"

namespace service::test {
namespace {

class PasswordsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GE(sodium_init(), 0); }
};

// The decoy that an unknown account is checked against is a hash the library reads with the very parameters real
// hashes are stored with, so that checking it costs the same; it is new each time and no password matches it.
TEST_F(PasswordsTest, TheDecoyIsShapedLikeAStoredHashAndMatchesNothing) {
    std::string decoy = Passwords::makeDecoy();
    ASSERT_FALSE(decoy.empty());
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(decoy.c_str(), Passwords::kPasses, Passwords::kMemoryBytes), 0);
    EXPECT_NE(decoy, Passwords::makeDecoy());

    Passwords passwords;
    auto stored = passwords.hash("tsuki-to-hoshi");
    ASSERT_TRUE(stored);
    // A real hash has the decoy's form, down to its length.
    EXPECT_EQ(stored->size(), decoy.size());
    EXPECT_EQ(stored->substr(0, stored->find('$', 20)), decoy.substr(0, decoy.find('$', 20)));
    for (const char* password : {"", "tsuki-to-hoshi", "not a password anyone has"})
        EXPECT_FALSE(passwords.verify(decoy, password)) << password;
    passwords.verifyNothing("tsuki-to-hoshi");
    EXPECT_TRUE(passwords.verify(*stored, "tsuki-to-hoshi"));
    EXPECT_FALSE(passwords.verify(*stored, "tsuki-to-hoshj"));
}

// Hashes stored before the service took less memory for new ones keep their own parameters and still check.
TEST_F(PasswordsTest, AHashStoredWithOtherParametersStillChecks) {
    char earlier[crypto_pwhash_STRBYTES];
    const std::string password = "hoshi-no-michi";
    ASSERT_EQ(crypto_pwhash_str(earlier, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    Passwords passwords;
    EXPECT_TRUE(passwords.verify(earlier, password));
    EXPECT_FALSE(passwords.verify(earlier, "hoshi-no-michj"));
    auto stored = passwords.hash(password);
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("m=19456,t=2,p=1"), std::string::npos) << *stored;
}

}  // namespace
}  // namespace service::test
