#pragma once

#include <functional>

#include "daily/DailyTest.h"
#include "engine/scene/Object.h"

class SupremeStep3;
class SupremeStep4;

namespace premium {

// The premium reading's screen in the app with its own service, in virtual time, for a user who can pay for it.
// Every picture is there under the name asked for, and no video can be played.
class PremiumTest : public daily::DailyTest {
protected:
    static AppDataAsset::AppData Rich(int points = 10000);
    void StartPremium();
    // Through the explanation and the confirmation to the choice of topic.
    void ToTopics();
    // Turns the wheel to the topic and presses the choice.
    void Choose(int topic);
    // Lets time pass until `done`, at most `seconds`; false when it never came.
    bool Until(const std::function<bool()>& done, double seconds = 60);
    template <class T>
    T& On(std::string_view object) {
        auto* found = Find(object);
        EXPECT_NE(found, nullptr) << object;
        return *found->get<T>();
    }
    SupremeStep3& Step3();
    SupremeStep4& Step4();
};

}  // namespace premium
