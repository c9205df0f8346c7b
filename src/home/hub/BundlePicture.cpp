#include "home/hub/BundlePicture.h"

#include <algorithm>

#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/state/Constants.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "home/hub/HubAssets.h"

void BundlePicture::Start() {
    auto* image = object().get<engine::Image>();
    if (image && !name.empty()) hub::LoadSprite(bundle, *image, name);
    Update();
}

void BundlePicture::Update() {
    auto* image = object().get<engine::Image>();
    if (!image) return;
    bool pictured = static_cast<bool>(image->sprite);
    image->color.a = pictured ? 1.f : 0.f;
    if (standIn && standIn->activeSelf() == pictured) standIn->setActive(!pictured);
}

void FaceLift::Start() {
    _baseY = object().transform.position.y;
    Update();
}

void FaceLift::Update() {
    CharUtilAsset::CharUtil table;
    auto offset = table.GetCharFaceOffsetTop(AppSetting::mainCharId);
    // Adds to the height kept at the start, not to the current one, or the lift would grow every
    // frame. A base of 100, an offset of 20 and a scale of 0.5 give 110 each time.
    object().transform.position.y = _baseY + static_cast<float>(offset[1]) * scale;
}

void SupremeDoorNote::OnClick() {
    if (!AppSetting::appData) return;
    constexpr const char* kTitle = "シュプレムタロット";
    // The title identifies the note: while it is on top, another press does not stack a second
    // one.
    if (auto top = DialogMain::peekDialogStatus();
        top && top->content.Find("Text1") && *top->content.Find("Text1") == kTitle)
        return;
    int missing = std::max(0, Constants::UserSupremePoint - AppSetting::appData->userPoint);
    auto* active = engine().scenes().active();
    DialogMain::pushDialogStatus(
        DataDialog("DialogInfo",
                   {{"Text1", kTitle},
                    {"Text2", engine::format("{}ptで扉がひらきます。\nあと<color=#BC981F>{}pt</color>です。",
                                             Constants::UserSupremePoint, missing)}},
                   active ? active->name() : std::string()));
}
