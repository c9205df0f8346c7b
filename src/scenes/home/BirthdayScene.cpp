/*
 * Assembles the birthday screen and wires its parts, leaving the moving ones at rest. The greeting
 * starts at alpha 0 under an animator whose first state has no clip, and the fireworks do not play
 * on enable, so both wait for a component to start them. BirthdayStep1 holds pointers to the
 * picture, talk panel and audio source that the builder creates, while BirthdayMain takes the
 * button that leaves the screen. Object names matter here, because the animation clip and the name
 * tag find their targets by path.
 */
#include <memory>
#include <string>

#include "core/media/Resources.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/birthday/BirthdayMain.h"
#include "home/birthday/DateScript.h"
#include "readings/daily/PartnerNameTag.h"
#include "scenes/Kit.h"
#include "scenes/home/MypageScenes.h"

using namespace kit;

namespace {

// Where the partner's face lies; the standing picture's centre is 700 below the face at full size.
constexpr Vec2 kFace{0, 430};
// Applied to the portrait's anchor and not to the picture, so changing it resizes the figure
// around the face and leaves the face at kFace.
constexpr float kPortraitScale = 0.8f;

const theme::Look kCelebration{.size = 84,
                               .color = theme::color::goldLight,
                               .weight = 900,
                               .letterSpacing = 4,
                               .outline = {.color = theme::color::wineDeep, .width = 6}};

// The greeting rises and swells once the line has been said.
std::shared_ptr<const engine::AnimatorController> celebration() {
    // The track path "Celebration" is the name of the greeting placed under the panel that carries
    // the animator; renaming one without the other leaves the clip with nothing to move.
    auto clip = std::make_shared<engine::AnimationClip>("birthday_anim");
    clip->custom("Celebration", {{0, 0}, {0.6f, 1}}, groupAlpha);
    // The greeting grows past full size to 1.08 at 0.6 s and settles at 1 by 0.9 s, after the fade
    // and the rise have already ended.
    clip->scale("Celebration",
                {{0, {0.4f, 0.4f}, engine::Ease::Out}, {0.6f, {1.08f, 1.08f}, engine::Ease::InOut}, {0.9f, {1, 1}}});
    // The first key equals the position the builder gives the greeting, so it does not jump when
    // the clip starts; it then rises 50 units, from -520 to -470.
    clip->position("Celebration", {{0, {0, -520}, engine::Ease::Out}, {0.6f, {0, -470}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    // With no clip, this state leaves the greeting at the alpha 0 set by the builder. It comes
    // first, so that the celebration has to be asked for by its state name.
    controller->state({.name = "Idle"});
    controller->state({.name = "birthday_anim", .clip = clip});
    return controller;
}

void fireworks(Node canvas, const char* name, Vec2 at, engine::Color from, engine::Color to) {
    Node spot = place(canvas, name, {10, 10}, at);
    auto& sparks = spot.add<engine::ParticleSystem>();
    // Nothing bursts when the scene appears; the emitter waits until it is played through the
    // pointer given to BirthdayHanabi below.
    sparks.playOnEnable = false;
    sparks.duration = 0.2f;
    // There is no steady stream: one play throws 90 sparks at time 0 and no more. They live 1.1 to
    // 1.8 s, well past the 0.2 s duration of the emitter.
    sparks.rateOverTime = 0;
    sparks.bursts = {{.time = 0, .count = 90}};
    sparks.startLifetime = {1.1f, 1.8f};
    sparks.startSpeed = {260, 520};
    sparks.startSize = {10, 22};
    sparks.startColor = {from, to};
    sparks.gravity = {0, -260};
    sparks.drag = 0.9f;
    sparks.additive = true;
    // The component keeps a plain pointer to the particle system on the same object, so the two
    // have to stay together.
    spot.add<BirthdayHanabi>().particleSystem = &sparks;
}

// Today's date on a small plate: the year, the month and day digit by digit, the weekday.
void datePlate(Node canvas) {
    Node plate = place(canvas, "DatePlate", {520, 80}, Vec2{0, 880});
    plate.add<engine::Image>(shapeSprite(engine::looks::bar(Tone::Navy, 3), {520, 80})).raycastTarget = false;
    auto& date = plate.add<DateScript>();
    theme::Look digits = theme::look::latin;
    digits.size = 40;
    digits.letterSpacing = 0;
    // Creates one centred piece of the date and returns its Text for DateScript. Pieces made
    // without words start empty; just the two dots have fixed text and need no pointer.
    auto text = [&](const char* name, float x, float width, std::string words = {}) {
        return label(plate, std::move(words), digits, {.at = Vec2{x, 0}, .size = {width, 60}})
            .named(name)
            .get<engine::Text>();
    };
    // The x values are centres, chosen with the widths so that the pieces do not overlap: the year
    // spans -215 to -105, the first dot -105 to -85, and the month's tens digit -83 to -57.
    // Widening one piece means shifting the ones after it.
    date.yearText = text("Year", -160, 110);
    text("Dot1", -95, 20, ".");
    date.monthText10 = text("Month10", -70, 26);
    date.monthText1 = text("Month1", -44, 26);
    text("Dot2", -20, 20, ".");
    date.dayText10 = text("Day10", 6, 26);
    date.dayText1 = text("Day1", 32, 26);
    date.weekText = text("Week", 130, 120);
}

}  // namespace

void buildBirthdayScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Hall);
    auto& main = screenMain<BirthdayMain>(scene);

    fireworks(canvas, "Hanabi1", {-300, 560}, engine::Color::rgb(0xFBEBB0), engine::Color::rgb(0xD9B45A));
    fireworks(canvas, "Hanabi2", {280, 700}, engine::Color::rgb(0xF2A6BE), engine::Color::rgb(0xA82A52));
    fireworks(canvas, "Hanabi3", {60, 360}, engine::Color::rgb(0xFFFFFF), engine::Color::rgb(0x9FB8E0));

    Node panel = place(canvas, "BirthdayPanel", theme::size::canvas, Vec2{});
    auto& birthday = panel.add<BirthdayStep1>();
    birthday.jsonData = Resources::LoadText("Json/BirthdayTalkText");
    panel.add<engine::Animator>(celebration());

    // The anchor sits on the face and carries the scale. The picture's offset of -700 shrinks with
    // it to -560, which puts the picture's centre at 430 - 560 = -130 on the panel.
    Node anchor = place(panel, "PortraitAnchor", {1400, 2560}, kFace);
    anchor->transform.scale = {kPortraitScale, kPortraitScale};
    Node figure = place(anchor, "CharImage", {1400, 2560}, Vec2{0, -700});
    // No sprite is set yet. The same Image goes to BirthdayStep1 and to the talk panel, so a
    // change made through one is seen by the other.
    auto& picture = figure.add<engine::Image>();
    picture.raycastTarget = false;
    birthday.charImage = &picture;

    // The floor darkens under the balloon so that its words read over the costume.
    engine::ShapeStyle shade{
        .kind = engine::ShapeKind::RoundedRect,
        .fill = {theme::color::night.withAlpha(0), theme::color::night.withAlpha(0.75f), theme::color::night}};
    place(panel, "Floor", {1080, 900}, Vec2{0, -510})
        .add<engine::Image>(shapeSprite(shade, {1080, 900}))
        .raycastTarget = false;

    Node greeting = place(panel, "Celebration", {1000, 260}, Vec2{0, -520});
    // Hidden until the clip raises this group's alpha; the animator sits on the parent panel,
    // which is why the clip addresses the greeting by name.
    greeting.add<engine::CanvasGroup>().alpha = 0;
    label(greeting, "Happy Birthday", kCelebration, {.at = Vec2{0, 50}, .size = {1000, 120}});
    banner(greeting, "お誕生日おめでとう", {.at = Vec2{0, -70}, .size = {720, 108}});

    auto& talk = talkPanel(panel, {.box = {.at = Vec2{0, -190}, .size = {960, 300}}, .name = "　"}, &picture);
    // Looks up the name plate by its path inside the talk panel, so this line depends on the
    // panel's inner object names.
    Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    birthday.talkPanel = &talk;

    auto& replay = panel.add<engine::AudioSource>();
    birthday.audioSource = &replay;
    Node again = iconButton(panel, Icon::Play, bind(birthday, &BirthdayStep1::OnClickVoicePlay),
                            {.at = Vec2{-420, -690}, .size = {110, 110}});
    again->setName("VoiceButton");
    label(panel, "ボイス", theme::look::caption, {.at = Vec2{-420, -780}, .size = {220, 44}});
    button(panel, primary("ホームへ", main, &BirthdayMain::OnClickNext).named("NextButton"),
           {.at = Vec2{90, -740}, .size = {600, 130}});

    datePlate(canvas);
}
