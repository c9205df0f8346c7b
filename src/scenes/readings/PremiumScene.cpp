/*
 * Builds the whole premium reading screen in one pass: the panels of the reading lie on one
 * canvas, and only the first is left visible. Each step component receives its own panel and the
 * one that follows it, so control runs from the title card through the greeting, the choice of
 * topic and the card ceremony to the result. The helpers place the pictures and buttons and hand
 * the step components references to the objects they drive. One video player is shared by the
 * ceremony and the result panels, and the header bar is handed to the topic step.
 */
#include "scenes/readings/PremiumScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/media/Resources.h"
#include "core/media/VideoHelpers.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/motion/Shine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/WheelPicker.h"
#include "engine/video/VideoPlayer.h"
#include "readings/daily/FortunePointChange.h"
#include "readings/daily/PartnerNameTag.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/ProfileSupremeLog.h"
#include "readings/premium/SupremeChoiceSteps.h"
#include "readings/premium/SupremeMenu.h"
#include "readings/premium/SupremeStep4.h"
#include "readings/result/BundleImage.h"
#include "scenes/readings/PremiumParts.h"
#include "scenes/readings/ReadingPieces.h"
#include "scenes/startup/OpeningLooks.h"

namespace {

using engine::Vec2;
using kit::Node;
using premium::standingPortrait;
namespace color = theme::color;

constexpr const char* kTitle = "シュプレムタロット";
// Must agree with the split into rows of six and five in choiceCards. With 12, the last card would
// get column 5 in a row centred for five, so t would be 3 and the row would lean to the right.
constexpr int kChoiceCards = 11;

// The bar over the first panels: the way home, the title and the points. The topic's choice hides it.
Node header(Node canvas) {
    Node bar = kit::place(canvas, "Header", theme::size::canvas, Vec2{});
    // The title bar wants its callback before its back button exists, and the component can only
    // be added to that button afterwards. The shared holder bridges the gap: the callback reads it
    // at press time, and does nothing while it is empty.
    auto back = std::make_shared<engine::Ref<FortuneSupremeBackButton>>();
    Node title = kit::titleBar(
        bar, kTitle,
        [back] {
            if (*back) (*back)->OnClick();
        },
        0);
    auto& leave = title.child("BackButton").add<FortuneSupremeBackButton>();
    leave.sceneName = "TopMenuScene";
    *back = &leave;
    title.child("PointsBadge/Points").add<FortunePointChange>();
    return bar;
}

// A talk panel whose tag names the partner.
TalkPanelPlayer& partnerTalk(Node parent, Vec2 at, engine::Image& portrait, Vec2 size = {940, 250}) {
    auto& talk = kit::talkPanel(
        parent, {.box = {.at = at, .size = size}, .name = "　", .tail = kit::BalloonLook::Tail::None}, &portrait);
    Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    return talk;
}

// The title card of the reading: the seal, the name and its promise.
void explanation(Node step) {
    Node seal = kit::image(step, premium::sealSprite(), {.at = Vec2{0, 260}, .size = {820, 820}});
    seal->setName("Seal");
    auto turn = std::make_shared<engine::AnimationClip>("Turn");
    // One full turn takes 60 seconds. The last key shows the same angle as the first, so the loop
    // has no visible jump.
    turn->rotation("", {{0, 0}, {60, -360}});
    seal.add<engine::Animator>(engine::AnimatorController::single(turn, true));
    kit::image(step, reading::haloSprite(), {.at = Vec2{0, 260}, .size = {700, 700}})->setName("Glow");
    // The middle card stands upright and highest; its neighbours drop by 24 and lean by 12
    // degrees. For i = 0 that gives x = -150, y = 226 and a rotation of 12, for i = 2 it gives x =
    // 150, y = 226 and -12.
    for (int i = 0; i < 3; ++i) {
        Node card = kit::image(step, reading::cardBackSprite(),
                               {.at = Vec2{(i - 1) * 150.f, 250 - std::abs(i - 1) * 24.f}, .size = {200, 350}});
        card->setName("Card" + std::to_string(i));
        card->transform.rotation = (1 - i) * 12.f;
        reading::bundleImage(card, "Back", "FortuneCard", "Card_back", {.at = Vec2{}, .size = {200, 350}});
    }
    theme::Look latin = theme::look::latin;
    latin.size = 40;
    latin.letterSpacing = 14;
    kit::label(step, "SUPREME  TAROT", latin, {.at = Vec2{0, -250}, .size = {900, 60}});
    theme::Look name{.size = 104, .color = color::lightText, .weight = 900};
    name.outline = {.color = color::wine, .width = 8};
    kit::label(step, kTitle, name, {.at = Vec2{0, -370}, .size = {1000, 150}});
    kit::image(step, premium::rule(640), {.at = Vec2{0, -470}, .size = {640, 30}});
    kit::label(step, "十のテーマから、ひとつの答えを。", theme::look::caption,
               {.at = Vec2{0, -540}, .size = {900, 50}});

    // The last reading, kept from visit to visit, on a plate at the foot.
    Node last =
        kit::panel(step, {.box = {.at = Vec2{0, -730}, .size = {860, 200}}, .title = "前回の占い", .sparkles = false});
    last->setName("LastReading");
    theme::Look topic{.size = 40, .color = color::headingText, .weight = 800};
    kit::label(last, "", topic, {.at = Vec2{0, 10}, .size = {780, 60}}).add<ProfileSupremeLogTitle>();
    theme::Look day{.size = 30, .color = color::bodyText, .weight = 600};
    // The component sits on the step and not on the plate, because the plate starts hidden and
    // something outside it has to hold the reference by which it can be shown.
    auto& recall = step.add<SupremeLastReading>();
    recall.plate = last.object();
    recall.day = kit::label(last, "", day, {.at = Vec2{0, -52}, .size = {780, 44}}).get<engine::Text>();
    last.hidden();
}

void greeting(Node step, SupremeStep2& greet) {
    // The portrait comes first, since both the step and the talk panel are given a reference to
    // it.
    auto& portrait = standingPortrait(step, {0, 330}, 0.95f);
    greet.charImage = &portrait;
    greet.talkPanel = &partnerTalk(step, {0, -300}, portrait);
    kit::button(step, kit::primary("彼に占ってもらう", greet, &SupremeStep2::OnClick).named("StartButton"),
                {.at = Vec2{0, -610}, .size = theme::size::wideButton});
    kit::button(step, kit::secondary("パートナー変更", greet, &SupremeStep2::OnClickCharChange).named("ChangeButton"),
                {.at = Vec2{330, 735}, .size = {340, 96}});
}

// The wheel of topics in an ivory frame, with its shine and the button that chooses.
void topicChoice(Node step, SupremeStep3& choose) {
    auto& portrait = standingPortrait(step, {0, 560}, 0.7f);
    choose.charImage = &portrait;
    choose.talkPanel = &partnerTalk(step, {0, 250}, portrait, {920, 230});

    Node frame = kit::panel(step, {.box = {.at = Vec2{0, -260}, .size = {960, 640}}, .title = "テーマを選ぶ"});
    frame->setName("TopicPanel");
    Node wheel = kit::place(frame, "Picker", {860, 480}, Vec2{0, -40});
    auto& picker = wheel.add<engine::WheelPicker>();
    picker.rowHeight = 112;
    picker.loop = true;
    picker.labelLook.size = 40;
    wheel.add<engine::RectMask>();
    // The selected row shines as the wheel settles on it.
    Node band = kit::place(frame, "Shine", {820, 112}, Vec2{0, -40});
    // The band has the height of one wheel row and the wheel's own centre, so it covers the
    // selected row. Change it together with rowHeight. With repeat and playOnEnable off it stays
    // still until it is played through menu.shiny.
    auto& shine = band.add<engine::Shine>();
    shine.repeat = false;
    shine.playOnEnable = false;
    auto& menu = wheel.add<SupremeMenuPicker>();
    menu.pickerMenu = &picker;
    menu.shiny = &shine;
    // The picker's new index is ignored; SelectMenu is called without it. The weak reference keeps
    // a late selection event from reaching a component that is already gone.
    picker.onSelectionChanged.add([ref = engine::Ref<SupremeMenuPicker>(&menu)](int) {
        if (ref) ref->SelectMenu();
    });
    choose.pickerMenu = &menu;
    kit::label(frame, "上下になぞってテーマを選んでください", theme::look::body,
               {.at = Vec2{0, 245}, .size = {860, 50}});

    // While the reading is asked for, nothing on the panel takes a touch.
    Node mask = kit::place(step, "TouchMask", theme::size::canvas, Vec2{});
    // The image is invisible but keeps its default raycastTarget, unlike the decorative images
    // here that switch it off, because catching touches is its whole purpose.
    mask.add<engine::Image>().color = engine::kClear;
    mask.hidden();
    Node choice =
        kit::button(step, kit::primary("このテーマで占う", choose, &SupremeStep3::OnClick).named("ChooseButton"),
                    {.at = Vec2{0, -700}, .size = theme::size::wideButton});
    // The guard and the step share the same mask object, and a press of this button calls OnClick
    // on both of them.
    auto& guard = choice.add<SupremeTouchMaskOn>();
    guard.mask = mask.object();
    choice.get<engine::Button>()->onClick.add(kit::bind(guard, &SupremeTouchMaskOn::OnClick));
    choose.maskPanel = mask.object();
}

// The face-down cards of the ceremony, fanned in two rows; a chosen card lifts and glows, and when the three are
// chosen each flies into the seal in its turn.
void choiceCards(Node panel, SupremeStep4& ceremony) {
    Node fan = kit::place(panel, "Cards", {1080, 900}, Vec2{0, -150});
    theme::Look hint = theme::look::caption;
    hint.size = 36;
    kit::label(panel, "心を静めて、カードを3枚選んでください", hint, {.at = Vec2{0, 830}, .size = {960, 60}});
    for (int i = 0; i < kChoiceCards; ++i) {
        bool upper = i < 6;
        int column = upper ? i : i - 6;
        int count = upper ? 6 : 5;
        // Distance from the middle of the row, counted in cards. The divisor has to be a float:
        // six cards give -2.5 to 2.5, five give -2 to 2, and integer division would push the upper
        // row off centre.
        float t = static_cast<float>(column) - (count - 1) / 2.f;
        // The t * t term lowers the ends of the row into an arc. Card 0 has t = -2.5 and lands at
        // (-375, -22.5) with a rotation of 12.5; card 8, the middle of the lower row, has t = 0
        // and lands at (0, -260), upright.
        Vec2 at{t * 150, (upper ? 40.f : -260.f) - t * t * 10};
        Node card = kit::place(fan, engine::format("SelectCardImage_{}", i), {170, 298}, at);
        card->transform.rotation = -t * 5;
        card.add<engine::Image>(reading::cardBackSprite());
        reading::bundleImage(card, "Back", "FortuneCard", "Card_back", {.at = Vec2{}, .size = {170, 298}});
        engine::ShapeStyle ring = engine::looks::rounded(engine::kClear, 16);
        ring.edge = {color::goldShine, color::gold, color::goldDeep};
        ring.edgeWidth = 8;
        Node glow = kit::image(card, kit::shapeSprite(ring, {186, 314}), {.at = Vec2{}, .size = {186, 314}});
        glow->setName("Chosen");
        glow.hidden();

        auto fly = std::make_shared<engine::AnimationClip>("Fly");
        // The press handler below moves the card to this same point, so the flight's first key
        // matches where a chosen card already rests and it does not jump.
        Vec2 lifted{at.x, at.y + 40};
        // Up and away into the night, where the seal waits.
        Vec2 seal{0, 1150};
        fly->position("", {{0, lifted, engine::Ease::In}, {0.6f, seal}});
        fly->scale("", {{0, {1, 1}}, {0.6f, {0.5f, 0.5f}}});
        fly->rotation("", {{0, -t * 5}, {0.6f, 360}});
        fly->groupAlpha("", {{0.4f, 1}, {0.6f, 0}});
        // groupAlpha acts on this group, so the card, its bundle picture and its gold ring fade as
        // one during the last 0.2 seconds of the flight.
        card.add<engine::CanvasGroup>();
        auto& animator = card.add<engine::Animator>(engine::AnimatorController::single(fly));
        // Kept off so that the flight does not begin when the scene loads and pull the card out of
        // the fan. It has to be enabled to start.
        animator.setEnabled(false);

        auto& button = card.add<engine::Button>();
        engine::Ref<SupremeStep4> step(&ceremony);
        engine::Ref<engine::Object> chosen(&glow.object()), self(&card.object());
        button.onClick.add([step, chosen, self, lifted, i] {
            // The ring's active state doubles as the record that this card is chosen, so a second
            // press on it is ignored, as is any press once _cardIndex has reached kCards. The ring
            // is a child of the card, so checking it covers the card too.
            if (!step || !chosen || step->_cardIndex >= SupremeStep4::kCards || chosen->activeSelf()) return;
            chosen->setActive(true);
            self->transform.position = lifted;
            // Comes last, so that the card is already marked and lifted when the step learns of
            // the choice.
            step->OnClickCard(i);
        });
    }
}

// Builds the layers of the ceremony from back to front: video, partner, cards, night veil. The
// partner panel starts hidden while the card panel does not, and the step receives every layer so
// that it can switch between them.
void ceremony(Node step, SupremeStep4& rite, engine::VideoPlayer& player) {
    Node video = premium::videoImage(step, "VideoImage", player);
    rite.videoImage = video.object();
    rite.videoPlayer = &player;

    Node partner = kit::place(step, "CharPanel", theme::size::canvas, Vec2{});
    auto& portrait = standingPortrait(partner, {0, 330}, 0.95f);
    rite.charImage = &portrait;
    rite.talkPanel = &partnerTalk(partner, {0, -640}, portrait);
    partner.hidden();
    rite.charPanel = partner.object();

    Node cards = kit::place(step, "CardPanel", theme::size::canvas, Vec2{});
    choiceCards(cards, rite);
    rite.cardPanel = cards.object();

    Node mask = kit::place(step, "Mask", theme::size::canvas, Vec2{});
    auto& veil = mask.add<engine::Image>(premium::nightSky());
    // The veil lies over the whole step, the cards included, so it must let touches through or no
    // card could be pressed.
    veil.raycastTarget = false;
    rite.maskPanel = &mask.add<engine::CanvasGroup>(1.f);
}

}  // namespace

void buildFortuneSupremeScene(engine::Scene& scene) {
    opening::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Night);
    // Placed first so that it lies behind everything added to the canvas later, and it takes no
    // touches.
    kit::place(canvas, "Sky", theme::size::canvas, Vec2{}).add<engine::Image>(premium::nightSky()).raycastTarget =
        false;

    auto& main = kit::screenMain<FortuneSupremeMain>(scene);
    main.jsonData = Resources::LoadText("Json/FortuneSupremeMenuTalkText");
    main.jsonDataMovie = Resources::LoadText("Json/FortuneSupremeMovieTalkText");
    main.jsonDataResult = Resources::LoadText("Json/FortuneSupremeResultTalkText");

    Node playerObject = kit::sceneRoot(scene).addChild("Video Player");
    auto& player = playerObject.add<engine::VideoPlayer>();
    playerObject.add<InitVideoPlayer>();

    // The order of creation on the canvas sets the layers: the steps lowest, the header bar over
    // them, the overlay on top.
    Node steps = kit::place(canvas, "Steps", theme::size::canvas, Vec2{});
    auto panel = [&](const char* name) { return kit::place(steps, name, theme::size::canvas, Vec2{}).hidden(); };
    Node step1 = kit::place(steps, "SupremeStep1", theme::size::canvas, Vec2{});
    Node step2 = panel("SupremeStep2"), step3 = panel("SupremeStep3"), step4 = panel("SupremeStep4");
    Node bar = header(canvas);
    Node overlay = kit::place(canvas, "Overlay", theme::size::canvas, Vec2{});
    // Has to exist before the ceremony step is added below, because that step takes the result as
    // its next panel.
    Node result = premium::resultPanels(steps, overlay, player);

    step1.add<SupremeStep1>(Steps{.now = step1, .next = step2});
    explanation(step1);
    greeting(step2, step2.add<SupremeStep2>(Steps{.now = step2, .next = step3}));
    auto& choose = step3.add<SupremeStep3>(Steps{.now = step3, .next = step4});
    step3.add<WebRequestUtil::FortuneWebRequestUtil>();
    choose.backButtonPanel = bar.object();
    topicChoice(step3, choose);
    ceremony(step4, step4.add<SupremeStep4>(Steps{.now = step4, .next = result}), player);
}
