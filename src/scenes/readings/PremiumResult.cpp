/*
 * Builds the panels that follow the ceremony: closing video, the partner's word, the cat's remark,
 * the book, the teller, the keepsake and the farewell. All are made up front and hidden, and each
 * step component is told its own panel and, but for the last, the one that comes next. Small
 * builders fill the panels with nodes and hand the step the parts it works on, while widgets put
 * on empty labels and pictures serve the topic's contents. A single close view of a card is shared
 * by the two panels that show the spread.
 */
#include <array>
#include <memory>
#include <string>

#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "home/profile/ProfileWidgets.h"
#include "readings/daily/PartnerNameTag.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremePortrait.h"
#include "readings/premium/SupremeResultSteps.h"
#include "readings/premium/SupremeResultWidgets.h"
#include "readings/result/ResultWidgets.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/FortuneResultPage.h"
#include "scenes/readings/PremiumParts.h"
#include "scenes/readings/ReadingPieces.h"
#include "scenes/startup/OpeningLooks.h"

namespace premium {
namespace {

namespace color = theme::color;

struct Point {
    float x, y;
};
// Where each topic lays its cards, on a square of 1000 with y down: the shapes that the readings are told in.
struct Spread {
    // The number becomes part of the layout's node name, as in "Tpl (11)", and the numbers have
    // gaps, so it is not an index into the table.
    int topic;
    std::array<Point, 7> cards;
    // Entries of cards past this count are zero and must not be laid out: they would all land in
    // the upper left corner, at (-420, 350).
    int count;
};
// The order of points within a row matters: a point's index names its slot and is the card number
// passed on when the slot is tapped.
constexpr std::array<Spread, 10> kSpreads{{
    // A heart: the two of you, each one's heart, the years together, the marriage at the point.
    {1, {{{310, 170}, {690, 170}, {150, 420}, {850, 420}, {310, 660}, {690, 660}, {500, 860}}}, 7},
    // Stepping stones from you to the one you love.
    {2, {{{180, 800}, {390, 600}, {610, 400}, {820, 200}}}, 4},
    // A cross: the love, the two hearts, the hidden wall, the way ahead.
    {3, {{{500, 500}, {200, 500}, {800, 500}, {500, 170}, {500, 830}}}, 5},
    // A horseshoe open at the top, from the past through the present to the future.
    {4, {{{120, 240}, {200, 520}, {330, 760}, {500, 850}, {670, 760}, {800, 520}, {880, 240}}}, 7},
    // A six-pointed star with its centre.
    {5, {{{500, 130}, {190, 680}, {810, 680}, {190, 320}, {810, 320}, {500, 870}, {500, 500}}}, 7},
    // Two pillars and the bond between them.
    {6, {{{180, 280}, {180, 720}, {820, 280}, {820, 720}, {500, 500}}}, 5},
    // A triangle on its base.
    {7, {{{220, 740}, {780, 740}, {500, 240}}}, 3},
    // A row.
    {8, {{{140, 500}, {380, 500}, {620, 500}, {860, 500}}}, 4},
    // A diamond, like a hand mirror.
    {11, {{{500, 150}, {220, 500}, {780, 500}, {500, 850}}}, 4},
    // A five-pointed star with the year's theme in the middle.
    {12, {{{500, 150}, {850, 400}, {715, 820}, {285, 820}, {150, 400}, {500, 520}}}, 6},
}};
// Turns the square of 1000 into an area of 840 by 700 about the table's centre.
constexpr Vec2 kSpreadScale{0.84f, 0.7f};
constexpr Vec2 kSlot{110, 193};

// Both lists are indexed by the book's page from 0, so they need at least SupremeStep6::kPages
// entries.
constexpr std::array<const char*, 4> kChapters{"現在の運勢", "その奥にあるもの", "星からの助言", "これからの流れ"};
constexpr std::array<const char*, 4> kNumerals{"I", "II", "III", "IV"};

// Every panel covers the one before it, which lingers while the two cross.
Node panelSky(Node panel) {
    // Call this before anything else is added to a panel: the sky has to be the lowest child, and
    // tapToPass counts on it being at index 0.
    Node sky = kit::place(panel, "Sky", theme::size::canvas, Vec2{});
    sky.add<engine::Image>(nightSky());
    return sky;
}

theme::Look look(float size, engine::Color colour, int weight, engine::HAlign align = engine::HAlign::Centre) {
    return {.size = size, .color = colour, .weight = weight, .align = align};
}

// The topic's name on a wine banner.
void topicBanner(Node panel, float y) {
    Node ribbon = kit::banner(panel, "", {.at = Vec2{0, y}, .size = {900, 116}});
    // The banner is made with no words of its own; the topic's title component goes on the child
    // that the kit names "Text".
    Node words = ribbon.child("Text");
    kit::oneLine(words);
    words.add<SupremeResultTitle>();
}

void hearts(Node parent, Vec2 at) {
    Node plate = kit::panel(parent, {.box = {.at = at, .size = {600, 190}}, .title = "総合運", .sparkles = false});
    plate->setName("Hearts");
    // The hearts stand at x = -200, -100, 0, 100 and 200. Names count from 1 but levels from 0, so
    // "Heart1" carries the enum value 0; the enum's values must run from 0 to 4 in the order of
    // the row.
    for (int i = 0; i < 5; ++i) {
        Node heart = kit::place(plate, engine::format("Heart{}", i + 1), {84, 84}, Vec2{-200.f + 100 * i, -18});
        heart.add<engine::Image>(reading::emptyHeart()).raycastTarget = false;
        heart.add<SetFortuneHeart>().heartLevel = static_cast<SetFortuneHeart::HeartLevel>(i);
    }
}

// The reading's cards in the chosen topic's spread; a tap on a card opens its close view.
void spread(Node panel, Vec2 at, SupremeResultCardDetail& detail, SupremeSpreadStep& step) {
    // A layout for each row of kSpreads is built under this table and left hidden, so the topic
    // need not be known yet. SupremeResultCard goes on the table last, when all the layouts are in
    // place.
    Node table = kit::place(panel, "Spread", {880, 800}, at);
    table->transform.scale = {1.15f, 1.15f};
    kit::image(table, reading::haloSprite(), {.at = Vec2{}, .size = {900, 900}})->setName("Glow");
    for (const auto& layout : kSpreads) {
        Node tpl = kit::place(table, engine::format("Tpl ({})", layout.topic), {880, 800}, Vec2{});
        // A spread of a few cards lays them larger.
        if (layout.count <= 4) tpl->transform.scale = {1.1f, 1.1f};
        for (int i = 0; i < layout.count; ++i) {
            Point p = layout.cards[i];
            // Moves the origin to the centre and turns y upwards. The first card of topic 1, at
            // (310, 170), comes to (-159.6, 231).
            Vec2 where{(p.x - 500) * kSpreadScale.x, (500 - p.y) * kSpreadScale.y};
            Node slot = kit::place(tpl, engine::format("CardImage ({})", i), kSlot, where);
            auto& face = slot.add<engine::Image>(reading::cardBackSprite());
            face.preserveAspect = true;
            auto& button = slot.add<engine::Button>();
            // The handler holds checked references rather than plain ones, so a tap does nothing
            // for a view or step that is gone. The index is captured by value because the loop
            // variable does not outlive the loop.
            engine::Ref<SupremeResultCardDetail> view(&detail);
            engine::Ref<SupremeSpreadStep> owner(&step);
            button.onClick.add([view, owner, i] {
                // The close view hears of the tap before the step does.
                if (view) view->OnClick(i);
                if (owner) owner->OnClickCard(i);
            });
        }
        tpl.hidden();
    }
    table.add<SupremeResultCard>();
}

// The close view of a card, over everything, until it is closed.
SupremeResultCardDetail& cardDetail(Node overlay) {
    Node view = kit::place(overlay, "CardDetail", theme::size::canvas, Vec2{});
    auto& dim = view.add<engine::Image>();
    dim.color = color::dim;
    // The component sits on the overlay and not on the view, so hiding the view does not switch
    // off the component that has to open it.
    auto& detail = overlay.add<SupremeResultCardDetail>();
    detail.detailPanel = view.object();

    // Above the partner's balloon at the foot of the screen, so that it covers it wholly or not at all.
    Node window = kit::panel(view, {.box = {.at = Vec2{0, 120}, .size = {860, 1160}}, .title = "カード"});
    kit::image(window, reading::haloSprite(), {.at = Vec2{0, 190}, .size = {720, 720}});
    Node card = kit::place(window, "Card", {372, 651}, Vec2{0, 190});
    auto& face = card.add<engine::Image>(reading::cardBackSprite());
    face.preserveAspect = true;
    face.raycastTarget = false;
    detail.cardImage = &face;
    // Adds a centred line of text to the window and returns its Text, which the detail component
    // keeps to write into.
    auto words = [&](const char* name, const theme::Look& style, float y, float height) {
        Node made = kit::label(window, "", style, {.at = Vec2{0, y}, .size = {800, height}});
        made->setName(name);
        return made.get<engine::Text>();
    };
    theme::Look latin = theme::look::latin;
    latin.color = color::goldDeep;
    latin.size = 34;
    // The field numbers do not follow the order on the screen: from top to bottom the lines are
    // text2, text1 and text3.
    detail.text2 = words("EnglishName", latin, -185, 50);
    detail.text1 = words("Name", look(76, color::headingText, 900), -265, 104);
    detail.text3 = words("Position", look(44, color::wine, 800), -355, 64);
    kit::button(window,
                kit::secondary("閉じる",
                               [ref = engine::Ref<engine::Object>(view.object())] {
                                   // Closing switches off the view and destroys nothing, so the
                                   // same view serves the next card.
                                   if (ref) ref->setActive(false);
                               })
                    .named("CloseDetail"),
                {.at = Vec2{0, -475}, .size = theme::size::button});
    // Hidden once it is fully built; both spread panels later refer to this one node.
    view.hidden();
    return detail;
}

// The children are added from back to front: sky, film, portrait, then the shade at the foot,
// which has to cover the portrait's lower part.
void closingVideo(Node step, SupremeStep4_2& closing, engine::VideoPlayer& player) {
    panelSky(step);
    Node video = videoImage(step, "VideoImage", player);
    // The film is held back twice, by an alpha of 0 and by being inactive, so the step has to undo
    // both before it can be seen.
    video.add<engine::CanvasGroup>(0.f);
    video.hidden();
    closing.videoImage = video.object();
    closing.videoPlayer = &player;
    // He stands before the closing film, dressed for the result, and the night rises about his feet.
    closing.charImage = &standingPortrait(step, {0, 380}, 0.8f);
    // The fill goes from clear through 85 percent to solid night. The plate is 700 high and
    // centred at -610, so it reaches from y = -260 down to -960.
    engine::ShapeStyle shade{.kind = engine::ShapeKind::RoundedRect,
                             .fill = {color::night.withAlpha(0), color::night.withAlpha(0.85f), color::night}};
    kit::place(step, "Floor", {1080, 700}, Vec2{0, -610})
        .add<engine::Image>(kit::shapeSprite(shade, {1080, 700}))
        .raycastTarget = false;
}

// The spread's taps go both to the shared close view and to this step, which is why the view must
// exist before the panel is filled.
void partnerWord(Node step, SupremeStep5& word, SupremeResultCardDetail& detail) {
    panelSky(step);
    topicBanner(step, 800);
    spread(step, {0, 285}, detail, word);
    hearts(step, {0, -290});
    auto& portrait =
        reading::cameo(step, {.at = Vec2{-372, -640}, .size = {230, 230}}, 0.42f, color::night, color::night);
    // The step and the talk panel get the same portrait image, so a change made to it by either
    // shows in the one cameo.
    word.charImage = &portrait;
    auto& talk = kit::talkPanel(step, {.box = {.at = Vec2{124, -640}, .size = {740, 250}}, .name = "　"}, &portrait);
    // The path follows the node names inside the kit's talk panel; if they change there, the name
    // tag loses its place.
    Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    word.talkPanel = &talk;
}

// Banner, spread and hearts are built anew at the same places as in partnerWord, because each
// panel owns its nodes. Keep the positions equal in both, so that they seem to stand still while
// the panels cross.
void catRemark(Node step, SupremeStep5_2& remark, SupremeResultCardDetail& detail) {
    panelSky(step);
    topicBanner(step, 800);
    spread(step, {0, 285}, detail, remark);
    hearts(step, {0, -290});
    remark.catPref = catGuideTemplate();
    kit::label(step, "カードをタップすると、一枚ずつ詳しく見られます", look(34, color::lightText, 700),
               {.at = Vec2{0, -460}, .size = {960, 50}});
    kit::button(step, kit::primary("結果を読む", remark, &SupremeStep5_2::OnClick).named("ReadButton"),
                {.at = Vec2{0, -640}, .size = theme::size::wideButton});
}

// The turn of a page: the book narrows to its spine, the next page takes its place, and it opens again.
std::shared_ptr<const engine::AnimatorController> pageTurn(SupremeStep6& book) {
    // Both directions use the same movement and differ only in the trigger's name. A trigger
    // starts its clip, which leads back to the resting state "Open", a state without a clip.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->trigger("right").trigger("left");
    controller->state({.name = "Open"});
    engine::Ref<SupremeStep6> step(&book);
    for (const char* side : {"right", "left"}) {
        auto clip = std::make_shared<engine::AnimationClip>(side);
        // The width falls to 2 percent at 0.22 s and is full again at 0.44 s; the height stays as
        // it is.
        clip->scale("", {{0, {1, 1}, engine::Ease::In}, {0.22f, {0.02f, 1}, engine::Ease::Out}, {0.44f, {1, 1}}});
        // This track reaches 1 at 0.22 s, just when the book is narrowest, so the change of page
        // is not seen. Testing for v >= 1 instead of an exact time lets a frame that comes a
        // little late still swap the page; nothing here limits it to one call per turn.
        clip->custom("", {{0, 0}, {0.22f, 1}}, [step](engine::Object&, float v) {
            if (v >= 1 && step) step->ShowPage();
        });
        controller->state({.name = side, .clip = clip});
        // No source state is named here, whereas the way back to "Open" starts from this state and
        // waits for the whole clip.
        controller->transition({.to = side, .trigger = side});
        controller->transition({.from = side, .to = "Open", .exitTime = 1.f});
    }
    return controller;
}

void book(Node step, SupremeStep6& reading) {
    panelSky(step);
    topicBanner(step, 820);
    Node volume = kit::place(step, "Book", {980, 1440}, Vec2{0, -20});
    // All pages lie on the same spot, and each is a full sheet with its own text and buttons. The
    // step receives them by index in pages and pageTexts, which must stay in step with each other.
    for (int page = 0; page < SupremeStep6::kPages; ++page) {
        Node sheet = kit::panel(volume, {.box = {.at = Vec2{}, .size = {980, 1440}}, .title = kChapters[page]});
        sheet->setName(engine::format("Page{}", page + 1));
        // The first and third pages open on the topic's pictures.
        bool pictured = page % 2 == 0;
        float textTop = 560;
        if (pictured) {
            Node picture = kit::place(sheet, "Illust", {820, 583}, Vec2{0, 380});
            auto& image = picture.add<engine::Image>();
            image.preserveAspect = true;
            image.raycastTarget = false;
            if (page == 0)
                picture.add<FortuneSupremeSetIllust>();
            else
                picture.add<FortuneSupremeSetIllust2>();
            textTop = 50;
        } else {
            kit::image(sheet, sealSprite(), {.at = Vec2{0, 520}, .size = {150, 150}});
            kit::image(sheet, rule(600), {.at = Vec2{0, 420}, .size = {600, 30}});
            textTop = 370;
        }
        // A page without a picture gives its text more room, and larger words.
        engine::TextStyle style =
            theme::textStyle(look(pictured ? 38.f : 44.f, color::bodyText, 600, engine::HAlign::Left));
        style.lineSpacing = 1.45f;
        style.verticalAlign = engine::VAlign::Top;
        style.breakAtWords = true;
        // The text's foot stays at y = -560 on both kinds of page. With a picture the box is 50 +
        // 560 = 610 high and centred at -255; without one it is 370 + 560 = 930 high and centred
        // at -95.
        float height = textTop + 560;
        Node words = kit::place(sheet, "Text", {840, height}, Vec2{0, textTop - height / 2});
        words.add<engine::Text>("", style);
        // The page index is cast straight to the enum, so its values have to follow the order of
        // the pages from 0.
        words.add<SupremeResultText>(static_cast<SupremeResultText::TextNumber>(page));
        auto& reveal = words.add<engine::TextReveal>();
        // At this speed a text of 200 characters takes five seconds to appear.
        reveal.charactersPerSecond = 40;
        reading.pageTexts[page] = &reveal;
        reading.pages[page] = sheet.object();

        theme::Look latin = theme::look::latin;
        latin.color = color::goldDeep;
        kit::label(sheet, engine::format("{} / IV", kNumerals[page]), latin, {.at = Vec2{0, -650}, .size = {300, 50}});
        std::vector<kit::ButtonSpec> turns;
        engine::Ref<SupremeStep6> ref(&reading);
        if (page > 0)
            turns.push_back(kit::secondary("前のページ", [ref, page] {
                                // The step counts pages from 1 while this loop counts from 0, so
                                // the page before is `page` and the one after is `page + 2`. On
                                // "Page2", where page is 1, the buttons ask for 1 and 3.
                                if (ref) ref->OnClickRightNext(page);
                            }).named("PrevButton"));
        if (page < SupremeStep6::kPages - 1)
            turns.push_back(kit::primary("次のページ", [ref, page] {
                                if (ref) ref->OnClickLeftNext(page + 2);
                            }).named("NextButton"));
        else
            turns.push_back(kit::primary("本を閉じる", reading, &SupremeStep6::OnClick).named("CloseBook"));
        // The sheet ends at y = -720, so the row stands below its edge. It is still a child of the
        // sheet, and so comes and goes with its page.
        kit::buttonRow(sheet, std::move(turns), {.at = Vec2{0, -810}, .size = {960, 124}})
            ->setName(engine::format("Turns{}", page + 1));
        // No page is open when the book has been built; showing the first one is left to the step.
        sheet.hidden();
    }
    // The animator sits on the volume, and the clip's empty path means that very node, so the page
    // narrows together with its buttons.
    reading.bookAnimator = &volume.add<engine::Animator>(pageTurn(reading));
    // Made after the book so that it lies over it. It fades in the same sky that the next panel
    // starts with, so the change of panel does not show as a jump.
    Node fade = kit::place(step, "Fade", theme::size::canvas, Vec2{});
    fade.add<engine::Image>(nightSky());
    auto fadeIn = std::make_shared<engine::AnimationClip>("FadeIn");
    fade.add<engine::CanvasGroup>(0.f);
    fadeIn->groupAlpha("", {{0, 0}, {1.5f, 1}});
    fade.add<engine::Animator>(engine::AnimatorController::single(fadeIn));
    // Inactive until the step switches it on; the fade then takes 1.5 s from clear to full.
    fade.hidden();
    reading.fadePanel = fade.object();
}

// Tapped anywhere, a timed panel passes at once.
template <class Step>
void tapToPass(Node step, Step& timed) {
    // Index 1 puts the tap area directly above the sky and below the rest of the panel. At index 0
    // it would slip under the sky. This only works when panelSky came first.
    opening::tapArea(step, kit::bind(timed, &Step::OnClick), "TapArea")->setSiblingIndex(1);
    kit::label(step, "タップで次へ", theme::look::caption, {.at = Vec2{0, -880}, .size = {600, 50}});
}

// The halo is added before the portrait so that it glows behind him, and the plate after it so
// that the name stays readable over his figure.
void teller(Node step, SupremeStep7& passing) {
    panelSky(step);
    kit::image(step, reading::haloSprite(), {.at = Vec2{0, 300}, .size = {1100, 1100}});
    auto& portrait = standingPortrait(step, {0, 420}, 0.95f);
    passing.charImage = &portrait;
    Node plate = kit::panel(step, {.box = {.at = Vec2{0, -620}, .size = {940, 300}}, .title = "あなたを占った人"});
    Node name = kit::label(plate, "", look(58, color::headingText, 900), {.at = Vec2{0, 30}, .size = {820, 90}});
    name->setName("TellerName");
    name.add<ProfileCharNameChange>();
    kit::label(plate, "あなたのために、心をこめて占いました", look(34, color::bodyText, 700),
               {.at = Vec2{0, -60}, .size = {820, 56}});
    tapToPass(step, passing);
}

// Shows the picture component that the book's third page uses as well. The picture of 860 by 611
// leaves a margin of 40 at the sides of the frame and about 75 above and below.
void keepsake(Node step, SupremeStep8& passing) {
    panelSky(step);
    topicBanner(step, 700);
    Node frame = kit::panel(step, {.box = {.at = Vec2{0, 160}, .size = {940, 760}}, .sparkles = true});
    Node picture = kit::place(frame, "Illust", {860, 611}, Vec2{0, 0});
    auto& image = picture.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    picture.add<FortuneSupremeSetIllust2>();
    kit::label(step, "この占いの結果は、マイページでいつでも読み返せます", look(36, color::lightText, 700),
               {.at = Vec2{0, -340}, .size = {960, 60}});
    hearts(step, {0, -560});
    tapToPass(step, passing);
}

// The last panel has no tap area: it is left by its button, and no step is passed in because
// nothing here needs one.
void farewell(Node step) {
    panelSky(step);
    // He takes his leave face to face, his face where the panel's layout expects it.
    auto& portrait = standingPortrait(step, {0, 460}, 0.9f);
    auto& dressed = step.add<SupremeCharaChange>();
    dressed.charImage = &portrait;
    dressed.faceOffsetX = dressed.faceOffsetY = true;
    Node plate = kit::panel(step, {.box = {.at = Vec2{0, -420}, .size = {960, 520}}, .title = "シュプレムタロット"});
    kit::label(plate, "", look(44, color::headingText, 900), {.at = Vec2{0, 150}, .size = {860, 70}})
        .add<SupremeResultTitle>();
    kit::image(plate, rule(600), {.at = Vec2{0, 90}, .size = {600, 30}});
    kit::label(plate, "導きは、いつもあなたのそばに。\nまた迷ったときは、彼に会いに来てください。",
               look(36, color::bodyText, 700), {.at = Vec2{0, -10}, .size = {860, 130}});
    // The button is made without a handler because the component that answers it lives on the
    // button's own node and can be added only afterwards. The click is bound once that component
    // exists and knows its scene.
    Node home = kit::button(plate, kit::primary("ホームへ戻る").named("HomeButton"),
                            {.at = Vec2{0, -170}, .size = theme::size::wideButton});
    auto& leave = home.add<FortuneSupremeBackButton>();
    leave.sceneName = "TopMenuScene";
    home.get<engine::Button>()->onClick.add(kit::bind(leave, &FortuneSupremeBackButton::OnClick));
}

}  // namespace

// All panels are made before any step, because a step's Steps already names the next panel. They
// are created in the order they are shown, so each later one lies over the one it follows.
Node resultPanels(Node steps, Node overlay, engine::VideoPlayer& player) {
    auto panel = [&](const char* name) { return kit::place(steps, name, theme::size::canvas, Vec2{}).hidden(); };
    Node s42 = panel("SupremeStep4_2"), s5 = panel("SupremeStep5"), s52 = panel("SupremeStep5_2");
    Node s6 = panel("SupremeStep6"), s7 = panel("SupremeStep7"), s8 = panel("SupremeStep8"), s9 = panel("SupremeStep9");
    // Built once, before the two panels whose cards open it.
    auto& detail = cardDetail(overlay);

    closingVideo(s42, s42.add<SupremeStep4_2>(Steps{.now = s42, .next = s5}), player);
    auto& word = s5.add<SupremeStep5>(Steps{.now = s5, .next = s52});
    // Both spread steps get the same node as the close view, so they can tell whether a card is
    // open over them.
    word.cardDetailPanel = detail.detailPanel;
    partnerWord(s5, word, detail);
    auto& remark = s52.add<SupremeStep5_2>(Steps{.now = s52, .next = s6});
    remark.cardDetailPanel = detail.detailPanel;
    catRemark(s52, remark, detail);
    book(s6, s6.add<SupremeStep6>(Steps{.now = s6, .next = s7}));
    teller(s7, s7.add<SupremeStep7>(Steps{.now = s7, .next = s8}));
    keepsake(s8, s8.add<SupremeStep8>(Steps{.now = s8, .next = s9}));
    s9.add<SupremeStep9>(Steps{.now = s9});
    farewell(s9);
    // The first panel is returned still hidden, so the caller has to activate it to start the
    // sequence.
    return s42;
}

}  // namespace premium
