/*
 * Builds the mini reading as six canvas-sized steps under one panel: greeting, card on the table,
 * card rising, card turning, card face up and result. Only the greeting starts visible. The steps
 * have no background of their own, so they share the room behind them, and two shown at once would
 * mix. The header is made before the steps, since the rising card and the result need its back
 * button, and the result before the face-up step that leads to it. The other links are set through
 * nextStep at the end.
 */
#include "core/media/Resources.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "readings/daily/PartnerNameTag.h"
#include "readings/mini/FortuneMiniMain.h"
#include "readings/mini/MiniResult.h"
#include "readings/mini/MiniSteps.h"
#include "readings/result/BundleImage.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/ReadingPieces.h"
#include "scenes/readings/ReadingScenes.h"

namespace {

using engine::Vec2;
using kit::Node;
namespace color = theme::color;

constexpr Vec2 kCardSize{400, 700};

// A step of the reading, the canvas's size.
Node stepPanel(Node parent, std::string name) {
    return kit::place(parent, std::move(name), theme::size::canvas, Vec2{});
}

// The face-down card: the drawn back until the content's own arrives over it.
Node cardBack(Node parent, std::string name, Vec2 at, Vec2 size = kCardSize) {
    // The drawn back is in place at once, and the bundle's picture lies over it as a child of the
    // same size, so both move and scale together when the card is animated.
    Node card = kit::image(parent, reading::cardBackSprite(), {.at = at, .size = size});
    card->setName(std::move(name));
    reading::bundleImage(card, "Back", "FortuneCard", "Card_back", {.at = Vec2{}, .size = size});
    return card;
}

Node caption(Node parent, std::string words, float y) {
    return kit::label(parent, std::move(words), theme::look::caption, {.at = Vec2{0, y}, .size = {900, 56}});
}

// Leaves out the second argument, which the guest scene passes as true for its turning star.
std::shared_ptr<const engine::AnimatorController> playOnce(std::shared_ptr<engine::AnimationClip> clip) {
    return engine::AnimatorController::single(std::move(clip));
}

// The partner on his turning rings, his line below him, and the start of the reading.
Node greeting(Node safe, MiniStep1*& stepOut) {
    Node step = stepPanel(safe, "Step1");
    auto& start = step.add<MiniStep1>(Steps{.now = step});
    stepOut = &start;

    Node rings = kit::place(step, "Rings", {900, 900}, Vec2{0, 330});
    kit::image(rings, reading::haloSprite(), {.at = Vec2{}, .size = {980, 980}})->setName("Glow");
    // The rotation sits on each ring and not on the group, so the two turn independently and the
    // glow stays still. Only the outer ring sets leftDirection.
    Node outer =
        reading::bundleImage(rings, "RingOuter", "FortuneMini", "mini_ring_outer", {.at = Vec2{}, .size = {880, 880}});
    outer.add<MiniBgRotate>().leftDirection = true;
    Node inner =
        reading::bundleImage(rings, "RingInner", "FortuneMini", "mini_ring_inner", {.at = Vec2{}, .size = {640, 640}});
    inner.add<MiniBgRotate>();
    // Placed beside the rings and not inside them, and made after them so that he stands in front.
    Node partner = kit::place(step, "Partner", {480, 640}, Vec2{0, 300});
    auto& face = partner.add<engine::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    partner.add<BundleImage>();
    partner.add<MiniCharaChange>();

    auto& talk = kit::talkPanel(
        step, {.box = {.at = Vec2{0, -260}, .size = {940, 260}}, .name = "　", .tail = kit::BalloonLook::Tail::None});
    // The name tag's node is found by its path inside the talk panel, so this path must follow any
    // change to the names kit::talkPanel gives its children.
    Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    start.talkPanel = &talk;
    caption(step, "パートナーがあなたのために一枚だけカードを引きます", -500);
    kit::button(step, kit::primary("カードを引く", start, &MiniStep1::OnClick).named("DrawButton"),
                {.at = Vec2{0, -680}, .size = theme::size::wideButton});
    kit::button(step,
                kit::secondary("パートナー変更", start, &MiniStep1::OnClickCharChangeButton).named("ChangeButton"),
                {.at = Vec2{330, 735}, .size = {340, 96}});
    return step;
}

// The card laid on the table, turned at random, waiting for a touch.
Node cardDrop(Node safe) {
    Node step = stepPanel(safe, "CardDrop").hidden();
    kit::image(step, reading::haloSprite(), {.at = Vec2{0, 120}, .size = {1000, 1000}})->setName("Glow");
    Node card = cardBack(step, "DropCard", {0, 120});
    // The button sits on this node, so the card's own image has to accept the touch.
    card.get<engine::Image>()->raycastTarget = true;
    auto& group = card.add<engine::CanvasGroup>();
    // This component is on the card and not on the step's panel, which is why the builder reaches
    // it through the child named DropCard. If the card is renamed, that lookup must change too.
    auto& drop = card.add<MiniCardDrop>(Steps{.now = step});
    drop.cardGroup = &group;
    card.add<engine::Button>().onClick.add(kit::bind(drop, &MiniCardDrop::OnClick));
    kit::banner(step, "カードにタッチ", {.at = Vec2{0, -420}});
    caption(step, "心を静めて、カードにふれてください", -520);
    return step;
}

// The chosen card rises into the light.
Node cardSelect(Node safe, Node backButton) {
    Node step = stepPanel(safe, "CardSelect").hidden();
    kit::image(step, reading::haloSprite(), {.at = Vec2{0, 160}, .size = {1100, 1100}})->setName("Glow");
    Node card = cardBack(step, "RisingCard", {0, 120});
    card.add<engine::CanvasGroup>();
    auto rise = std::make_shared<engine::AnimationClip>("Rise", 1.4f);
    // The card begins at 120, where DropCard is placed, and ends at 200, where the next two steps
    // show theirs, so its place does not jump from step to step. It grows from 360 by 630 to 420
    // by 735 on the way.
    rise->position("", {{0, {0, 120}, engine::Ease::Out}, {1.4f, {0, 200}}});
    rise->scale("", {{0, {0.9f, 0.9f}, engine::Ease::Out}, {1.4f, {1.05f, 1.05f}}});
    auto& select = step.add<MiniCardSelect>(Steps{.now = step});
    select.cardAnim = &card.add<engine::Animator>(playOnce(rise));
    select.backButton = backButton.object();
    caption(step, "カードが選ばれました", -520);
    return step;
}

// The card turns over: its back folds away and its face opens.
Node cardTurn(Node safe) {
    Node step = stepPanel(safe, "CardSelect2").hidden();
    kit::image(step, reading::haloSprite(), {.at = Vec2{0, 200}, .size = {1100, 1100}})->setName("Glow");
    // The animator goes on this parent, because the clip names its two children, BackSide and
    // FaceSide, by path. Renaming either child means renaming its track.
    Node turning = kit::place(step, "Turning", kCardSize, Vec2{0, 200});
    cardBack(turning, "BackSide", {});
    Node face = kit::place(turning, "FaceSide", kCardSize, Vec2{});
    Node picture = kit::place(face, "Card", kCardSize, Vec2{});
    picture.add<engine::Image>().raycastTarget = false;
    picture.add<BundleImage>();
    picture.add<MiniResultCard>();
    auto turn = std::make_shared<engine::AnimationClip>("Turn", 1.0f);
    // Only the width changes. The back narrows from 400 to 0 by 0.4 seconds; the face is held at 0
    // by its two equal keys until that moment and then opens by 0.8, so the two sides do not
    // overlap. The last 0.2 seconds hold the open card.
    turn->scale("BackSide", {{0, {1, 1}, engine::Ease::In}, {0.4f, {0, 1}}});
    turn->scale("FaceSide", {{0, {0, 1}}, {0.4f, {0, 1}, engine::Ease::Out}, {0.8f, {1, 1}}});
    auto& select = step.add<MiniCardSelect2>(Steps{.now = step});
    select.cardAnim = &turning.add<engine::Animator>(playOnce(turn));
    return step;
}

// The card face up with its name; the reader goes on to the result.
Node faceUp(Node safe, Node result) {
    Node step = stepPanel(safe, "Step2").hidden();
    // The next step is passed in here, not assigned later, so the result must already be built
    // when this is called.
    auto& shown = step.add<MiniStep2>(Steps{.now = step, .next = result});
    shown.catPref = catGuideTemplate();
    kit::image(step, reading::haloSprite(), {.at = Vec2{0, 200}, .size = {1100, 1100}})->setName("Glow");
    Node picture = kit::place(step, "Card", kCardSize, Vec2{0, 200});
    picture.add<engine::Image>().raycastTarget = false;
    picture.add<BundleImage>();
    picture.add<MiniResultCard>();
    theme::Look name{.size = 84, .color = color::lightText, .weight = 900};
    name.outline = {.color = color::wine, .width = 6};
    kit::label(step, "", name, {.at = Vec2{0, -250}, .size = {900, 120}}).add<MiniResultTarotName>();
    theme::Look latin = theme::look::latin;
    latin.size = 32;
    kit::label(step, "", latin, {.at = Vec2{0, -340}, .size = {900, 50}}).add<MiniResultTarotEngName>();
    kit::button(step, kit::primary("結果を見る", shown, &MiniStep2::OnClick).named("ResultButton"),
                {.at = Vec2{0, -620}, .size = theme::size::wideButton});
    return step;
}

// The result: the card, its name and level, the teller, the reading's words and the way home.
Node result(Node safe, FortuneMiniBackButton& back) {
    Node step = stepPanel(safe, "Step3").hidden();
    auto& sound = step.add<MiniResult>();
    sound.audioSource = &step.add<engine::AudioSource>();

    // The sheet and its tab stay clear of the title bar.
    Node sheet = kit::panel(step, {.box = {.at = Vec2{0, 80}, .size = {960, 1200}}, .title = "ミニ占いの結果"});
    sheet->setName("Sheet");
    // 300 by 525 keeps the 4 to 7 shape of kCardSize. The frame covers -400 to -100 across, which
    // leaves the right side to the column centred on 170, whose widest labels begin at 170 - 240 =
    // -70.
    Node card = kit::place(sheet, "CardFrame", {300, 525}, Vec2{-250, 290});
    kit::image(card, reading::haloSprite(), {.at = Vec2{}, .size = {460, 660}})->setName("Glow");
    Node picture = kit::place(card, "Card", {300, 525}, Vec2{});
    picture.add<engine::Image>().raycastTarget = false;
    picture.add<BundleImage>();
    picture.add<MiniResultCard>();

    theme::Look number = theme::look::latin;
    number.color = color::amount;
    number.size = 34;
    kit::label(sheet, "", number, {.at = Vec2{170, 510}, .size = {420, 50}}).named("Number").add<MiniResultNumber>();
    theme::Look name{.size = 64, .color = color::headingText, .weight = 900};
    kit::label(sheet, "", name, {.at = Vec2{170, 430}, .size = {480, 90}}).add<MiniResultTarotName>();
    theme::Look latin = theme::look::latin;
    latin.color = color::amount;
    latin.size = 28;
    kit::label(sheet, "", latin, {.at = Vec2{170, 360}, .size = {480, 44}}).add<MiniResultTarotEngName>();
    reading::heartRow(sheet, {170, 260}, 70, 82);

    // The man who drew the card.
    Node teller = kit::place(sheet, "Teller", {420, 200}, Vec2{170, 110});
    Node sd = kit::place(teller, "TellerPicture", {150, 200}, Vec2{-140, 0});
    auto& tellerFace = sd.add<engine::Image>();
    tellerFace.preserveAspect = true;
    tellerFace.raycastTarget = false;
    sd.add<BundleImage>();
    sd.add<MiniResultCharaChange>();
    theme::Look small{.size = 30, .color = color::bodyText, .weight = 700, .align = engine::HAlign::Left};
    kit::label(teller, "あなたを占った人", small, {.at = Vec2{80, 40}, .size = {260, 44}});
    Node tellerName =
        kit::label(teller, "", {.size = 40, .color = color::headingText, .weight = 800, .align = engine::HAlign::Left},
                   {.at = Vec2{80, -16}, .size = {260, 60}});
    tellerName.add<MiniResultTellerName>();

    // The message panel reaches from -560 to -100 in the sheet, below the card, whose lower edge
    // is at 27.5, and the teller, who ends at 10. The gap leaves room for the panel's title.
    Node words = kit::panel(sheet, {.box = {.at = Vec2{0, -330}, .size = {860, 460}},
                                    .tone = kit::Tone::Ivory,
                                    .title = "カードからのメッセージ",
                                    .sparkles = false});
    theme::Look body = theme::look::body;
    body.size = 38;
    Node text = kit::label(words, "", body, {.at = Vec2{0, -10}, .size = {760, 350}});
    auto* shown = text.get<engine::Text>();
    // This is a copy of the label's style, so the changes count only once setStyle puts it back.
    auto style = shown->style();
    style.lineSpacing = 1.4f;
    style.verticalAlign = engine::VAlign::Top;
    style.breakAtWords = true;
    shown->setStyle(style);
    text.add<MiniResultText>();

    // Bound to the header's back component, so leaving from here runs that component's OnClick
    // with the sceneName the builder gave it.
    kit::button(step, kit::primary("ホームへ戻る", back, &FortuneMiniBackButton::OnClick).named("HomeButton"),
                {.at = Vec2{0, -700}, .size = theme::size::wideButton});
    return step;
}

}  // namespace

void buildFortuneMiniScene(engine::Scene& scene) {
    reading::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Hall);
    reading::catForTheReward(scene);
    // Made before the panel that holds the steps, so that the room lies behind them.
    reading::bundleImage(canvas, "Room", "FortuneMini", "bg", {.at = Vec2{}, .size = theme::size::canvas});

    auto& main = kit::screenMain<FortuneMiniMain>(scene);
    main.jsonData = Resources::LoadText("Json/FortuneMiniTalkText");
    main.catPref = catGuideTemplate();

    Node safe = kit::place(canvas, "SafeAreaPanel", theme::size::canvas, Vec2{});
    auto& back = reading::readingHeader<FortuneMiniBackButton>(scene, "ミニ占い");
    back.sceneName = "TopMenuScene";
    Node backButton = Node(back.object());

    MiniStep1* start = nullptr;
    greeting(safe, start);
    Node drop = cardDrop(safe);
    Node select = cardSelect(safe, backButton);
    Node turn = cardTurn(safe);
    Node shown = result(safe, back);
    Node face = faceUp(safe, shown);
    // These links run from the greeting to the table, the rising card, the turning card and the
    // face-up card. The last one, to the result, was already passed to faceUp. A new step has to
    // be joined on both sides here.
    start->nextStep = drop.object();
    start->backButton = backButton.object();
    drop.child("DropCard").get<MiniCardDrop>()->nextStep = select.object();
    select.get<MiniCardSelect>()->nextStep = turn.object();
    turn.get<MiniCardSelect2>()->nextStep = face.object();
}
