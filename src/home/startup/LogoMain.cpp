/*
 * Adds up frame times and loads the next scene once, either at the time limit or at a tap.
 */
#include "home/startup/LogoMain.h"

#include "engine/scene/Time.h"

#include "engine/scene/Engine.h"

void LogoMain::Start() {
    _timer = time().deltaTime;
}

void LogoMain::Update() {
    if (_timer >= kShowTime) leave("TitleScene");
    _timer += time().deltaTime;
}

void LogoMain::OnClickStart() {
    if (_timer < kTapAfter) return;
    leave("TitleScene");
}

void LogoMain::OnClickInit() {
    if (_timer < kTapAfter) return;
    leave("StartScene");
}

void LogoMain::leave(const char* sceneName) {
    // Update asks again on every frame past the limit, and a tap may come as well; only the first
    // request loads a scene.
    if (_leaving) return;
    _leaving = true;
    engine().scenes().load(sceneName);
}
