/*
 * Feeds hand-made SDL events to an InputTranslator and checks the engine events that come out. The
 * translator keeps state between events, such as the running composition, the fingers that are
 * down and the mouse button held, so the order of the sends within a test matters. Mouse positions
 * enter as window pixels and finger positions as fractions of the window; both leave in canvas
 * units, with the origin at the centre and y pointing up.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/InputTranslator.h"

using namespace engine;

namespace {

// A 540 by 960 window showing the 1080 by 1920 canvas at half size.
class InputTranslatorTest : public ::testing::Test {
protected:
    // One window pixel is two canvas units here; the positions expected in the tests rest on that.
    void SetUp() override { translator.setViewport(fitCanvas({540, 960}, {1080, 1920}), {540, 960}); }

    // The list is new for each call, so a size check counts the output of this one event only.
    std::vector<InputEvent> send(const SDL_Event& e) {
        std::vector<InputEvent> out;
        translator.translate(e, out);
        return out;
    }
    static SDL_Event editing(const char* text, int start, Uint32 ms) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        e.edit.timestamp = ms;
        // Copying one byte less than the array holds leaves the last zero of the cleared event in
        // place, so a longer text is cut but still terminated.
        std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
        e.edit.start = start;
        return e;
    }
    static SDL_Event committed(const char* text, Uint32 ms) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.timestamp = ms;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        return e;
    }
    static SDL_Event key(SDL_Keycode code, Uint32 ms, Uint16 mod = 0, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.timestamp = ms;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    InputTranslator translator;
};

TEST_F(InputTranslatorTest, PositionsAreInCanvasUnits) {
    EXPECT_EQ(translator.toCanvas({270, 480}), (Vec2{0, 0}));
    // The window's top left corner is 270 pixels left of the centre and 480 above it, which
    // doubles to -540 and 960; y changes sign because window rows count downwards.
    EXPECT_EQ(translator.toCanvas({0, 0}), (Vec2{-540, 960}));
    EXPECT_EQ(translator.toCanvas({540, 960}), (Vec2{540, -960}));
}

// Typing 日本 through the input method, then confirming it with Enter, whichever order the method reports them in.
TEST_F(InputTranslatorTest, TheEnterThatConfirmsACompositionReachesNobody) {
    // Both rounds use the same translator, so the first must leave no composition behind, and the
    // timestamps start over at 1000 in the second.
    for (bool keyFirst : {true, false}) {
        SCOPED_TRACE(keyFirst ? "the key before the text" : "the text before the key");
        auto events = send(editing("にほん", 2, 1000));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, InputEvent::Composition);
        EXPECT_EQ(events[0].text, "にほん");
        EXPECT_EQ(events[0].cursor, 6);  // two characters of three bytes each
        EXPECT_TRUE(translator.composing());

        EXPECT_TRUE(send(key(SDLK_BACKSPACE, 1010)).empty());  // the method edits its own text
        std::vector<InputEvent> confirm;
        if (keyFirst) {
            for (auto& e : send(key(SDLK_RETURN, 1100))) confirm.push_back(e);
            for (auto& e : send(committed("日本", 1101))) confirm.push_back(e);
        } else {
            // In this order the composition is already over when Enter arrives 2 ms after the
            // text, yet that Enter must still be swallowed. The one at 3000, nearly two seconds
            // later, must get through.
            for (auto& e : send(committed("日本", 1100))) confirm.push_back(e);
            // The empty edit after the text must add nothing, or there would be more than two
            // events.
            for (auto& e : send(editing("", 0, 1100))) confirm.push_back(e);
            for (auto& e : send(key(SDLK_RETURN, 1102))) confirm.push_back(e);
        }
        ASSERT_EQ(confirm.size(), 2u);
        // The empty composition comes before the text, so a receiver can clear the unfinished
        // characters before the final ones go in.
        EXPECT_EQ(confirm[0].kind, InputEvent::Composition);
        EXPECT_EQ(confirm[0].text, "");
        EXPECT_EQ(confirm[1].kind, InputEvent::TextInput);
        EXPECT_EQ(confirm[1].text, "日本");
        EXPECT_FALSE(translator.composing());

        // A later Enter is the user's own.
        auto enter = send(key(SDLK_RETURN, 3000));
        ASSERT_EQ(enter.size(), 1u);
        EXPECT_EQ(enter[0].kind, InputEvent::KeyDown);
        EXPECT_EQ(enter[0].key, Key::Enter);
    }
}

TEST_F(InputTranslatorTest, KeysAndPastes) {
    auto escape = send(key(SDLK_ESCAPE, 10));
    ASSERT_EQ(escape.size(), 1u);
    EXPECT_EQ(escape[0].kind, InputEvent::KeyDown);
    EXPECT_EQ(escape[0].key, Key::Escape);
    EXPECT_TRUE(send(key(SDLK_ESCAPE, 20, 0, true)).empty());  // a held back key goes back once

    auto shifted = send(key(SDLK_LEFT, 30, KMOD_LSHIFT));
    ASSERT_EQ(shifted.size(), 1u);
    EXPECT_EQ(shifted[0].key, Key::Left);
    EXPECT_TRUE(shifted[0].shift);
    EXPECT_TRUE(send(key(SDLK_a, 40)).empty());  // letters come as text

    // The clipboard is read through this hook, so the test needs no system clipboard. The paste
    // then arrives as ordinary text input and not as a key.
    translator.clipboardText = [] { return std::string("コピーした文"); };
    auto paste = send(key(SDLK_v, 50, KMOD_LCTRL));
    ASSERT_EQ(paste.size(), 1u);
    EXPECT_EQ(paste[0].kind, InputEvent::TextInput);
    EXPECT_EQ(paste[0].text, "コピーした文");

    send(editing("か", 1, 60));
    EXPECT_TRUE(send(key(SDLK_ESCAPE, 70)).empty());  // cancels the composition, not the screen
}

TEST_F(InputTranslatorTest, TheWheelScrollsWhereTheMouseIs) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1;
    e.wheel.y = 1;
    e.wheel.mouseX = 270;
    e.wheel.mouseY = 240;
    auto up = send(e);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, InputEvent::Wheel);
    // Pixel 270, 240 lies on the vertical centre line and 240 pixels above the middle, hence 0 and
    // 480.
    EXPECT_EQ(up[0].position, (Vec2{0, 480}));
    EXPECT_EQ(up[0].delta, (Vec2{0, 1}));
    // SDL reports a flipped wheel with its sign reversed, so the same step of 1 has to come out as
    // -1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(send(e)[0].delta, (Vec2{0, -1}));
}

// The right button puts down a second finger mirrored through the centre: moving away from it spreads the fingers.
TEST_F(InputTranslatorTest, TheMousePinchesWithAMirroredFinger) {
    auto down = send(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 320, 480));  // 100 units right of the centre
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].pointer, 0);
    EXPECT_EQ(down[0].position, (Vec2{100, 0}));
    EXPECT_EQ(down[1].pointer, InputTranslator::kMirroredPointer);
    EXPECT_EQ(down[1].position, (Vec2{-100, 0}));

    auto move = send(motion(370, 480));
    ASSERT_EQ(move.size(), 2u);
    // Pixel 370 is 100 pixels right of the centre, so the fingers now lie at 200 and -200. Each
    // moved 100 units in opposite directions, and their distance grew from 200 to 400.
    EXPECT_EQ((move[0].position - move[1].position).length(), 400);
    EXPECT_EQ(move[1].delta, (Vec2{-100, 0}));
    EXPECT_EQ(translator.mirroredFinger(), (Vec2{-200, 0}));

    auto up = send(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 370, 480));
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].kind, InputEvent::PointerUp);
    EXPECT_EQ(up[1].kind, InputEvent::PointerUp);
    EXPECT_FALSE(translator.mirroredFinger());

    // The left button alone is one finger, and a mouse that moves with no button down moves nothing.
    EXPECT_EQ(send(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480)).size(), 1u);
    EXPECT_EQ(send(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 270, 480)).size(), 1u);
    EXPECT_TRUE(send(motion(10, 10)).empty());
}

TEST_F(InputTranslatorTest, FingersKeepTheirNumbersAndLosingFocusLiftsThem) {
    auto a = send(finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f));
    auto b = send(finger(SDL_FINGERDOWN, 72, 0.25f, 0.5f));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].pointer, 0);  // the first finger is the primary pointer
    EXPECT_EQ(b[0].pointer, 1);
    // A quarter of 540 pixels is 135, which is 135 left of the centre and so -270 in canvas units.
    EXPECT_EQ(b[0].position, (Vec2{-270, 0}));
    EXPECT_EQ(send(finger(SDL_FINGERUP, 71, 0.5f, 0.5f))[0].pointer, 0);
    // Finger 72 still holds number 1, so the new finger gets 0 whatever its SDL id is.
    EXPECT_EQ(send(finger(SDL_FINGERDOWN, 73, 0.5f, 0.5f))[0].pointer, 0);  // the free number is taken again

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    auto events = send(lost);
    // Fingers 73 and 72 are still down: two lifts come first, then the loss of focus itself.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::PointerUp);
    EXPECT_EQ(events[1].kind, InputEvent::PointerUp);
    EXPECT_EQ(events[2].kind, InputEvent::Focus);
    EXPECT_EQ(events[2].pointer, 0);
    // SDL sent no lift for finger 72, but losing focus ended it, so its later motion has to be
    // ignored.
    EXPECT_TRUE(send(finger(SDL_FINGERMOTION, 72, 0.1f, 0.1f)).empty());
}

}  // namespace
