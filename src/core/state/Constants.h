#pragma once

#include <string_view>

// The app's named limits, rewards, hours and sizes, fixed at build time.
struct Constants {
    // The hosts are those of the service; the embedded one answers all of them under one name.
    static constexpr std::string_view WebBundleDomain = "miranowa.localhost/app_assets/v1";
    static constexpr int WebBundleProtocol = 1;
    static constexpr std::string_view WebBundleDirectory = "Android";
    static constexpr std::string_view FortuneDomain = "miranowa.localhost";
    static constexpr std::string_view FortuneItemImageDomain = "miranowa.localhost/fortune_items";

    // The full-screen videos are made for 1440 x 2340, an aspect of 8:13.
    static constexpr int MovieSizeWidth = 1440;
    static constexpr float MovieAspectWidth = 8.0f;
    static constexpr int MovieSizeHeight = 2340;
    static constexpr float MovieAspectHeight = 13.0f;

    static constexpr int UserPointMax = 99999;
    static constexpr int UserSupremePoint = 10000;
    static constexpr int UserTicketMax = 99;
    static constexpr int UserPremiumTicketMax = 99;

    static constexpr int SystemFortuneTimeStart = 21;
    static constexpr int SystemFortuneTimeEnd = 23;
    static constexpr int SystemFortuneMonthStart = 1;
    static constexpr int SystemFortuneMonthEnd = 3;

    static constexpr int RewardFortuneHeartPoint = 1;
    static constexpr int RewardFortunePoint = 40;
    static constexpr int RewardFortuneMiniHeartPoint = 1;
    static constexpr int RewardFortuneMiniPoint = 40;
    static constexpr int RewardSupremeHeartPoint = 0;
    static constexpr int RewardSupremePlayPoint = 500;
    static constexpr int RewardFortuneMonthHeartPoint = 0;
    static constexpr int RewardFortuneMonthPlayPoint = 100;

    static constexpr int LoginStartBonusHeart = 6;
    static constexpr int LoginStartBonusPoint = 3000;
    static constexpr int LoginStartBonusTicket = 0;
    static constexpr int LoginDailyBonusHeart = 1;
    static constexpr int LoginDailyBonusPoint = 10;
    static constexpr int LoginDailyBonusTicket = 2;
    static constexpr int LoginContinuousBonusDays = 7;
    static constexpr int LoginContinuousBonusHeart = 10;
    static constexpr int LoginContinuousBonusPoint = 100;
    static constexpr int LoginContinuousBonusTicket = 2;

    // How content bundles are fetched.
    enum class PROTOCOL : int { FILE = 0, HTTPS = 1, HTTP = 2 };

    // A costume: the index of the costume prefixes and of the picture offsets.
    enum class CLOTHES : int {
        NORMAL = 0,
        SUPREME = 1,
        FORTUNE_POSE = 2,
        LEVEL_MAX = 3,
        CLOAK = 4,
        BIRTHDAY = 5,
        XMAS = 6
    };
    static constexpr int ClothesCount = 7;

    // An album picture: the index of a character's album flags.
    enum class ALBUM : int { NORMAL = 0, SUPREME = 1, LEVEL_MAX = 2, CLOAK = 3, BIRTHDAY = 4, XMAS = 5 };
    static constexpr int AlbumCount = 6;

    static constexpr int CharacterCount = 22;
    static constexpr int TarotCount = 22;
};
