/*
 * Hides the raw image, downloads the picture the reading names and shows it once it has passed
 * each check. Start launches the Download routine, which tests the address, waits for the reply,
 * tests the declared size and only then decodes. OnDestroy shares the call handle and the abort
 * flag with the routine, so a page that closes can stop it halfway.
 */
#include "readings/result/SetFortuneItemImage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "readings/result/PictureHeader.h"
#include "readings/result/ResultRecord.h"

namespace {

// `prefix` must be given in lower case, as only the characters of `text` are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

}  // namespace

bool SetFortuneItemImage::FetchableAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host must follow, and nothing that a request line or header could be split at.
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Compared as unsigned, since with a signed char the bytes from 0x80 up would be negative
        // and count as control characters.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

void SetFortuneItemImage::Start() {
    // Nothing shows until the picture is there.
    if (auto* image = object().get<engine::RawImage>(); image && !image->picture) image->color.a = 0;
    const auto* record = SceneFortuneRecord(engine());
    if (!record || record->result.itemUrl.empty()) return;
    startRoutine(Download(record->result.itemUrl));
}

engine::Routine SetFortuneItemImage::Download(std::string url) {
    engine::logInfo("itemUrl: {}", url);
    auto* http = engine().service<engine::HttpClient>();
    if (!FetchableAddress(url) || !http) {
        engine::logWarning("ERROR Download Fortune ItemImage");
        co_return;
    }
    // Kept in a member rather than a local, so that OnDestroy can reach the running call.
    _uwr = http->download(url, kMaxBytes, kTimeout);
    engine::Ref<SetFortuneItemImage> self(this);
    engine::HttpReply reply = co_await _uwr.task();
    // The component may be gone after the wait, so `self` must be tested before the member
    // `_abort` is read.
    if (!self || _abort) co_return;
    // The declared size is checked before any pixel is made: a small file may unpack into a huge picture.
    auto declared = reply.failed ? std::nullopt : PictureHeaderSize(reply.body);
    // A header that gives no size fails here too; a side of 2048 still fits, 2049 does not.
    bool fits = declared && declared->width <= kMaxSide && declared->height <= kMaxSide;
    engine::Sprite picture = fits ? engine::Sprite::decode("FortuneItem", std::move(reply.body)) : engine::Sprite();
    if (!picture) {
        engine::logWarning("ERROR Download Fortune ItemImage");
        co_return;
    }
    if (auto* image = object().get<engine::RawImage>()) {
        image->picture = picture.picture();
        image->color.a = 1;
    }
}

void SetFortuneItemImage::OnDestroy() {
    // Set before the abort, so that a routine resumed by it already finds the flag.
    _abort = true;
    if (_uwr.valid()) _uwr.abort();
}
