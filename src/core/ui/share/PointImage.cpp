/*
 * Draws one decimal place of the user's points as a digit sprite. Start draws it once; Update then
 * compares the saved points with `startPoint` and redraws only on a change, so the folder is
 * parsed and the sprite loaded only when needed.
 */
#include "core/ui/share/PointImage.h"

#include <array>

#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace {

int userPoint() {
    return AppSetting::appData ? AppSetting::appData->userPoint : 0;
}

// Gives an empty path when the text does not parse or has no "path"; "Assets/Resources/UI/Num"
// becomes "UI/Num".
std::string folderOf(const std::string& reference) {
    std::string path;
    auto document = engine::JsonDocument::parse(reference);
    if (auto member = document ? document->root().member("path") : std::nullopt) member->getString(path);
    constexpr std::string_view kRoot = "Assets/Resources/";
    for (std::size_t at; (at = path.find(kRoot)) != std::string::npos;) path.erase(at, kRoot.size());
    return path;
}

}  // namespace

void PointImage::Start() {
    numImage = object().get<engine::Image>();
    startPoint = userPoint();
    ChangePointImage();
}

void PointImage::Update() {
    if (userPoint() == startPoint) return;
    startPoint = userPoint();
    ChangePointImage();
}

void PointImage::ChangePointImage() {
    if (!numImage) {
        engine::engineError("PointImage on {} has no image", object().name());
        return;
    }
    // Points are 0 to 99999: five digits, the ten-thousands first.
    constexpr std::array<int, 5> kShownAbove{0, 9, 99, 999, 9999};
    int place = static_cast<int>(digit);
    int points = userPoint();
    std::string digits = engine::format("{:05}", points);
    // Counts from the right: 120 points give "00120", and place 1 reads index 3, the '2'.
    char shown = digits[digits.size() - 1 - place];
    numImage->sprite = Resources::LoadSprite(folderOf(imagesFolder) + "/num_" + shown);
    // With 120 points the hundreds show, as 120 > 99, and the thousands hide.
    bool visible = zero || points > kShownAbove[place];
    numImage->color = engine::Color{0, 0, 0, visible ? 1.f : 0.f};
}
