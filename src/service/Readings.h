#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "service/ReadingTexts.h"

namespace service {

// An answer of the web API: the HTTP status and the JSON body. A request that cannot be read gets a 4xx status with
// `status` false in the body; so does one the texts cannot answer (503).
struct ApiReply {
    int status = 200;
    std::string body;
};

// The arguments are the path's parts as they came.
struct ReadingRequest {
    const ReadingTexts& texts;
    std::chrono::system_clock::time_point now;
    std::function<std::string(const LuckyItem&)> itemUrl;  // the absolute address of the item's picture
    // A uniform number below its bound, for the cards drawn afresh; the system's random numbers when empty.
    std::function<std::uint32_t(std::uint32_t bound)> draw = {};
};

// The fortune type of a birthday "MMDD".
ApiReply typeReading(const ReadingRequest& request, std::string_view mmdd);
// The reading of the day "yyyyMMdd", or with `tomorrow` of the day after it. It depends on the type, the teller and
// the day it is for alone, and every card in both positions comes once in each stretch of 44 days.
ApiReply dayReading(const ReadingRequest& request, std::string_view type, std::string_view teller,
                    std::string_view date, bool tomorrow);
// A premium reading: the topic's spread, laid with cards drawn afresh, all different.
ApiReply premiumReading(const ReadingRequest& request, std::string_view topic, std::string_view teller);
// One card drawn afresh, dated the service's today.
ApiReply miniReading(const ReadingRequest& request, std::string_view teller);

// The body of a refusal: {"status": false, "created", "message"}.
std::string refusal(std::chrono::system_clock::time_point now, std::string_view message);

}  // namespace service
