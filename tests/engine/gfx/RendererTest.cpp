/*
 * Checks what the renderer puts on its output, from single commands to frames whose pictures are
 * still being made. The simpler tests record commands in a Painter, render them offscreen and
 * probe the captured pixels at canvas points, with a table of cases for fills, sprites, clips,
 * parts and blending. The later tests set the waiting time to zero and use pictures that block in
 * rasterise() until the test lets them through, which makes the timing between renderer and
 * workers controllable. They then check whether a frame is shown, shown with something standing
 * in, or held back.
 */
#include "engine/gfx/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/base/Workers.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Pixels.h"
#include "engine/gfx/Sprite.h"

namespace engine {
namespace {

using testing::bands;
using testing::near;
using testing::Rgb;
using testing::rgbOf;

constexpr Vec2 kCanvas{1080, 1920};
constexpr PixelSize kOutput{540, 960};  // half a unit to the pixel

constexpr Rgb kBlackRgb{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhiteRgb{255, 255, 255};
constexpr Color kRedColor{1, 0, 0, 1}, kBlueColor{0, 0, 1, 1}, kWhiteColor{1, 1, 1, 1};

// Reads the colour at a canvas point, with the origin in the middle and y pointing up. On 540 by
// 960 pixels {110, 0} lands on pixel (325, 480). The scale follows the bitmap's size, so the same
// point can be probed in shots of different sizes. Nothing checks the range: x = 540 or y = -960
// would already lie past the last pixel.
Rgb at(const Bitmap& bitmap, Vec2 canvasPoint) {
    Vec2 p = canvasToPixel(fitCanvas(bitmap.size, kCanvas), canvasPoint);
    return rgbOf(bitmap.row(static_cast<int>(p.y))[static_cast<int>(p.x)]);
}

// A new renderer for each call, so no earlier frame can show through or save any drawing.
Bitmap renderOnce(const Painter& painter, PixelSize output = kOutput) {
    auto renderer = Renderer::offscreen(output);
    renderer->render(painter, kCanvas);
    return renderer->capture();
}

// Red on the left half, blue on the right.
Sprite redBlue() {
    return Sprite::fromBitmap("redBlue", bands({40, 20}, {0xffff0000, 0xff0000ff}));
}
Sprite white() {
    return Sprite::fromBitmap("white", bands({8, 8}, {0xffffffff}));
}

struct Probe {
    Vec2 point;
    Rgb colour;
};

struct DrawCase {
    const char* name;
    std::function<void(Painter&)> paint;
    std::vector<Probe> probes;
};

// GoogleTest finds this by its name and argument and prints the case's name instead of its raw
// bytes.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class RendererDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RendererDraws, WhatWasRecorded) {
    Painter painter;
    GetParam().paint(painter);
    Bitmap frame = renderOnce(painter);
    for (const Probe& probe : GetParam().probes)
        EXPECT_TRUE(near(at(frame, probe.point), probe.colour)) << "at " << probe.point.x << ", " << probe.point.y;
}

// Probes keep some distance from edges, so that smoothing there does not matter. Where nothing is
// drawn, black is expected.
const DrawCase kDrawCases[] = {
    {"fill",
     [](Painter& p) {
         p.fill({-100, -100, 200, 200}, kRedColor);
     },
     {{{0, 0}, kRed}, {{90, 90}, kRed}, {{110, 0}, kBlackRgb}, {{0, -110}, kBlackRgb}}},
    {"tint",
     [](Painter& p) {
         p.sprite(white(), {-100, -100, 200, 200}, {.tint = {0, 1, 0, 1}});
     },
     {{{0, 0}, kGreen}, {{150, 0}, kBlackRgb}}},
    {"opacityOfTheState",
     [](Painter& p) {
         p.fill({-500, -500, 1000, 1000}, kWhiteColor);
         // State is recorded with each command, so the white fill before stays at full opacity.
         // Red at one half over white gives 255 and twice about 128.
         p.state.opacity = 0.5f;
         p.fill({-100, -100, 200, 200}, kRedColor);
         p.sprite(white(), {200, -100, 200, 200}, {.tint = {0, 0, 0, 1}});
     },
     {{{0, 0}, {255, 128, 128}}, {{300, 0}, {128, 128, 128}}, {{-300, 0}, kWhiteRgb}}},
    {"translucentPixelsArePremultiplied",
     [](Painter& p) {
         // Red keeps 127 / 255 of itself and the veil adds 128, which gives 255, 128, 128.
         // Multiplying the veil by its alpha once more would add only 64 and darken the result.
         p.fill({-500, -500, 1000, 1000}, kRedColor);
         // Half-covered white, as the bitmap keeps it: every channel already halved.
         p.sprite(Sprite::fromBitmap("veil", bands({4, 4}, {0x80808080})), {-100, -100, 200, 200});
     },
     {{{0, 0}, {255, 128, 128}}, {{300, 0}, kRed}}},
    {"clip",
     [](Painter& p) {
         // Cuts at 100 units sideways but 50 up and down, so {0, 70} is outside though still
         // within the fill.
         p.state.clip = {-100, -50, 200, 100};
         p.fill({-400, -400, 800, 800}, kRedColor);
     },
     {{{0, 0}, kRed}, {{90, 40}, kRed}, {{0, 70}, kBlackRgb}, {{120, 0}, kBlackRgb}}},
    {"clipStaysUprightWhenTheTransformTurns",
     [](Painter& p) {
         // Were the clip turned too, it would be a diamond: {90, 90} would fall outside it and
         // {110, 0} inside, the reverse of what the probes ask for.
         p.state.transform = Affine::rotate(45);
         p.state.clip = {-100, -100, 200, 200};
         p.fill({-400, -400, 800, 800}, kRedColor);
     },
     {{{90, 90}, kRed}, {{-90, -90}, kRed}, {{110, 0}, kBlackRgb}}},
    {"rotation",
     [](Painter& p) {
         p.state.transform = Affine::translate({0, 0}) * Affine::rotate(90);
         p.fill({-20, -200, 40, 400}, kRedColor);  // a tall bar, turned to lie flat
     },
     {{{150, 0}, kRed}, {{-150, 0}, kRed}, {{0, 150}, kBlackRgb}}},
    {"rotatedSpriteKeepsItsTintAndOpacity",
     [](Painter& p) {
         // The turned square reaches at most 141 units from the middle, so {0, 200} stays black.
         p.state.transform = Affine::rotate(30);
         p.state.opacity = 0.5f;
         p.sprite(white(), {-100, -100, 200, 200}, {.tint = {0, 0, 1, 1}});
     },
     {{{0, 0}, {0, 0, 128}}, {{0, 200}, kBlackRgb}}},
    {"rotatedSpriteTurnsItsPixels",
     [](Painter& p) {
         p.state.transform = Affine::rotate(90);
         p.sprite(redBlue(), {-200, -100, 400, 200});  // red left and blue right become red below, blue above
     },
     {{{0, -100}, kRed}, {{0, 100}, kBlue}}},
    {"mirrored",
     [](Painter& p) {
         // The canvas point -100 now shows what the picture has at +100, which is blue.
         p.state.transform = Affine::scale({-1, 1});
         p.sprite(redBlue(), {-200, -100, 400, 200});
     },
     {{{-100, 0}, kBlue}, {{100, 0}, kRed}}},
    {"halfTurned",
     [](Painter& p) {
         p.state.transform = Affine::rotate(180);
         p.sprite(redBlue(), {-200, -100, 400, 200});
     },
     {{{-100, 0}, kBlue}, {{100, 0}, kRed}}},
    {"partOfAMirroredPicture",
     [](Painter& p) {
         // The part is measured on the picture before the transform: -200..-50 there becomes
         // 50..200 on the canvas.
         p.state.transform = Affine::scale({-1, 1});
         p.sprite(redBlue(), {-200, -100, 400, 200}, {.part = Rect{-200, -100, 150, 200}});
     },
     {{{100, 0}, kRed}, {{0, 0}, kBlackRgb}, {{-100, 0}, kBlackRgb}}},
    {"part",
     [](Painter& p) {
         // The part ends at x = -50, between the probes at -60 and -40. It cuts the picture and
         // does not squeeze it.
         p.sprite(redBlue(), {-200, -100, 400, 200}, {.part = Rect{-200, -100, 150, 200}});
     },
     {{{-150, 0}, kRed}, {{-60, 0}, kRed}, {{-40, 0}, kBlackRgb}, {{100, 0}, kBlackRgb}}},
    {"partOfTheBlueHalf",
     [](Painter& p) {
         // Squeezing the whole picture into 50..200 would put its red half at x = 100; cutting it
         // leaves blue there.
         p.sprite(redBlue(), {-200, -100, 400, 200}, {.part = Rect{50, -100, 150, 200}});
     },
     {{{100, 0}, kBlue}, {{0, 0}, kBlackRgb}, {{-100, 0}, kBlackRgb}}},
    {"partTurnsWithThePicture",
     [](Painter& p) {
         // The quarter turn takes the part from -200..-50 across to -200..-50 up and down, so it
         // lies below the middle.
         p.state.transform = Affine::rotate(90);
         p.sprite(redBlue(), {-200, -100, 400, 200}, {.part = Rect{-200, -100, 150, 200}});
     },
     {{{0, -150}, kRed}, {{0, 150}, kBlackRgb}, {{0, 0}, kBlackRgb}}},
    {"additiveSprite",
     [](Painter& p) {
         p.fill({-100, -100, 200, 200}, kRedColor);
         // Added to red, green gives yellow; drawn normally, the opaque sprite would leave plain
         // green.
         p.sprite(white(), {-100, -100, 200, 200}, {.tint = {0, 1, 0, 1}, .additive = true});
     },
     {{{0, 0}, {255, 255, 0}}}},
    {"translucentFillOverAPicture",
     [](Painter& p) {
         p.sprite(redBlue(), {-200, -100, 400, 200});
         // One translucent bar crosses red, blue and bare background, which shows that each is
         // blended with what lies beneath it. {-100, 80} is above the bar and keeps its red.
         p.fill({-300, -50, 600, 100}, {1, 1, 1, 0.5f});
     },
     {{{-100, 0}, {255, 128, 128}}, {{100, 0}, {128, 128, 255}}, {{-100, 80}, kRed}, {{250, 0}, {128, 128, 128}}}},
    {"laterCommandsCoverEarlierOnes",
     [](Painter& p) {
         p.sprite(white(), {-100, -100, 200, 200});
         p.fill({0, -100, 100, 200}, kBlueColor);
     },
     {{{-50, 0}, kWhiteRgb}, {{50, 0}, kBlue}}},
    {"anOpaqueBackdropHidesWhatIsBehindItButNotWhatFollows",
     [](Painter& p) {
         // The sprite covers the whole canvas, so the fill before it need not show; the small
         // sprite after it must.
         p.fill({-540, -960, 1080, 1920}, kBlueColor);
         p.sprite(redBlue(), {-540, -960, 1080, 1920});
         p.sprite(white(), {-100, -100, 200, 200}, {.tint = {0, 1, 0, 1}});
     },
     {{{-300, 500}, kRed}, {{300, 500}, kBlue}, {{0, 0}, kGreen}}},
    {"aFadingBackdropLetsWhatIsBehindShow",
     [](Painter& p) {
         p.fill({-540, -960, 1080, 1920}, kRedColor);
         // Half of white over red gives 255, 128, 128. If the sprite were taken for an opaque
         // cover and the red left out, the result would be an even grey.
         p.state.opacity = 0.5f;
         p.sprite(white(), {-540, -960, 1080, 1920});
     },
     {{{0, 0}, {255, 128, 128}}}},
    {"anAdditiveBackdropAddsToWhatIsBehind",
     [](Painter& p) {
         p.fill({-540, -960, 1080, 1920}, kRedColor);
         // It covers the canvas with opaque pixels, yet what is behind still counts: red plus
         // blue, not blue alone.
         p.sprite(white(), {-540, -960, 1080, 1920}, {.tint = {0, 0, 1, 1}, .additive = true});
     },
     {{{0, 0}, {255, 0, 255}}}},
    {"aBackdropCutToAPartHidesOnlyThatPart",
     [](Painter& p) {
         p.fill({-540, -960, 1080, 1920}, kBlueColor);
         // The rectangle spans the canvas but the part only its left half, so the blue must
         // survive on the right.
         p.sprite(white(), {-540, -960, 1080, 1920}, {.part = Rect{-540, -960, 540, 1920}});
     },
     {{{-300, 0}, kWhiteRgb}, {{300, 0}, kBlue}}},
    {"opaquePictureShrunkAndUpsideDown",
     [](Painter& p) {
         p.fill({-500, -500, 1000, 1000}, kWhiteColor);
         // Two quarter turns and a mirroring leave left and right in place and swap top and
         // bottom. On the canvas the bands are 15 units wide, from -30 to 30, and each probe falls
         // well inside one.
         p.state.transform = Affine::rotate(90) * Affine::rotate(90) * Affine::scale({-1, 1});
         // Four bands on 40 pixels shown on 30: each band keeps its place, none is dropped or doubled.
         p.sprite(Sprite::fromBitmap("four", bands({40, 4}, {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff000000})),
                  {-30, -10, 60, 20});
     },
     {{{-24, 0}, kRed}, {{-8, 0}, kGreen}, {{8, 0}, kBlue}, {{24, 0}, kBlackRgb}, {{40, 0}, kWhiteRgb}}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, RendererDraws, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Renderer, StretchedSlicedSpriteKeepsItsBorders) {
    // 30 units square, a red border 10 units wide around a blue middle.
    auto pixels = std::make_shared<Bitmap>(PixelSize{30, 30});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            pixels->row(y)[x] = (x >= 10 && x < 20 && y >= 10 && y < 20) ? 0xff0000ff : 0xffff0000;
    pixels->opaque = true;
    // The sprite borrows the picture of a plain sprite and adds a border of 10 units on each side.
    Sprite frame("frame", {30, 30}, Sprite::fromBitmap("pixels", pixels).picture(), Slice{10, 10, 10, 10});
    ASSERT_TRUE(frame.sliced());
    ASSERT_TRUE(frame.picture()->traits().reshapes);

    Painter painter;
    painter.sprite(frame, {-300, -200, 600, 400});
    Bitmap shot = renderOnce(painter);
    // At half a unit to the pixel the border is 5 pixels wide whatever the size.
    for (Vec2 edge : {Vec2{-296, 0}, Vec2{296, 0}, Vec2{0, 196}, Vec2{0, -196}, Vec2{-296, 196}})
        EXPECT_TRUE(near(at(shot, edge), kRed)) << edge.x << ", " << edge.y;
    // These points lie 14 units inside the edge, just past the border. Had the picture been
    // stretched evenly, its border would be 200 units wide at the sides and they would be red.
    for (Vec2 inside : {Vec2{-286, 0}, Vec2{286, 0}, Vec2{0, 186}, Vec2{0, -186}, Vec2{0, 0}})
        EXPECT_TRUE(near(at(shot, inside), kBlue)) << inside.x << ", " << inside.y;
    EXPECT_TRUE(near(at(shot, {-304, 0}), kBlackRgb));

    // Drawn smaller than its borders, they shrink alike and meet in the middle.
    Painter small;
    // Two borders of 10 units do not fit into 10, so each gets 5 and no blue is left.
    small.sprite(frame, {-5, -5, 10, 10});
    Bitmap tiny = renderOnce(small);
    EXPECT_TRUE(near(at(tiny, {-3, 3}), kRed));
    EXPECT_TRUE(near(at(tiny, {3, -3}), kRed));
}

TEST(Renderer, SvgIsRasterisedAtTheSizeShown) {
    const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <rect x="0" y="0" width="10" height="20" fill="#00ff00"/></svg>)";
    Sprite sprite = Sprite::fromSvg("halfGreen", drawing);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.size(), (Vec2{20, 20}));

    Painter painter;
    painter.sprite(sprite, {-400, -400, 800, 800});
    Bitmap shot = renderOnce(painter);
    // Drawn forty times larger, the edge between green and nothing is still sharp.
    EXPECT_TRUE(near(at(shot, {-4, 0}), kGreen));
    // The probes are 4 units, or 2 pixels, either side of the edge. A 20 pixel bitmap stretched to
    // this size would have pixels 20 wide on the output, and smoothing between them would reach
    // both probes.
    EXPECT_TRUE(near(at(shot, {4, 0}), kBlackRgb));
    EXPECT_TRUE(near(at(shot, {-396, 396}), kGreen));
}

// A window drawn in software gets the same pixels as memory does: its pictures go straight into its surface.
TEST(Renderer, AWindowDrawnInSoftwareShowsWhatWasRecorded) {
    // SDL chooses its drivers when video starts and when a renderer is made, so both variables
    // must be set before. The dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("frames", 0, 0, kOutput.width, kOutput.height, 0);
    ASSERT_TRUE(window) << SDL_GetError();
    {
        // The inner block ends the renderer before its window is destroyed.
        auto renderer = Renderer::forWindow(window);
        ASSERT_TRUE(renderer);
        Painter painter;
        painter.fill({-540, -960, 1080, 1920}, kWhiteColor);
        painter.state.opacity = 0.5f;
        painter.sprite(redBlue(), {-200, -100, 400, 200});
        // The second round renders the same commands again, and the capture after it must still
        // show the complete picture.
        for (int frame = 0; frame < 2; ++frame) {
            renderer->render(painter, kCanvas);
            renderer->present();
        }
        Bitmap shown = renderer->capture();
        EXPECT_TRUE(near(at(shown, {-100, 0}), {255, 128, 128}));
        EXPECT_TRUE(near(at(shown, {100, 0}), {128, 128, 255}));
        EXPECT_TRUE(near(at(shown, {0, 300}), kWhiteRgb));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Renderer, LetterboxesTheCanvasAndMapsPointersBack) {
    // Wider than the canvas: bars left and right.
    PixelSize output{720, 960};
    // The height decides: 960 / 1920 is one half, which makes the canvas 540 pixels wide and
    // leaves bars of 90 on either side.
    Viewport viewport = fitCanvas(output, kCanvas);
    EXPECT_FLOAT_EQ(viewport.scale, 0.5f);
    EXPECT_EQ(pixelToCanvas(viewport, {360, 480}), (Vec2{0, 0}));
    // The top left corner of the canvas: pixels count downwards, canvas units upwards.
    EXPECT_EQ(pixelToCanvas(viewport, {90, 0}), (Vec2{-540, 960}));
    EXPECT_EQ(pixelToCanvas(viewport, canvasToPixel(viewport, {123, -456})), (Vec2{123, -456}));

    Painter painter;
    // Far larger than the canvas, to show that nothing spills into the bars.
    painter.fill({-5000, -5000, 10000, 10000}, kWhiteColor);
    auto renderer = Renderer::offscreen(output);
    EXPECT_EQ(renderer->outputSize(), output);
    renderer->render(painter, kCanvas);
    Bitmap shot = renderer->capture();
    // The canvas covers columns 90 to 629, and the four probes sit close to either side of its two
    // edges.
    EXPECT_EQ(rgbOf(shot.row(480)[85]), kBlackRgb);
    EXPECT_EQ(rgbOf(shot.row(480)[95]), kWhiteRgb);
    EXPECT_EQ(rgbOf(shot.row(480)[625]), kWhiteRgb);
    EXPECT_EQ(rgbOf(shot.row(480)[635]), kBlackRgb);

    // The next frame starts from black again.
    renderer->render(Painter(), kCanvas);
    EXPECT_EQ(rgbOf(renderer->capture().row(480)[360]), kBlackRgb);
}

TEST(Renderer, WritesWhatItDrewAsPng) {
    Painter painter;
    painter.fill({-540, -960, 1080, 1920}, Color::rgb(0x203040));
    painter.sprite(redBlue(), {-300, 200, 600, 300});
    painter.state.transform = Affine::translate({0, -300}) * Affine::rotate(20);
    painter.sprite(white(), {-150, -150, 300, 300}, {.tint = Color::rgb(0xffc040)});
    auto renderer = Renderer::offscreen(kOutput);
    renderer->render(painter, kCanvas);
    Bitmap shot = renderer->capture();

    auto path = std::filesystem::temp_directory_path() / "renderer-writes-png.png";
    ASSERT_TRUE(writePng(shot, path.string()));
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::filesystem::remove(path);

    // Read back through the decoder and drawn one unit to the pixel, it gives the same pixels.
    Sprite back = Sprite::decode("shot", bytes.str());
    ASSERT_TRUE(back);
    // A decoded picture counts one unit to each of its pixels, whatever scale it was drawn at.
    EXPECT_EQ(back.size(), (Vec2{540, 960}));
    Painter again;
    // Shown at twice its pixel size, so that it fills the canvas again and at() finds the same
    // places in both shots.
    again.sprite(back, {-540, -960, 1080, 1920});
    Bitmap redrawn = renderOnce(again, {1080, 1920});
    for (Vec2 p : {Vec2{0, 0}, Vec2{0, 350}, Vec2{-200, 350}, Vec2{0, -300}, Vec2{400, -800}})
        EXPECT_TRUE(near(at(redrawn, p), at(shot, p), 2)) << p.x << ", " << p.y;

    // Takes the place of the log's sink, so the expected complaint is recorded instead of printed.
    testing::LogRecorder log;
    EXPECT_FALSE(writePng(shot, "/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.mentions("/nonexistent-folder/shot.png"));
}

// Records the thread it is rasterised on, and whether another picture was being rasterised at the same time.
class MeetingPicture final : public Picture {
public:
    // Shared by the pictures of one test through a reference, so it must outlive them.
    struct Meeting {
        std::mutex mutex;
        std::condition_variable arrived;
        int present = 0;
    };

    MeetingPicture(Meeting& meeting, bool parallel) : Picture({.parallel = parallel}), _meeting(meeting) {}

    SharedBitmap rasterise(const RasterRequest& request) const override {
        thread = std::this_thread::get_id();
        // A picture that is not parallel does not take part; waiting here would hold up the thread
        // that renders.
        if (traits().parallel) {
            std::unique_lock lock(_meeting.mutex);
            ++_meeting.present;
            // The first to arrive sleeps in wait_for, which gives up the mutex so that the second
            // can enter; this call wakes it.
            _meeting.arrived.notify_all();
            // Bounded, so that a renderer that runs them one after the other fails instead of hanging.
            met = _meeting.arrived.wait_for(lock, std::chrono::seconds(20), [&] { return _meeting.present >= 2; });
        }
        return std::make_shared<Bitmap>(request.pixels, 0xff00ff00);
    }

    // rasterise() is const, so what it records has to be mutable.
    mutable std::thread::id thread;
    mutable bool met = false;

private:
    Meeting& _meeting;
};

TEST(Renderer, RasterisesParallelPicturesTogetherAndTheRestOnItsOwnThread) {
    MeetingPicture::Meeting meeting;
    auto first = std::make_shared<MeetingPicture>(meeting, true);
    auto second = std::make_shared<MeetingPicture>(meeting, true);
    auto own = std::make_shared<MeetingPicture>(meeting, false);
    Painter painter;
    painter.picture(first, {-300, -100, 200, 200});
    painter.picture(second, {-100, -100, 200, 200});
    painter.picture(own, {100, -100, 200, 200});
    // The captured frame holds the three pictures finished, so their records can be read
    // afterwards.
    Bitmap shot = renderOnce(painter);
    EXPECT_TRUE(first->met);
    EXPECT_TRUE(second->met);
    EXPECT_EQ(own->thread, std::this_thread::get_id());
    for (Vec2 p : {Vec2{-200, 0}, Vec2{0, 0}, Vec2{200, 0}}) EXPECT_TRUE(near(at(shot, p), kGreen));
}

// A picture of one colour that each call to rasterise makes only once it is let through.
class GatedPicture final : public Picture {
public:
    explicit GatedPicture(std::uint32_t colour) : Picture({.parallel = true}), _colour(colour) {}

    // Counts the call as entered, waits until more calls have been let through than made, and then
    // returns the bitmap. Each letThrough() is good for one call, even if it comes before the
    // call: with 1 allowed and 0 made it passes at once, with 1 and 1 it waits. When the time runs
    // out, the bitmap is made all the same.
    SharedBitmap rasterise(const RasterRequest& request) const override {
        std::unique_lock lock(_mutex);
        ++_entered;
        // Bounded, so that a renderer that waits for it fails instead of hanging.
        _opened.wait_for(lock, std::chrono::seconds(20), [&] { return _allowed > _made; });
        ++_made;
        return std::make_shared<Bitmap>(request.pixels, _colour);
    }

    void letThrough() {
        std::lock_guard lock(_mutex);
        ++_allowed;
        _opened.notify_all();
    }
    int made() const {
        // The counts are written by the thread that rasterises while the test reads them, hence
        // the lock.
        std::lock_guard lock(_mutex);
        return _made;
    }
    int entered() const {
        std::lock_guard lock(_mutex);
        return _entered;
    }

private:
    std::uint32_t _colour;
    mutable std::mutex _mutex;
    mutable std::condition_variable _opened;
    mutable int _made = 0;
    mutable int _entered = 0;
    int _allowed = 0;
};

// Waits for the pictures under way to be reported made, without a clock: bounded, so that a report that never comes
// fails the test.
bool awaitArrival(const Renderer& renderer) {
    // The renderer must not already want a render when this is called, or it returns at once
    // without any arrival.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!renderer.wantsRender())
        if (std::chrono::steady_clock::now() > until)
            return false;
        else
            std::this_thread::yield();
    return true;
}

TEST(Renderer, AFrameWhosePictureIsStillMadeAndHasNothingToStandInIsHeldBackUntilItIsMade) {
    MeetingPicture::Meeting meeting;
    auto late = std::make_shared<GatedPicture>(0xffff0000u);
    auto own = std::make_shared<MeetingPicture>(meeting, false);
    auto renderer = Renderer::offscreen(kOutput);
    Painter before;
    before.picture(own, {100, -100, 200, 200});
    // Shows `own` first, so that the held frame later has something to keep on the output.
    renderer->render(before, kCanvas);

    // From here a render does not wait for pictures under way.
    renderer->setPictureWait(0);
    Painter painter;
    painter.picture(late, {-300, -100, 200, 200});
    painter.picture(own, {100, -100, 200, 200});
    renderer->render(painter, kCanvas);
    EXPECT_TRUE(renderer->wantsRender());
    EXPECT_TRUE(renderer->redrawn().empty());
    Bitmap held = renderer->capture();
    // The output is still that of `before`: nothing on the left, green on the right.
    EXPECT_TRUE(near(at(held, {-200, 0}), kBlackRgb));
    EXPECT_TRUE(near(at(held, {200, 0}), kGreen));

    late->letThrough();
    renderer->setPictureWait(20);  // bounded: a picture that never arrives fails instead of hanging
    renderer->render(painter, kCanvas);
    Bitmap shown = renderer->capture();
    EXPECT_TRUE(near(at(shown, {-200, 0}), kRed));
    EXPECT_TRUE(near(at(shown, {200, 0}), kGreen));
    EXPECT_FALSE(renderer->wantsRender());
    // Only the place of the picture that came is drawn again, and the picture was made once.
    auto redrawn = renderer->redrawn();
    ASSERT_FALSE(redrawn.empty());
    // The late picture covers columns 120 to 219 and `own` begins at 320, so a rectangle that ends
    // before the middle, 270, cannot touch `own`.
    for (const PixelRect& r : redrawn) EXPECT_LT(r.x + r.width, 540 / 2);
    // The call begun by the held frame was taken up again, not started a second time.
    EXPECT_EQ(late->made(), 1);
}

// A frame recorded without texts still being laid out is not shown, whatever the pictures' wait: the last one stays
// until a frame has them.
TEST(Renderer, AFrameLackingWorkPutOffIsHeldBack) {
    auto renderer = Renderer::offscreen(kOutput);
    Painter before;
    before.fill({-540, -960, 1080, 1920}, kBlueColor);
    renderer->render(before, kCanvas);

    Workers workers(1);
    std::promise<void> release;
    // The chore blocks on the future until the test sets the promise, so it cannot end before it
    // should.
    auto slow = Chore::start(workers, [released = release.get_future().share()] { released.wait(); });
    Painter painter;
    painter.setLaterWait(0);
    auto frame = [&] {
        painter.clear();
        painter.putOffWork();
        painter.fill({-540, -960, 1080, 1920}, kRedColor);
        painter.later(slow, [](Painter& p) { p.fill({-100, -100, 200, 200}, kWhiteColor); });
        painter.finishLater();
    };
    frame();
    ASSERT_TRUE(painter.lacking());
    renderer->render(painter, kCanvas);
    EXPECT_TRUE(renderer->wantsRender());
    EXPECT_TRUE(renderer->redrawn().empty());
    // The new frame would be red here; blue shows that even its finished commands were not drawn.
    EXPECT_TRUE(near(at(renderer->capture(), {300, 300}), kBlue));

    release.set_value();
    // Waits for the chore to end, so that the next frame is certain to find it ready.
    slow->finish();
    frame();
    EXPECT_FALSE(painter.lacking());
    renderer->render(painter, kCanvas);
    EXPECT_FALSE(renderer->wantsRender());
    EXPECT_TRUE(near(at(renderer->capture(), {300, 300}), kRed));
    EXPECT_TRUE(near(at(renderer->capture(), {0, 0}), kWhiteRgb));
}

TEST(Renderer, WhileAPictureIsMadeWhatWasInItsPlaceOrItselfAtAnotherSizeIsShown) {
    auto renderer = Renderer::offscreen(kOutput);
    // The first and last commands are the same in each screen and just the middle varies, so the
    // renderer can tell which old picture stood in the new one's place.
    auto screen = [](std::function<void(Painter&)> middle) {
        Painter painter;
        painter.fill({-540, -960, 1080, 1920}, kBlueColor);
        middle(painter);
        painter.fill({300, 700, 100, 100}, kWhiteColor);
        return painter;
    };
    renderer->render(screen([](Painter& p) { p.sprite(redBlue(), {-200, -100, 400, 200}); }), kCanvas);

    renderer->setPictureWait(0);
    // A new face in a screen that stays: the old one is shown until the new one is made.
    auto face = std::make_shared<GatedPicture>(0xff00ff00u);
    Painter after = screen([&](Painter& p) { p.picture(face, {-200, -100, 400, 200}); });
    renderer->render(after, kCanvas);
    // The frame was shown with the old picture standing in, so it is not held back, and nothing
    // new has arrived yet.
    EXPECT_FALSE(renderer->wantsRender());
    EXPECT_TRUE(near(at(renderer->capture(), {-100, 0}), kRed));
    EXPECT_TRUE(near(at(renderer->capture(), {100, 0}), kBlue));

    face->letThrough();
    ASSERT_TRUE(awaitArrival(*renderer));
    renderer->render(after, kCanvas);
    EXPECT_TRUE(near(at(renderer->capture(), {-100, 0}), kGreen));
    EXPECT_TRUE(near(at(renderer->capture(), {100, 0}), kGreen));

    // Grown to twice its size, it is shown stretched from the pixels it has until those of its new size are made.
    Painter grown = screen([&](Painter& p) { p.picture(face, {-400, -200, 800, 400}); });
    renderer->render(grown, kCanvas);
    // This point lies outside the 400 by 200 units of the earlier size, so green here comes from
    // the stretched pixels.
    EXPECT_TRUE(near(at(renderer->capture(), {-350, 150}), kGreen));
    EXPECT_EQ(face->made(), 1);
    // Growing on meanwhile, it is not made at each size it passes through, only at the one it has once made.
    Painter larger = screen([&](Painter& p) { p.picture(face, {-500, -250, 1000, 500}); });
    // The call for the grown size is still waiting at its gate, so no further one is started for
    // this size.
    renderer->render(larger, kCanvas);
    face->letThrough();
    ASSERT_TRUE(awaitArrival(*renderer));
    // One call for the first size and one for the grown one. The next render finds that neither
    // fits the larger size and starts the third.
    EXPECT_EQ(face->entered(), 2);
    renderer->render(larger, kCanvas);
    face->letThrough();
    ASSERT_TRUE(awaitArrival(*renderer));
    renderer->render(larger, kCanvas);
    EXPECT_EQ(face->entered(), 3);
    EXPECT_EQ(face->made(), 3);
    // Within the largest size only, and by now drawn from pixels made for it.
    EXPECT_TRUE(near(at(renderer->capture(), {-450, 200}), kGreen));

    // A new screen does not show the last one's pictures in its own places: it waits, the last one still shown.
    auto fresh = std::make_shared<GatedPicture>(0xffffffffu);
    Painter next;
    // This screen shares neither its first nor its last command with the one before, so no old
    // picture corresponds to the new one.
    next.picture(fresh, {-400, -200, 800, 400});
    next.fill({-100, 500, 200, 200}, kRedColor);
    renderer->render(next, kCanvas);
    EXPECT_TRUE(renderer->wantsRender());
    EXPECT_TRUE(near(at(renderer->capture(), {-350, 150}), kGreen));
    // The new screen has a red fill here, so blue means that none of it was drawn.
    EXPECT_TRUE(near(at(renderer->capture(), {0, 600}), kBlue));
    // Ends the call still waiting in rasterise(), which would otherwise hold its worker for up to
    // 20 seconds.
    fresh->letThrough();
}

TEST(Renderer, LivePicturesShowTheirLatestFrame) {
    auto video = std::make_shared<LivePicture>();
    Painter painter;
    painter.picture(video, {-200, -200, 400, 400});
    auto renderer = Renderer::offscreen(kOutput);
    renderer->render(painter, kCanvas);  // no frame yet: nothing drawn
    EXPECT_TRUE(near(at(renderer->capture(), {0, 0}), kBlackRgb));

    // The commands stay the same throughout, so a change has to be noticed from the picture
    // itself. The last frame also has another size, 32 by 8 instead of 16 by 16, which a buffer
    // kept from the earlier ones would not fit.
    for (auto [size, colour, expected] :
         {std::tuple{PixelSize{16, 16}, 0xffff0000u, kRed}, std::tuple{PixelSize{16, 16}, 0xff0000ffu, kBlue},
          std::tuple{PixelSize{32, 8}, 0xff00ff00u, kGreen}}) {
        video->show(std::make_shared<Bitmap>(size, colour));
        renderer->render(painter, kCanvas);
        EXPECT_TRUE(near(at(renderer->capture(), {0, 0}), expected));
    }
}

}  // namespace
}  // namespace engine
