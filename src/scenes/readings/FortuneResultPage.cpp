/*
 * Builds the result page of a daily or tomorrow reading as one long vertical scroll, with a hidden
 * consolation step laid over it. resultPage makes the scroll view and its detail component first,
 * then stacks the blocks in reading order, while the text panels and the lucky block hand their
 * reveals and animators to that component. The comfort button under the hearts joins two blocks:
 * it clears the teller's verdict and opens the consolation. Where a button's action needs a
 * component that is made after the button, the two share a reference that is filled in later.
 */
#include "scenes/readings/FortuneResultPage.h"

#include <memory>

#include "core/media/CanvasFader.h"
#include "core/media/Resources.h"
#include "core/ui/ScreenButtons.h"
#include "core/ui/TalkPanelPlayer.h"
#include "core/ui/share/ShareButton.h"
#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "readings/result/BundleImage.h"
#include "readings/result/FitPanelToText.h"
#include "readings/result/FortuneBadStep.h"
#include "readings/result/FortuneResultDetailCanvas.h"
#include "readings/result/HideWhenRevealed.h"
#include "readings/result/LuckyJewel.h"
#include "readings/result/ResultTalk.h"
#include "readings/result/ResultWidgets.h"
#include "readings/result/SetFortuneItemImage.h"
#include "readings/result/SetFortuneTellerName.h"
#include "readings/result/TellerPictures.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/ReadingPieces.h"

namespace reading {
namespace {

using engine::Vec2;
using kit::Node;
namespace color = theme::color;

// The strip left free for the screen's header. The detail view is shorter by this much and sits
// lower by half of it.
constexpr float kHeaderHeight = 150;
constexpr float kPanelWidth = 960;
// Leaves a margin of 60 on either side of the text within a panel of kPanelWidth.
constexpr float kTextWidth = 840;
constexpr float kCameoScale = 0.32f;

engine::Color mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

theme::Look style(float size, engine::Color tint, int weight = 700, engine::HAlign align = engine::HAlign::Centre) {
    return {.size = size, .color = tint, .weight = weight, .align = align};
}

Node text(Node parent, std::string words, const theme::Look& style, kit::Box box) {
    return kit::label(parent, std::move(words), style, box);
}

}  // namespace

// Falls back to the drawn icon when the loaded sprite tests false. It stands outside the unnamed
// namespace, which is closed and reopened around it, because the header declares it for other
// screens.
engine::Sprite emptyHeart() {
    engine::Sprite drawn = Resources::LoadSprite("FortuneResult/kekka_heart");
    return drawn ? drawn : iconSprite(Icon::HeartEmpty);
}

namespace {

// A text of the reading that types itself out when the detail view reaches it.
engine::TextReveal& revealing(Node label) {
    auto& reveal = label.add<engine::TextReveal>();
    // At this pace a text of 210 characters takes three seconds. The reveal is returned so that
    // the caller can give it to the detail view.
    reveal.charactersPerSecond = 70;
    return reveal;
}

// Faint lines where a text will be written, until it begins to show.
void ghostLines(Node panel, engine::TextReveal& reveal) {
    Node ghost = kit::place(panel, "Ghost", {kTextWidth, 150}, Vec2{0, -20});
    for (int row = 0; row < 3; ++row) {
        // The last line is shorter, like the end of a paragraph. The x offset below keeps the left
        // edges level: a width of 480 moves the line by -(800 - 480) / 2 = -160, so it starts at
        // -400 like the full lines of 800.
        float width = row == 2 ? 480.f : kTextWidth - 40;
        engine::ShapeStyle line = engine::looks::rounded(color::locked.withAlpha(0.55f), 11);
        kit::place(ghost, "Line", {width, 20}, Vec2{-(kTextWidth - 40 - width) / 2, 46 - row * 48.f})
            .add<engine::Image>(kit::shapeSprite(line, {width, 20}))
            .raycastTarget = false;
    }
    ghost.add<HideWhenRevealed>().reveal = &reveal;
}

// An ivory panel for one text of the reading, as tall as its text turns out to be.
struct TextPanel {
    // The frame, to which the ghost lines and the lock cover are attached.
    Node panel;
    // The node with the text and its SetFortuneText; the caller adds the reveal to it.
    Node words;
};
// Makes the panel with an empty text. The type tells SetFortuneText which part of the reading
// belongs here, and FitPanelToText gets the measures for the panel's height.
TextPanel textPanel(Node parent, std::string name, std::string title, SetFortuneText::TextType type, float minHeight) {
    Node panel = kit::panel(parent, {.box = {.size = {kPanelWidth, minHeight}}, .title = std::move(title)});
    panel->setName(std::move(name));
    // A copy, so that the larger size stays with these panels and the shared body look is
    // untouched.
    theme::Look body = theme::look::body;
    body.size = 40;
    engine::TextStyle style = theme::textStyle(body);
    style.lineSpacing = 1.35f;
    style.verticalAlign = engine::VAlign::Top;
    style.breakAtWords = true;
    Node words = kit::place(panel, "Text", {kTextWidth, 10}, Vec2{0, 0});
    words.add<engine::Text>("", style);
    words.add<SetFortuneText>().textType = type;
    auto& fit = panel.add<FitPanelToText>();
    fit.text = words.object();
    fit.textTop = 96;
    // The 96 above the text plus 64 below it, 160 in all. The first term repeats textTop, so
    // change the two together.
    fit.extra = 96 + 64;
    fit.minHeight = minHeight;
    return {panel, words};
}

// The cover over a text that the partner's level has not opened: the text is blank, and the cover says why.
void lockCover(Node panel, SetFortuneText& covered, int level) {
    // The cover is 10 wider than the text column on either side. It spans y from 64 to -136 and so
    // hides the ghost lines, whose box runs from 55 to -95, provided it is added after them.
    Node cover = kit::place(panel, "LockCover", {kTextWidth + 20, 200}, Vec2{0, -36});
    engine::ShapeStyle plate = engine::looks::rounded(color::locked, 24);
    plate.edge = {color::gold, color::goldDeep};
    plate.edgeWidth = 2;
    cover.add<engine::Image>(kit::shapeSprite(plate, {kTextWidth + 20, 200})).raycastTarget = false;
    for (int row = 0; row < 3; ++row) {
        engine::ShapeStyle line = engine::looks::rounded(engine::Color::rgb(0xD8C9A6), 12);
        // Mock lines of writing on the cover. As with the ghost lines, the short last one is moved
        // left, here by (760 - 520) / 2 = 120, so that all three start at -380.
        float width = row == 2 ? 520.f : 760.f;
        kit::place(cover, "Line", {width, 22}, Vec2{-(760 - width) / 2, 52 - row * 44.f})
            .add<engine::Image>(kit::shapeSprite(line, {width, 22}))
            .raycastTarget = false;
    }
    // Added after the mock lines so that the lock lies over them.
    Node lock = kit::place(cover, "Lock", {96, 96}, Vec2{0, 14});
    lock.add<engine::Image>(kit::shapeSprite(engine::looks::knob(kit::Tone::Navy), {96, 96})).raycastTarget = false;
    kit::place(lock, "Icon", {52, 52}, Vec2{}).add<engine::Image>(iconSprite(Icon::Lock)).raycastTarget = false;
    // The level is merely written into the sentence; nothing here compares it with the partner's
    // level. The cover is handed to SetFortuneText as its textMask below.
    text(cover, "パートナーの親密度が<color=#740019>Lv." + std::to_string(level) + "</color>になると読めます",
         style(32, color::bodyText, 700), {.at = Vec2{0, -70}, .size = {kTextWidth - 40, 50}});
    covered.textMask = cover.object();
}

// The card with its names and hearts, the first thing the page shows.
void cardBlock(Node content) {
    Node block = kit::place(content, "CardBlock", {1080, 780});
    // Shares the card's centre and comes before it, so that the light shows around the card's
    // edges.
    Node halo = kit::image(block, haloSprite(), {.at = Vec2{-250, 0}, .size = {720, 720}});
    halo->setName("Halo");
    Node card = kit::place(block, "Card", {390, 683}, Vec2{-250, 0});
    auto& face = card.add<engine::Image>(cardBackSprite());
    face.preserveAspect = true;
    face.raycastTarget = false;
    card.add<SetFortuneCard>();

    // resultPage finds this column by the path CardBlock/Names and adds the comfort button to it,
    // so renaming either node breaks that lookup. The children made here take 550 of the 740 in
    // height with their spacing, and the button with its spacing brings that to 680.
    Node column = kit::place(block, "Names", {500, 740}, Vec2{225, 0});
    // The stack places the children, which is why the boxes below give sizes but no positions.
    auto& stack = column.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 18.f);
    stack.alignment = engine::Alignment::MiddleCenter;
    theme::Look latin = theme::look::latin;
    latin.size = 30;
    text(column, "", latin, {.size = {480, 44}}).add<SetFortuneIndex>();
    latin.size = 34;
    latin.color = color::goldShine;
    Node english = text(column, "", latin, {.size = {480, 50}});
    english.add<SetFortuneTarotEngName>();
    theme::Look name = style(104, color::lightText, 900);
    name.outline = {.color = color::wine, .width = 7};
    Node japanese = text(column, "", name, {.size = {480, 150}});
    japanese.add<SetFortuneTarotName>();
    oneLine(japanese);
    // An empty node that widens the space between the name and the hearts to 18 + 24 + 18 = 60.
    kit::place(column, "Gap", {480, 24});

    Node hearts = kit::panel(column, {.box = {.size = {480, 210}}, .title = "運勢"});
    for (int i = 0; i < 5; ++i) {
        // The five hearts stand at x -176, -88, 0, 88 and 176, with 10 between neighbours.
        Node heart = kit::place(hearts, "Heart" + std::to_string(i + 1), {78, 78}, Vec2{-176.f + 88 * i, -22});
        heart.add<engine::Image>(emptyHeart()).raycastTarget = false;
        // The node names count from 1 but the level counts from 0: Heart1 gets the enum's value 0
        // and Heart5 its value 4. The enum's order must therefore follow the hearts from left to
        // right.
        heart.add<SetFortuneHeart>().heartLevel = static_cast<SetFortuneHeart::HeartLevel>(i);
    }
}

// The man who gave the reading, with his verdict in a balloon beside him.
TalkPanelPlayer& tellerBlock(Node content, const ResultPageLook& page) {
    constexpr float kPanelHeight = 320, kCameoY = -20, kCameoSide = 190;
    Node block = kit::place(content, "TellerBlock", {1080, 380});
    Node panel = kit::panel(block, {.box = {.at = Vec2{0, -20}, .size = {kPanelWidth, kPanelHeight}},
                                    .title = "あなたを占った人",
                                    .sparkles = false});
    // The panel shades from ivory at its top to a deeper ivory at its foot; the window's corners follow it.
    auto shade = [&](float y) { return mix(color::ivory, color::ivoryDeep, (kPanelHeight / 2 - y) / kPanelHeight); };
    // The colours for the window's corners are taken at its upper and lower edges. At y 75 the
    // shade is (160 - 75) / 320, about 0.27 of the way to the deeper ivory, and at y -115 about
    // 0.86. Both stay within what mix expects.
    auto& portrait = cameo(panel, {.at = Vec2{-330, kCameoY}, .size = {kCameoSide, kCameoSide}}, kCameoScale,
                           shade(kCameoY + kCameoSide / 2), shade(kCameoY - kCameoSide / 2));
    auto& pictures = panel.add<FortuneCharaChange>();
    pictures.animImage = &portrait;
    pictures.faceOffsetX = true;
    pictures.faceOffsetY = true;
    Node name = text(panel, "", style(52, color::headingText, 800, engine::HAlign::Left),
                     {.at = Vec2{110, 8}, .size = {600, 74}});
    name.add<SetFortuneTellerName>();
    text(panel, page.todayWord + "のあなたを占いました", style(32, color::bodyText, 600, engine::HAlign::Left),
         {.at = Vec2{110, -62}, .size = {600, 48}});

    // The balloon starts at x -210, 25 clear of the portrait's right edge at -235. Its box
    // overlaps the teller's name and the line beneath, and it lies over them because it joins the
    // block after the panel.
    auto& talk = kit::talkPanel(block, {.box = {.at = Vec2{120, -50}, .size = {660, 250}}}, &portrait);
    // Receives both talk tables whichever day the page is for, so the choice between them is not
    // made here.
    auto& verdict = talk.object().add<SetFortuneResultText>();
    verdict.talkPanel = &talk;
    verdict.jsonData = page.talkJson;
    verdict.jsonDataTomorrow = page.talkJsonTomorrow;
    // Returned because the comfort button has to clear this talk.
    return talk;
}

// The lucky colour and item, which come in once the reader has reached the end.
void luckyBlock(Node content, FortuneResultDetailCanvas& detail) {
    Node block = kit::place(content, "LuckyBlock", {1080, 440});
    struct Half {
        const char* name;
        const char* title;
        float x;
    };
    // Two panels of 470 centred at -245 and 245 leave 20 between them and together span 960, the
    // width of the other panels.
    for (Half half : {Half{"LuckyColor", "ラッキーカラー", -245}, Half{"LuckyItem", "ラッキーアイテム", 245}}) {
        Node panel = kit::panel(block, {.box = {.at = Vec2{half.x, 0}, .size = {470, 420}}, .title = half.title});
        panel->setName(half.name);
        Node dish = kit::place(panel, "Dish", {210, 210}, Vec2{0, 40});
        engine::ShapeStyle round{.kind = engine::ShapeKind::Ellipse,
                                 .fill = {color::ivoryDeep, engine::Color::rgb(0xEFDDB6)},
                                 .edge = {color::goldLight, color::gold, color::goldDark},
                                 .edgeWidth = 4};
        dish.add<engine::Image>(kit::shapeSprite(round, {210, 210})).raycastTarget = false;
        // Long names shrink to keep clear of the frame.
        Node label = text(panel, "", style(44, color::headingText, 800), {.at = Vec2{0, -130}, .size = {380, 70}});
        // The sign of x also tells the halves apart: the left one is the colour, the right one the
        // item. Moving a panel across the middle would swap its contents.
        if (half.x < 0) {
            Node jewel = kit::image(dish, jewelSprite(), {.at = Vec2{}, .size = {170, 170}});
            jewel.add<SetFortuneColorJewel>();
            // The loop goes from left to right, so the jewel's animator is first in the list and
            // the item's second.
            detail.lukyItemAnimators.push_back(&popIn(jewel));
            label.add<SetFortuneText>().textType = SetFortuneText::TextType::COLOR;
            oneLine(label);
            // The colour's name types itself out like the reading's texts; the item's name below
            // is a plain label without a reveal.
            detail.colorText = &revealing(label);
        } else {
            Node item = kit::place(dish, "ItemImage", {170, 170}, Vec2{});
            item.add<engine::RawImage>().raycastTarget = false;
            item.add<SetFortuneItemImage>();
            detail.lukyItemAnimators.push_back(&popIn(item, 0.25f));
            label.add<SetFortuneItemName>();
            oneLine(label);
        }
    }
}

// The consolation after the worst result: the teller, close, with a gentle word.
Node badStep(Node page, const ResultPageLook& look) {
    Node step = kit::place(page, "BadStep", theme::size::canvas, Vec2{});
    step.add<engine::CanvasGroup>();
    auto& fader = step.add<CanvasFader>();
    // Takes every tap, so that the page below rests.
    step.add<engine::Image>().color = color::night.withAlpha(0.7f);
    kit::place(step, "Veil", theme::size::canvas, Vec2{}).add<engine::Image>(veilSprite()).raycastTarget = false;
    // The anchor's scale applies to the child's offset too: -700 becomes -665, which puts the
    // picture's centre at 330 - 665 = -335 on the step. Changing the scale therefore moves the
    // teller as well as resizing him.
    Node anchor = kit::place(step, "TellerAnchor", {1400, 2560}, Vec2{0, 330});
    anchor->transform.scale = {0.95f, 0.95f};
    Node picture = kit::place(anchor, "Teller", {1400, 2560}, Vec2{0, -700});
    auto& image = picture.add<engine::Image>();
    image.raycastTarget = false;
    picture.add<BundleImage>();
    auto& pictures = step.add<FortuneCharaChange>();
    pictures.animImage = &image;
    pictures.faceOffsetX = true;
    pictures.faceOffsetY = true;

    auto& talk = kit::talkPanel(
        step, {.box = {.at = Vec2{0, -420}, .size = {940, 280}}, .tail = kit::BalloonLook::Tail::None}, &image);
    auto& consolation = step.add<FortuneBadStep>();
    consolation.badStep = step.object();
    consolation.talkPanel = &talk;
    consolation.jsonData = look.talkJson;
    consolation.jsonDataTomorrow = look.talkJsonTomorrow;

    // The button's action needs the FortuneBadStepBack that is added to that same button
    // afterwards. The lambda therefore keeps a shared holder, which is empty at first and filled
    // once the component exists. On a press the step's own handler runs first and the way back
    // second, and a reference that tests false is skipped.
    auto thanks = std::make_shared<engine::Ref<FortuneBadStepBack>>();
    Node back = kit::button(step,
                            kit::primary("ありがとう",
                                         [thanks, c = engine::Ref<FortuneBadStep>(&consolation)] {
                                             if (c) c->OnClickStepBack();
                                             if (*thanks) (*thanks)->OnClick();
                                         })
                                .named("ThanksButton"),
                            {.at = Vec2{0, -720}, .size = theme::size::wideButton});
    auto& leave = back.add<FortuneBadStepBack>();
    // The fader lives on the step itself, so it acts on the veil, the teller and the talk
    // together.
    leave.fader = &fader;
    leave.badStep = step.object();
    *thanks = &leave;
    // Hidden last, when its parts are complete; the step's component is still reachable through
    // the returned node.
    return step.hidden();
}

}  // namespace

// The order of the calls below is the order on the page, since the stack lays the blocks out as
// they are added. The page comes back hidden, and the caller passes it on as the step that follows
// the turned card.
Node resultPage(Node reading, const ResultPageLook& look) {
    Node page = kit::place(reading, "Canvas3", theme::size::canvas, Vec2{});
    page.add<FortuneResultMain>();
    page.add<FortuneResultScript>();
    // The page's own backdrop, so that it looks the same after a reading and when it is shown again.
    kit::place(page, "Backdrop", theme::size::canvas, Vec2{}).add<engine::Image>(veilSprite()).raycastTarget = false;

    // The view keeps its foot on the canvas's lower edge. With a canvas 1920 high it would be 1770
    // high and centred at -75, so its foot would lie at -960.
    Vec2 viewSize{1080, theme::size::canvas.y - kHeaderHeight};
    Node view = kit::place(page, "DetailView", viewSize, Vec2{0, -kHeaderHeight / 2});
    auto& scroll = view.add<engine::ScrollView>();
    scroll.horizontal = false;
    Node content = kit::place(view, "Content", {1080, viewSize.y}, Vec2{});
    auto& stack = content.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 36.f);
    stack.padding = {.top = 40, .bottom = 120};
    // Content starts as tall as the view, and this lets it take its height from the blocks. It is
    // needed because the text panels' heights depend on their texts.
    stack.sizeToContent = true;
    scroll.content = content.object();
    auto& detail = view.add<FortuneResultDetailCanvas>();
    detail.scrollRect = &scroll;
    detail.catPref = catGuideTemplate();

    cardBlock(content);
    auto& talk = tellerBlock(content, look);

    Node hint = kit::place(content, "ScrollHint", {1080, 60});
    text(hint, "▼ 下へスクロールして続きを読む", style(30, color::goldLight, 600), {.at = Vec2{}, .size = {900, 50}});

    // The general text has no lock cover, unlike the two after it.
    auto all = textPanel(content, "AllPanel", look.todayWord + "の運勢", SetFortuneText::TextType::TEXT1, 300);
    detail.allText = &revealing(all.words);
    ghostLines(all.panel, *detail.allText);
    auto love = textPanel(content, "LovePanel", "恋愛運", SetFortuneText::TextType::TEXT2, 380);
    detail.loveText = &revealing(love.words);
    ghostLines(love.panel, *detail.loveText);
    // The cover follows the ghost lines so that it lies over them. This text names level 3 and the
    // next one level 5.
    lockCover(love.panel, *love.words.get<SetFortuneText>(), 3);
    auto key = textPanel(content, "KeyPanel", "幸運の鍵", SetFortuneText::TextType::TEXT3, 380);
    detail.keyText = &revealing(key.words);
    ghostLines(key.panel, *detail.keyText);
    lockCover(key.panel, *key.words.get<SetFortuneText>(), 5);
    luckyBlock(content, detail);

    // A child of the page and not of the scrolling content, so it covers the whole view and stays
    // put while the content scrolls.
    Node consolation = badStep(page, look);
    // Under the hearts, where the worst result is seen.
    auto* step = consolation.get<FortuneBadStep>();
    engine::Ref<TalkPanelPlayer> verdict(&talk);
    // The verdict's talk is cleared before the consolation starts. The lambda holds checked
    // references, so a press does nothing for an object that is gone.
    kit::ButtonSpec comfortSpec =
        kit::secondary("なぐさめてもらう", [step = engine::Ref<FortuneBadStep>(step), verdict] {
            if (verdict) verdict->TalkDataAllClear();
            if (step) step->OnClick();
        });
    comfortSpec.tone = kit::Tone::Wine;
    Node comfort =
        kit::button(content.child("CardBlock/Names"), comfortSpec.named("ComfortButton"), {.size = {480, 112}});
    comfort.add<FortuneBadButtonOff>();

    Node buttons = kit::place(content, "Buttons", {1080, 160});
    // The same late-filled holder as for the thanks button: the ShareButton can be added only once
    // the row has made its button.
    auto share = std::make_shared<engine::Ref<ShareButton>>();
    auto shareAction = [share] {
        if (*share) (*share)->OnClick();
    };
    Node row = kit::buttonRow(
        buttons,
        {kit::secondary("ホームへ").named("HomeButton"), kit::primary("シェアする", shareAction).named("ShareButton")},
        {.at = Vec2{0, 0}, .size = {960, 124}});
    *share = &row.child("ShareButton").add<ShareButton>();
    auto& home = row.child("HomeButton").add<BackButton>();
    home.sceneName = "TopMenuScene";
    // The home button was made without an action, so its handler can be added directly once the
    // BackButton and its target scene are set. No holder is needed.
    row.child("HomeButton").get<engine::Button>()->onClick.add(kit::bind(home, &BackButton::OnClick));
    return page.hidden();
}

}  // namespace reading
