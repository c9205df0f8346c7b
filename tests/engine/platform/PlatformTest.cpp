/*
 * Checks that opening a window fails without a display, and runs the event loop on SDL's dummy
 * video driver.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

// Ends the loop once the back key reaches the scene.
struct QuitOnBack : Component {
    Platform* platform = nullptr;
    void Update() override {
        if (engine().input().backPressed()) platform->quit();
    }
};

void push(Uint32 type, Uint8 windowEvent = 0) {
    // SDL copies the event into its queue, so a local is enough, and events pushed before run wait
    // there for it.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
    if (type == SDL_KEYDOWN) e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
}

TEST(PlatformTest, WithoutADisplayThereIsNoWindow) {
    // Cleared so that a display on the machine running the test does not count.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(Platform::open(), nullptr);
}

// The window system's events reach the scenes, and minimising or closing the window gives the app its moment to save.
TEST(PlatformTest, TheLoopRunsUntilTheWindowCloses) {
    Log::resetErrorCount();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto platform = Platform::open();
    ASSERT_NE(platform, nullptr);
    // The width is nine sixteenths of the height, rounded down: a height of 1000 gives 9000 = 562
    // * 16 + 8.
    EXPECT_EQ(platform->windowSize().height * 9,
              platform->windowSize().width * 16 + platform->windowSize().height * 9 % 16);

    Engine engine;
    engine.scenes().define("Main",
                           [&](Scene& s) { s.root().addChild("Quit").add<QuitOnBack>().platform = platform.get(); });
    engine.scenes().load("Main");
    engine.frame(1.0 / 30);
    int saves = 0;
    platform->onBackground = [&] { ++saves; };

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    // Escape is the back key, which makes QuitOnBack end the run; quitting that way adds no second
    // save.
    push(SDL_KEYDOWN);
    platform->run(engine);
    EXPECT_EQ(saves, 1);

    push(SDL_QUIT);
    // The same platform can run again after quit, and closing the window saves once more.
    platform->run(engine);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Log::errorCount(), 0);
}

}  // namespace
