/*
 * Builds the app's state, the background, the top bar, the ticket counters and the windows out of
 * kit pieces and the components that go on them. A window takes three calls: window() makes it
 * hidden with a flow for its contents, windowWords() fills that flow from the top, and
 * windowButtons() gives a place measured from the bottom edge, outside the flow.
 */
#include "scenes/gameroom/GameRoomPieces.h"

#include "cardgame/room/GameWidgets.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "readings/daily/FortunePointChange.h"
#include "scenes/readings/ReadingPieces.h"

namespace gameroom {

namespace color = theme::color;

void appState(engine::Scene& scene) {
    // Screens reached from another keep the app's state in memory, which may hold what is not saved yet (the card
    // table's reward); a run that opens here reads the state from the store first.
    if (AppSetting::charList) return;
    // The texts are set after the component is made, so they are not there yet while its
    // constructor runs.
    auto& state = kit::sceneRoot(scene).addChild("AppSetting").add<AppSetting>();
    state.jsonCharText = Resources::LoadText("Json/CharacterList");
    state.jsonProfileText = Resources::LoadText("Json/ProfileList");
    state.jsonProfileNameText = Resources::LoadText("Json/ProfileNameList");
}

// Has to be called before the screen's other pieces, since the picture fills the canvas and would
// cover what was placed earlier.
void salon(Node canvas) {
    reading::bundleImage(canvas, "Salon", "CardGame", "game_room_bg", {.at = Vec2{}, .size = theme::size::canvas});
}

Node header(Node parent, std::string title, std::function<void()> back) {
    Node bar = kit::titleBar(parent, std::move(title), std::move(back), 0);
    bar.child("PointsBadge/Points").add<FortunePointChange>();
    return bar;
}

Node ticketCounters(Node parent, Vec2 at) {
    Vec2 size{860, 84};
    Node row = kit::place(parent, "Tickets", size, at);
    struct Kind {
        const char* name;
        const char* words;
        kit::Tone tone;
        bool premium;
    };
    // A table of values cannot hold a component's type, so `premium` stands for it and the loop
    // picks the type.
    constexpr Kind kKinds[] = {{"NormalTickets", "プレイチケット", kit::Tone::Navy, false},
                               {"PremiumTickets", "プレミアム", kit::Tone::Wine, true}};
    // With a width of 860 the pills' middles go to x -215 and 215. A pill is 410 wide, 20 less
    // than its half of the row, which leaves a gap of 20 between the two.
    float x = -size.x / 4;
    for (const auto& kind : kKinds) {
        Vec2 pill{size.x / 2 - 20, size.y};
        Node made = kit::place(row, kind.name, pill, Vec2{x, 0});
        auto shape = engine::looks::bar(kind.tone, 3);
        made.add<engine::Image>(kit::shapeSprite(shape, pill)).raycastTarget = false;
        kit::image(made, iconSprite(Icon::Ticket), {.at = Vec2{-pill.x / 2 + 50, 0}, .size = {60, 60}});
        theme::Look words{.size = 30, .color = color::lightText, .weight = 700, .align = engine::HAlign::Left};
        kit::label(made, kind.words, words, {.at = Vec2{-10, 0}, .size = {230, 60}});
        theme::Look count{.size = 40, .color = color::goldLight, .weight = 800, .align = engine::HAlign::Right};
        Node number = kit::label(made, "×0", count, {.at = Vec2{pill.x / 2 - 70, 0}, .size = {100, 60}});
        number->setName("Count");
        if (kind.premium)
            number.add<GamePremiumTicketChange>();
        else
            number.add<GameTicketChange>();
        x += size.x / 2;
    }
    return row;
}

Window window(Node parent, std::string name, std::string title, float height) {
    Node root = kit::place(parent, std::move(name), theme::size::canvas, Vec2{});
    root.add<engine::CanvasGroup>();
    // Placed before the body, so it lies under it. Its raycastTarget is not turned off as it is
    // for decorations, because the dim has to catch the touches.
    kit::place(root, "Dim", theme::size::canvas, Vec2{}).add<engine::Image>().color = color::dim;
    Node body = kit::panel(root, {.box = {.at = Vec2{0, 40}, .size = {900, height}}});
    body->setName("Window");
    kit::banner(body, std::move(title), {.at = Vec2{0, height / 2 + 4}, .size = {620, 108}});
    // Starts the contents 100 under the top edge, clear of the ribbon, whose box ends 50 under it:
    // a height of 860 gives 330 and 380. This has to come before the first words are placed.
    body.get<kit::Flow>()->top = height / 2 - 100;
    root.hidden();
    return {root, body, height};
}

// The flow takes no account of this place, so the height given to window() has to leave room for
// words and buttons both. A height of 860 puts the buttons' middle at y -330.
kit::Box windowButtons(const Window& w, bool single) {
    return {.at = Vec2{0, -w.height / 2 + 100}, .size = {single ? 520.f : 800.f, 116}};
}

Node windowWords(Node body, std::string name, std::string words, const theme::Look& look, float height) {
    // A copy, since the look handed in is const and may be shared with other words.
    theme::Look centred = look;
    centred.align = engine::HAlign::Centre;
    Node made = kit::label(body, std::move(words), centred, {.size = {800, height}});
    made->setName(std::move(name));
    return made;
}

}  // namespace gameroom
