/*
 * Checks how a new phone gets the records of an old one with an account code and a backup
 * password. A test first saves a user's records through savedUser, which returns the account code,
 * and then calls restore as the new phone, without a token. Refused guesses are counted by the
 * service on the fixture's clock, so the number of restore calls in a test and their order matter.
 */
#include <fmt/format.h>

#include "ServiceTest.h"

namespace service::test {
namespace {

class RestoreTest : public ServiceTest {
protected:
    // A user on the old phone who saved records, with a backup password unless it is empty.
    std::string savedUser(const std::string& password) {
        // Signs in, saves the records with the token and then asks the service which account
        // belongs to the uid. The account in the records is left empty, because the code comes
        // from the service.
        User old = signIn();
        Json records{
            {"appData", {{"account", ""}, {"password", password}, {"userNickName", "みらの"}, {"userPoint", 1234}}},
            {"charList", {{"charData", Json::array({{{"id", 0}, {"heartPoint", 7}, {"favorite", true}}})}}}};
        EXPECT_EQ(put("/db/users/" + old.uid + ".json", records.dump(), old.token).status, 200);
        return getWithToken("/db/user_to_account_map/" + old.uid + ".json", old.token).json()["value"];
    }

    Reply restore(const std::string& account, const std::string& password) {
        // The uid names the phone that receives the records, not the one that saved them.
        return post("/api/users/_restore/", {{"uid", "new-phone"}, {"account", account}, {"password", password}});
    }
};

TEST_F(RestoreTest, TheRightPasswordHandsOverTheRecordsWithThePasswordInThem) {
    std::string account = savedUser("tsuki-to-hoshi");
    // Typed in lower case with a space, as people do.
    std::string typed = account;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Index 4 is the dash after the first group: ABCD-EFGH-JKLM is sent as "abcd efgh-jklm".
    Reply reply = restore(typed.replace(4, 1, " "), "tsuki-to-hoshi");
    ASSERT_EQ(reply.status, 200) << reply.body;
    Json body = reply.json();
    ASSERT_TRUE(body["status"].get<bool>());
    EXPECT_EQ(body["result"]["appData"]["password"], "tsuki-to-hoshi");
    EXPECT_EQ(body["result"]["appData"]["userNickName"], "みらの");
    EXPECT_EQ(body["result"]["appData"]["userPoint"], 1234);
    EXPECT_EQ(body["result"]["charList"]["charData"][0]["heartPoint"], 7);
    EXPECT_EQ(body["input"]["userId"], "new-phone");
}

// The four refusals share one message, so the reply does not tell whether an account exists or has
// a password. Four also stays below the five guesses that shut an account out.
TEST_F(RestoreTest, WrongPasswordUnknownAccountAndNoPasswordAnswerAlike) {
    std::string account = savedUser("tsuki-to-hoshi");
    std::string withoutPassword = savedUser("");
    Json wrong = restore(account, "tsuki-to-hoshj").json();
    Json unknown = restore("ZZZZ-ZZZZ-ZZZZ", "tsuki-to-hoshi").json();
    // The saved password and the one sent are both empty here. They must not count as a match, or
    // an account without a password would be open to anyone.
    Json unset = restore(withoutPassword, "").json();
    Json guessed = restore(withoutPassword, "anything").json();
    for (const Json* body : {&wrong, &unknown, &unset, &guessed}) {
        EXPECT_FALSE((*body)["status"].get<bool>());
        EXPECT_EQ((*body)["message"], wrong["message"]);
        EXPECT_FALSE(body->contains("result"));
    }
    // Without the uid the request is incomplete, which gives 400 even with the right password.
    EXPECT_EQ(post("/api/users/_restore/", {{"account", account}, {"password", "tsuki-to-hoshi"}}).status, 400);
}

TEST_F(RestoreTest, TooManyWrongGuessesShutTheAccountAndTheAddressOutForTheWindow) {
    std::string account = savedUser("tsuki-to-hoshi");
    // A wrong guess is still answered with 200; the refusal is in the body. After five, even the
    // right password gets 429.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(restore(account, fmt::format("guess-{}", guess)).status, 200);
    Reply blocked = restore(account, "tsuki-to-hoshi");
    EXPECT_EQ(blocked.status, 429);
    EXPECT_FALSE(blocked.json()["status"].get<bool>());

    advanceClock(std::chrono::minutes(10));
    EXPECT_TRUE(restore(account, "tsuki-to-hoshi").json()["status"].get<bool>());

    // Guesses spread over many accounts still count against the address they come from.
    std::string other = savedUser("kaze-no-uta");
    // Five different accounts, AAA2 to AAA6 at the end, get one guess each. None reaches the limit
    // by itself, so the 429 for an account never guessed at must come from the address.
    for (int guess = 0; guess < 5; ++guess) restore(fmt::format("AAAA-AAAA-AAA{}", guess + 2), "kaze-no-uta");
    EXPECT_EQ(restore(other, "kaze-no-uta").status, 429);
}

}  // namespace
}  // namespace service::test
