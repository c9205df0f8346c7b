/*
 * Saves a picture of every dialog layout over the same screen, filled with texts like those of the
 * app. sampleContent picks the content by the layout's name, and showDialog opens the dialog
 * directly, so no request waits in DialogMain's stack and no time has to pass after the load.
 */
#include <string>

#include "CoreUiTest.h"
#include "scenes/DialogLayouts.h"
#include "scenes/Kit.h"

namespace coreui {
namespace {

// Texts such as the screens put into each layout.
DialogContent sampleContent(std::string_view layout) {
    // The first branch that matches returns, and layouts with the same texts share one. The keys
    // are the names of the objects inside the layout that take the values.
    if (layout == "DialogWebError")
        return {{"Text1", "ネットワークエラー"},
                {"Text2", "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。"}};
    if (layout == "DialogInfo")
        return {{"Text1", "<color=\"#f00\">エラー</color>"}, {"Text2", "ニックネームが１０文字を超えています。"}};
    if (layout == "DialogNameConfirm" || layout == "DialogGuestNameConfirm")
        return {{"Text2", "ニックネーム：みらの\n誕生日：2000年4月1日"}};
    if (layout == "DialogGetPoint" || layout == "DialogLoginStart" || layout == "DialogLogin")
        return {{"Title", "【ログインボーナス】"},
                {"Text1", "<color=#F44>×1</color>獲得！"},
                {"Text2", "パートナーとの親密度が<color=#F44>Lv.3</color>になった！"},
                {"Text3", "<color=#BC981F>40</color>"},
                {"Text5", "あと<color=#BC981F>8720pt</color>でシュプレムタロット解放"},
                {"Text6", "<color=#7F4444>×2</color>"},
                {"Debug-Dialog", "★★★"}};
    if (layout == "DialogMonthGetPoint")
        return {{"Text1", "<color=#188B96>×3</color> 獲得！"},
                {"Text2", "プレミアムチケットが<color=#188B96>5枚</color>になった！"}};
    if (layout == "DialogMuseumGetPoint")
        return {{"Text1", "<color=#BC981F>100</color>"},
                {"Text3", "あと<color=#BC981F>8620pt</color>でシュプレムタロット解放"}};
    if (layout == "DialogLounge") return {{"Text1", "星の君"}};
    // Content may hold numbers as well as text; 12 is shown in decimal, as "12".
    if (layout == "DialogLoungeOpenLevel") return {{"Text2", 12}, {"Text4", "×24"}};
    if (layout == "DialogBaseNoButton")
        return {{"Text1", "好きな色"}, {"Text2", "夜明け前の空の色。\n深い青に、少しだけ金が混じる頃が好きだ。"}};
    if (layout == "DialogBaseLoad")
        return {{"Text1", "データダウンロード"},
                {"Text2", "アプリに必要なデータをダウンロードします。\nサイズ：182 MB\n\nダウンロードしますか？"}};
    if (layout == "DialogFortuneMonth") return {{"Text4", "×2"}};
    if (layout == "DialogSupremeConfirm") return {{"Text1", "本当に彼に\n占ってもらう？"}};
    if (layout == "DialogGamePlay")
        return {{"Text1", "ブラックジャック"},
                {"Text2", "チケットを１枚使ってプレイしますか？"},
                {"OkButtonText", "プレイ"},
                {"CancelButtonText", "やめる"}};
    if (layout == "DialogGameGetPoint") return {{"OkButtonText", "もう一度"}, {"CancelButtonText", "もどる"}};
    // A layout without a branch gets no content and shows what it holds itself, so a newly added
    // layout still gets its picture.
    return {};
}

class DialogShots : public CoreUiTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(DialogShots, EachLayoutOverAScreen) {
    define("Screen", [](engine::Scene& scene) {
        auto canvas = kit::screen(scene, Backdrop::Hall);
        kit::titleBar(
            canvas, "今日の占い", [] {}, 1280);
    });
    load("Screen");
    std::string layout(GetParam());
    // Null means that the layout did not open; the test ends here instead of saving a picture of
    // the bare screen.
    ASSERT_NE(DialogMain::showDialog(DataDialog(layout, sampleContent(layout)), {}, {}), nullptr);
    frames(3);
    // Named after the layout, so that the tests do not overwrite each other's pictures.
    shot("dialog-" + layout + ".png");
}

// The layouts come from the same list that the dialogs' button test uses, so a new name in it
// brings a picture with no change here.
INSTANTIATE_TEST_SUITE_P(Layouts, DialogShots, ::testing::ValuesIn(dialogLayoutNames()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace coreui
