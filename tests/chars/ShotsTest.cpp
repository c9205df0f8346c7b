/*
 * Walks through the overlays by tapping and saves a picture at each stop, for looking at rather
 * than for checking values. The first test follows one path from the caller's screen down to the
 * level list; the second loads the first run's, the game room's and the lounge's overlays without
 * that caller. A wait comes before each picture so that it shows a settled screen and not the
 * middle of a fade.
 */
#include "CharsTest.h"

namespace chars {
namespace {

class OverlayShots : public CharsTest {};

// Every overlay over its caller, with the content the portraits will bring and without it.
TEST_F(OverlayShots, EveryOverlay) {
    std::vector<TestSprite> sprites;
    // Only these three get pictures and icons, so the same shots also show how the tiles of the
    // others look without any.
    for (int id : {3, 4, 6}) {
        // The id shifts one colour byte so that the figures can be told apart: 3 gives 0xFF49508A,
        // 4 gives 0xFF4C508A and 6 gives 0xFF52508A. With ids this small nothing carries into the
        // top byte.
        sprites.push_back(standing(id, 0xFF40508A + id * 0x030000));
        sprites.push_back({"CharacterSelectIcon_" + std::to_string(id), {240, 240}, 0xFF8A4060});
        sprites.push_back({"change_icon_" + std::to_string(id), {160, 160}, 0xFFC08040});
    }
    bundles(sprites, {{"voice_chr04_04", 1.0}, {"select_partner", 0.2}});
    AppSetting::mainCharId = 4;
    character(0).favorite = false;
    character(4).favorite = true;
    // 300 points are the top level and 35 are level 8, so the list shows both kinds of tile.
    character(4).heartPoint = 300;
    character(6).heartPoint = 35;
    character(6).loungeLastAccessLevel = 9;

    open("CharacterStandInScene", engine::LoadMode::Single);
    seconds(1);
    shot("standin.png");
    tap("ChangeButton");
    seconds(1);
    shot("select.png");
    tap(tile(6)->canvasPosition());
    seconds(1);
    shot("profile.png");
    tap("CharaZoomButton");
    frames(2);
    shot("zoom.png");
    tap("ZoomCloseButton");
    frames(2);
    tap("LvListButton");
    seconds(1);
    shot("levels.png");
}

// The first run's overlays over a plain screen, and the game room's.
TEST_F(OverlayShots, FirstRunAndGameOverlays) {
    bundles({standing(6)}, {{"voice_chr06_04", 1.0}});
    open("CharacterSelectStartScene", engine::LoadMode::Single);
    seconds(1);
    shot("start-select.png");
    tap(tile(6)->canvasPosition());
    seconds(1);
    shot("start-profile.png");
    // LoadMode::Single drops the profile left from the steps above, so this overlay is not drawn
    // over it.
    open("CharacterSelectGameScene", engine::LoadMode::Single);
    seconds(1);
    shot("game-select.png");
    open("CharacterSelectLoungeProfileScene", engine::LoadMode::Single);
    seconds(1);
    shot("lounge-profile.png");
}

}  // namespace
}  // namespace chars
