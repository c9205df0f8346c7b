/*
 * Describes the rules dialog as a template: a dimmed canvas with a panel, a page picture, buttons
 * to turn pages and close, and a row of dots. Each use builds the tree afresh and wires it to its
 * own GameHowToDialog.
 */
#include "scenes/cardgame/HowToDialog.h"

#include "cardgame/dialogs/GameSuspendDialog.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

using CardGame::GameHowToDialog;
using kit::Node;
using kit::Vec2;

engine::Template gameHowToDialog() {
    return {"GameHowToDialog", [](engine::Object& root) {
                Node made(root);
                // The root is given the canvas's size here, so that the dim covers the whole
                // screen.
                made->transform.size = theme::size::canvas;
                auto& group = made.add<engine::CanvasGroup>();
                made.add<engine::Image>().color = theme::color::dim;
                auto& dialog = made.add<GameHowToDialog>();
                dialog.dialogCanvasGroup = &group;
                Node box = kit::panel(made, {.box = {.at = Vec2{0, 20}, .size = {980, 1560}}, .title = "遊び方"});
                auto& page = kit::place(box, "HowToImage", {900, 1260}, Vec2{0, 40}).add<engine::Image>();
                page.preserveAspect = true;
                page.raycastTarget = false;
                dialog.howToImage = &page;
                // The object is kept besides the click binding, so the dialog can show or hide the
                // button by page.
                dialog.prevButtonObj =
                    kit::iconButton(box, Icon::Back, kit::bind(dialog, &GameHowToDialog::OnClickPrevButton),
                                    {.at = Vec2{-400, -690}, .size = {96, 96}})
                        .named("PrevButton")
                        .object();
                dialog.nextButtonObj =
                    kit::iconButton(box, Icon::Play, kit::bind(dialog, &GameHowToDialog::OnClickNextButton),
                                    {.at = Vec2{400, -690}, .size = {96, 96}})
                        .named("NextButton")
                        .object();
                dialog.dotRootObj = kit::place(box, "Dots", {300, 40}, Vec2{0, -600}).object();
                // The dots are a template of their own, so their number can follow the number of
                // pages.
                dialog.dotTemplate = {
                    "Dot", [](engine::Object& dot) {
                        dot.transform.size = {30, 30};
                        // The place follows from the dot's index among its siblings: 0, 50, 100
                        // and so on. Dots 30 wide so stand 20 apart, and other children under
                        // "Dots" would shift them.
                        float i = static_cast<float>(dot.siblingIndex());
                        // Side by side; the dialog centres the row once all are made.
                        dot.transform.position = {50.f * i, 0};
                        dot.add<engine::Image>(kit::shapeSprite(engine::looks::rounded(engine::kWhite, 15), {30, 30}))
                            .raycastTarget = false;
                    }};
                kit::button(box,
                            kit::primary("閉じる", dialog, &GameHowToDialog::OnClickCloseButton).named("CloseButton"),
                            {.at = Vec2{0, -690}, .size = {300, 110}});
            }};
}
