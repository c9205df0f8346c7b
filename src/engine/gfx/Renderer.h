#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Blit.h"
#include "engine/gfx/Painter.h"

namespace engine {

// How the canvas lies in the output: it is fitted whole and centred, and the bars left over stay black.
struct Viewport {
    float scale = 1;  // pixels per canvas unit
    Vec2 offset;      // where the canvas's origin (its centre) lies, in pixels from the output's top left corner
    PixelSize output;
};

Viewport fitCanvas(PixelSize output, Vec2 canvasSize);
// Window pixels (y down, from the top left corner) to canvas units (y up, from the centre).
Vec2 pixelToCanvas(const Viewport& viewport, Vec2 pixel);
// Canvas units to window pixels.
Vec2 canvasToPixel(const Viewport& viewport, Vec2 point);

// How long a frame played in real time waits for pictures it lacks: what decoding a portrait's files takes beyond
// it would be seen as a stall, while the small pictures of a screen are made well within it.
constexpr double kRealTimePictureWait = 0.012;

// Turns a recorded frame into pixels.
class Renderer {
public:
    // For an SDL_Window: drawn by the graphics card where there is a real one, else in software, since a card
    // emulated on the processor costs more than drawing in software does.
    static std::unique_ptr<Renderer> forWindow(void* sdlWindow);
    // Draws into memory; needs no window. For screenshots and tests.
    static std::unique_ptr<Renderer> offscreen(PixelSize size);
    virtual ~Renderer();

    // Clears the output to black and draws the frame over it, its canvas fitted to the output. Where the output keeps
    // its pixels, only what differs from the frame last rendered is drawn again, to the same pixels.
    virtual void render(const Painter& frame, Vec2 canvasSize) = 0;
    virtual void present() = 0;
    // The next frame is drawn whole, as after the output was uncovered: nothing of what it showed is drawn over.
    virtual void invalidate() {}
    // How long a frame waits for the pictures it lacks, in seconds; none, the default, waits for all of them, as
    // screenshots and runs in virtual time need. Those not made in time are made on the workers meanwhile. Until
    // they are, a frame shows in their place a bitmap kept of the same picture at another size, or, where the rest
    // of the screen stays, what the frame before showed in the same place (an old face for a new one); a frame with
    // none of these is held back, what the output shows staying there, for a fifth of a second at most, and then
    // drawn without them.
    virtual void setPictureWait(std::optional<double> seconds) { (void)seconds; }
    // True when the frame is worth rendering again although nothing in it changed: pictures that it went without
    // have been made since, or it was held back for them.
    virtual bool wantsRender() const { return false; }
    // The pixels of the frame last rendered.
    virtual Bitmap capture() = 0;
    virtual PixelSize outputSize() const = 0;

    // What the renderer keeps of the pictures it drew: for tests and measurements.
    struct Kept {
        std::size_t textureBytes = 0, textures = 0;
        std::size_t bitmapBytes = 0, bitmaps = 0;
    };
    virtual Kept kept() const { return {}; }
    // The pixels that the last frame drew again: the whole output when it was drawn whole, nothing when nothing in
    // it changed. For tests and measurements.
    virtual std::vector<PixelRect> redrawn() const = 0;
};

// False, with the reason logged, when the file cannot be written.
bool writePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
