/*
 * Leads the user through the terms: one step asks for agreement, the next asks about the download,
 * and the controller's handlers fade to other scenes. The agreement lives in the save record, so
 * the first step passes itself over once it is set. The second asks in a dialog, or goes straight
 * to the loading scene when `webBundleProtocol` is 0.
 */
#include "home/startup/TOSMain.h"

#include <charconv>

#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

void TOSMain::Start() {
    // TitleMain::Start reads this flag to show its return panel, and clears it.
    AppSetting::TOSScene = true;
}

void TOSMain::OnClickStart() {
    TransitionFadeOut("TopMenuScene");
}

void TOSMain::OnClickInit() {
    TransitionFadeOut("StoryScene");
}

void TOSMain::OnClickBundleDownload() {
    TransitionFadeOut("LoadAssetBundleScene");
}

void TOSStep1::Start() {
    if (AppSetting::appData && AppSetting::appData->appTOSAccess) {
        NextStep();
        return;
    }
    CanvasFader::Begin(object(), false, kFadeIn, true, {});
}

void TOSStep1::NextStep() {
    ShowNextStep();
}

void TOSStep1::OnClick() {
    if (AppSetting::appData) {
        // Stored before the fade and not in its callback, so leaving during those 0.3 seconds does
        // not lose the agreement.
        AppSetting::appData->appTOSAccess = true;
        AppSetting::SaveAppData(true);
    }
    engine::Ref<TOSStep1> self(this);
    CanvasFader::Begin(object(), true, kFadeOut, true, [self] {
        if (self) self->NextStep();
    });
}

void TOSStep1::OnClickBackButton() {
    CanvasFader::Begin(object(), true, kFadeOut, true, [] { engine::Engine::current().scenes().load("TitleScene"); });
}

// Reads the integer that follows any leading white space and ignores the rest: " 120 MB" gives 120
// and "12.5" gives 12. A negative number, or one too large for an int, gives 0 like a text without
// a number.
int TOSStep2::BundleSize(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    int size = 0;
    auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), size);
    if (error != std::errc() || size < 0) return 0;
    return size;
}

void TOSStep2::Start() {
    int size = BundleSize(bundleSizeText);
    // An empty text means that no size was given and earns no warning; the dialog then shows 0 MB.
    if (size == 0 && !bundleSizeText.empty())
        engine::logWarning("TOSStep2: the download size \"{}\" is no number", bundleSizeText);
    if (AppSetting::webBundleProtocol == 0) {
        OnClickDialogOk();
        return;
    }
    engine::Ref<TOSStep2> self(this);
    DataDialog dialog(
        "DialogBaseLoad",
        {{"Text1", "データダウンロード"},
         {"Text2", engine::format("アプリに必要なデータをダウンロードします。\nサイズ：{} MB\n\nダウンロードしますか？",
                                  size)}});
    DialogMain::showDialog(
        dialog,
        [self] {
            if (self) self->OnClickDialogOk();
        },
        [self] {
            if (self) self->OnClickDialogCancel();
        });
}

void TOSStep2::OnClickDialogOk() {
    engine().scenes().load("LoadAssetBundleScene");
}

void TOSStep2::OnClickDialogCancel() {
    engine().scenes().load("TitleScene");
}

void TOSStep2::OnClick() {
    ShowNextStep();
}
