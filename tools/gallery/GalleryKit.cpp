/*
 * Builds two gallery pages: one lays out the kit's ready-made pieces, the other shows a talk panel
 * beside a portrait and two ways to open a dialog. The first page is plain placement. On the
 * second, the talk panel is given the portrait's image, and a looping component on the page feeds
 * it a new line whenever it stops playing. The dialog buttons act only when pressed, one showing
 * its dialog directly and the other pushing it for later.
 */
#include <string>

#include "core/ui/DialogMain.h"
#include "core/ui/RewardDialog.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/ui/Image.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using engine::Vec2;
using kit::Node;

// A figure in silhouette under a crescent, where a character's portrait stands.
const std::string kSilhouette =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="600" viewBox="0 0 400 600"><defs>)~"
    R"~(<radialGradient id="halo" cx="0.5" cy="0.32" r="0.5"><stop offset="0" stop-color="#7B86E8" )~"
    R"~(stop-opacity="0.6"/><stop offset="1" stop-color="#5E6BD6" stop-opacity="0"/></radialGradient>)~"
    R"~(<linearGradient id="cloak" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#3A4596"/>)~"
    R"~(<stop offset="1" stop-color="#12163F"/></linearGradient>)~"
    R"~(<linearGradient id="head" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4A56B0"/>)~"
    R"~(<stop offset="1" stop-color="#242C70"/></linearGradient></defs>)~"
    R"~(<circle cx="200" cy="190" r="190" fill="url(#halo)"/>)~"
    R"~(<path d="M30 600 C34 430 80 340 200 318 C320 340 366 430 370 600 Z" fill="url(#cloak)" )~"
    R"~(stroke="#D9B45A" stroke-width="5"/>)~"
    R"~(<path d="M120 360 L200 470 L280 360" fill="none" stroke="#D9B45A" stroke-width="5"/>)~"
    R"~(<path d="M170 270 L172 330 L228 330 L230 270 Z" fill="#242C70"/>)~"
    R"~(<ellipse cx="200" cy="185" rx="84" ry="104" fill="url(#head)" stroke="#D9B45A" stroke-width="4"/>)~"
    R"~(<path d="M116 170 C120 90 170 70 214 76 C262 82 292 120 286 176 C262 140 220 118 160 128 C140 134 124 150 )~"
    R"~(116 170 Z" fill="#1B1F55"/>)~"
    R"~(<path d="M200 476 m0 -22 c3 14 8 19 22 22 c-14 3 -19 8 -22 22 c-3 -14 -8 -19 -22 -22 c14 -3 19 -8 22 -22 z" )~"
    R"~(fill="#FBEBB0" stroke="#A87C2E" stroke-width="2"/></svg>)~";

// Says its lines again whenever the talk panel falls silent.
class TalkLoop : public engine::Component {
public:
    // Set by buildTalk just after the component is added; until then, or once the panel is gone,
    // Update does nothing.
    engine::Ref<TalkPanelPlayer> player;

protected:
    void Update() override {
        // Nothing is queued while the panel is still playing, so the lines follow one another
        // instead of piling up in talkData.
        if (!player || player->IsPlaying()) return;
        static constexpr const char* kLines[] = {"おかえり。\n今夜の星は、君の話ばかりしているよ。",
                                                 "迷ったら、<color=#F44>最初のひらめき</color>を信じて。",
                                                 "ふふ、今日はどの占いにする？"};
        player->talkData.push_back({.startDelay = 0.5f, .message = kLines[_next], .closeDelay = 1.5f});
        // Runs 0, 1, 2 and back to 0; the 3 must match the number of entries in kLines.
        _next = (_next + 1) % 3;
    }

private:
    // Index in kLines of the line to say next.
    int _next = 0;
};

}  // namespace

// The pieces run down the page from y = 730 to y = -700, since y grows upwards. Where a call gives
// no size, the kit's own default applies.
void buildKit(Node page) {
    kit::heading(page, "今日の占い", {.at = Vec2{0, 730}});
    kit::banner(page, "あなたの番です", {.at = Vec2{0, 600}});
    kit::pointsBadge(page, 12800, {.at = Vec2{-260, 480}});
    Node icons = kit::group(page, "Icons", {.at = Vec2{180, 480}, .size = {560, 110}});
    const Icon emblems[] = {Icon::Back, Icon::Close, Icon::Share, Icon::Settings};
    // The x positions come out as -210, -70, 70 and 210, a row centred on the group. The empty
    // callbacks leave the buttons pressable without any effect.
    for (int i = 0; i < 4; ++i) kit::iconButton(icons, emblems[i], [] {}, {.at = Vec2{-210.f + 140 * i, 0}});

    Node words = kit::panel(page, {.box = {.at = Vec2{0, 250}, .size = {1000, 260}}, .title = "星からの言葉"});
    // The label is a child of the panel, not of the page, so it moves with the panel if that is
    // placed elsewhere.
    kit::label(words, "願いごとが、静かに動き出す日だよ。\n迷ったら<color=#F44>最初のひらめき</color>を信じて。");

    kit::buttonRow(page, {kit::secondary("パス"), kit::primary("カードを出す")}, {.at = Vec2{0, 50}});
    // The size is given here because the long caption goes on the theme's wide button.
    kit::button(page, kit::primary("動画を見て続きを読む"), {.at = Vec2{0, -90}, .size = theme::size::wideButton});

    kit::scrollingText(page,
                       "第一条　このアプリは、星の導きを楽しむためのものです。\n\n"
                       "第二条　占いの結果は、あなたの背中をそっと押すためのものです。"
                       "大切なことは、あなた自身の心で決めてください。\n\n"
                       "第三条　夜更かしはほどほどに。星はいつでも、あなたの味方です。",
                       {.at = Vec2{0, -390}, .size = {1000, 440}});
    kit::inputField(page, "ニックネームを入力", {.box = {.at = Vec2{0, -700}}});
}

void buildTalk(Node page) {
    // The picture is drawn for 400 by 600 and shown at 520 by 780, 1.3 times in both directions,
    // so the figure keeps its proportions.
    Node portrait = kit::image(page, engine::Sprite::fromSvg("silhouette", kSilhouette, {400, 600}),
                               {.at = Vec2{-240, -180}, .size = {520, 780}});
    // The portrait must exist before this call, because its Image component is handed to the talk
    // panel.
    auto& player = kit::talkPanel(page, {.box = {.at = Vec2{150, 480}, .size = {720, 270}}, .name = "星の君"},
                                  portrait.get<engine::Image>());
    // The loop sits on the page itself and reaches the panel through this pointer; nothing is said
    // until it is set.
    page.add<TalkLoop>().player = &player;

    // Captures nothing, so the button can run it long after this function has returned.
    auto confirm = [] {
        DialogMain::showDialog(DataDialog("DialogSupremeConfirm", {{"Text1", "本当に彼に\n占ってもらう？"}}), {}, {});
    };
    kit::button(page, kit::secondary("すぐ出す", confirm).named("ShowDialog"), {.at = Vec2{260, 20}});
    // Queued: the dialog service shows it once the screen is calm.
    auto reward = [] {
        // Goes through pushDialogStatus where the other button calls showDialog, which is the
        // difference the two buttons are there to show.
        DialogMain::pushDialogStatus(
            DataDialog("DialogLoginStart", {{"Title", "<color=#F44>【スタートダッシュ！】</color>"},
                                            {"Text1", "<color=#F44>×6</color> 獲得"},
                                            {"Text2", "パートナーとの親密度が<color=#F44>Lv.3</color>になった！"},
                                            {"Text3", "<color=#BC981F>3000</color>"},
                                            {"Text5", "あと<color=#BC981F>7000pt</color>でシュプレムタロット解放"}}));
    };
    kit::button(page, kit::primary("積んで出す", reward).named("QueueDialog"), {.at = Vec2{260, -140}});
    kit::label(page, "ダイアログ：すぐ出す・積んで出す", theme::look::caption,
               {.at = Vec2{260, -250}, .size = {500, 44}});
}

}  // namespace gallery
