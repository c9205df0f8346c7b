#pragma once

#include <cstdint>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// The lucky item's picture, downloaded from the address the reading names into the widget's own raw image. Only
// http and https addresses are fetched, and a picture larger than the limits is refused; a failure only logs, and
// the page goes on without the picture. Leaving the page aborts the download.
class SetFortuneItemImage : public engine::Component {
public:
    static constexpr std::uint64_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxSide = 2048;  // pixels, across and down
    static constexpr double kTimeout = 30;

    engine::HttpCall _uwr;
    bool _abort = false;

    void OnClick() {}

    // Whether an address may be fetched for the picture.
    static bool FetchableAddress(std::string_view url);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Download(std::string url);
};
