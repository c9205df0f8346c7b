#include <SDL.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/Workers.h"
#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Blit.h"
#include "engine/gfx/Compose.h"
#include "engine/gfx/Damage.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Rasteriser.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// The busiest frame of the app draws about 36 MB of textures, which it keeps whatever the budget; the budget is what
// stays for the screens around it. The bitmaps are mostly decoded files, which textures are scaled from: the largest,
// a portrait's body, takes 14 MB, and stays with the faces laid over it. Drawn in software, a texture shares the
// pixels of its bitmap, so the two budgets overlap.
constexpr std::size_t kTextureBudget = 16u << 20;
constexpr std::size_t kBitmapBudget = 16u << 20;
// Once this much was destroyed, the allocator is asked to give the pages it freed back.
constexpr std::size_t kReleaseAfter = 8u << 20;
constexpr int kLargestSide = 8192;

struct Texture {
    SDL_Texture* texture = nullptr;  // not made where the renderer draws pictures itself
    SharedBitmap pixels;             // kept where the renderer draws pictures itself
    PixelSize size;
    bool opaque = false;
    std::uint64_t version = 0;
    std::uint64_t frame = 0;  // the last frame that drew it
    std::list<BitmapKey>::iterator age;

    std::size_t bytes() const { return static_cast<std::size_t>(size.width) * size.height * 4; }
    // False when there is nothing to draw, or the picture failed.
    bool drawable() const { return texture || pixels; }
};

// The renderer's textures, the least recently used destroyed first once they take more than the budget; what the
// current frame draws is kept whatever it takes.
class TextureCache {
public:
    explicit TextureCache(std::size_t budget) : _budget(budget) {}
    ~TextureCache() { clear(); }

    Texture* find(const BitmapKey& key, std::uint64_t frame) {
        auto it = _entries.find(key);
        if (it == _entries.end()) return nullptr;
        _ages.splice(_ages.begin(), _ages, it->second.age);
        it->second.frame = frame;
        return &it->second;
    }

    Texture& insert(const BitmapKey& key, Texture texture) {
        if (auto it = _entries.find(key); it != _entries.end()) erase(it);
        _ages.push_front(key);
        texture.age = _ages.begin();
        _bytes += texture.bytes();
        if (key.name.empty()) _latest[key.picture] = key;
        return _entries.emplace(key, texture).first->second;
    }

    // The texture last made of a picture in the version given, at whatever size; null when none is kept.
    Texture* latestOf(std::uint64_t picture, std::uint64_t version, std::uint64_t frame) {
        auto it = _latest.find(picture);
        return it != _latest.end() && it->second.version == version ? find(it->second, frame) : nullptr;
    }

    // Changes the size that an entry counts for after its texture was replaced.
    void resized(Texture& texture, PixelSize size) {
        _bytes -= texture.bytes();
        texture.size = size;
        _bytes += texture.bytes();
    }

    void trim(std::uint64_t frame) {
        // Failed pictures take no bytes, so their number is bounded apart.
        constexpr std::size_t kMaxEntries = 4096;
        while ((_bytes > _budget || _entries.size() > kMaxEntries) && !_ages.empty()) {
            auto it = _entries.find(_ages.back());
            if (it->second.frame == frame) break;
            erase(it);
        }
    }

    void clear() {
        for (auto& [key, texture] : _entries)
            if (texture.texture) SDL_DestroyTexture(texture.texture);
        _entries.clear();
        _ages.clear();
        _latest.clear();
        _bytes = 0;
    }

    std::size_t bytes() const { return _bytes; }
    std::size_t count() const { return _entries.size(); }
    // The bytes destroyed since the last call.
    std::size_t takeDestroyed() { return std::exchange(_destroyed, 0); }

private:
    void erase(std::unordered_map<BitmapKey, Texture, BitmapKeyHash>::iterator it) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        _bytes -= it->second.bytes();
        _destroyed += it->second.bytes();
        _ages.erase(it->second.age);
        if (auto latest = _latest.find(it->first.picture); latest != _latest.end() && latest->second == it->first)
            _latest.erase(latest);
        _entries.erase(it);
    }

    std::size_t _budget;
    std::size_t _bytes = 0;
    std::size_t _destroyed = 0;
    std::list<BitmapKey> _ages;
    std::unordered_map<BitmapKey, Texture, BitmapKeyHash> _entries;
    std::unordered_map<std::uint64_t, BitmapKey> _latest;  // by picture
};

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(clamp01(value) * 255));
}

// Straight alpha from premultiplied, for renderers that blend no other way.
void unpremultiply(const Bitmap& bitmap, std::vector<std::uint32_t>& out) {
    out.resize(bitmap.pixels.size());
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        std::uint32_t p = bitmap.pixels[i], a = p >> 24;
        if (a == 0xff || a == 0) {
            out[i] = a ? p : 0;
            continue;
        }
        auto up = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a); };
        out[i] = a << 24 | up(16) << 16 | up(8) << 8 | up(0);
    }
}

// The graphics drivers that only emulate a card on the processor.
bool emulatedCard(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    std::string_view name = info.name;
    if (!name.starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* card = getString ? getString(kGlRenderer) : nullptr;
    if (!card) return false;
    std::string_view cardName = reinterpret_cast<const char*>(card);
    for (std::string_view emulator : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (cardName.find(emulator) != std::string_view::npos) return true;
    return false;
}

class SdlRenderer final : public Renderer {
public:
    // Takes the renderer; `surface`, when given, is what it draws into and is freed with it.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
        : _renderer(renderer),
          _surface(surface),
          _textures(kTextureBudget),
          _bitmaps(kBitmapBudget),
          _making(_bitmaps) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(_renderer, &info);
        _software = std::string_view(info.name) == "software";
        _largestSide = kLargestSide;
        if (info.max_texture_width > 0) _largestSide = std::min(_largestSide, info.max_texture_width);
        if (info.max_texture_height > 0) _largestSide = std::min(_largestSide, info.max_texture_height);
        _over = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        _add = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        _premultiplied = !_software && supportsBlending();
        _ownBlits = _software;
    }

    ~SdlRenderer() override {
        _textures.clear();
        SDL_DestroyRenderer(_renderer);
        if (_surface) SDL_FreeSurface(_surface);
    }

    void render(const Painter& frame, Vec2 canvasSize) override {
        _last = frame.commands();
        _lastCanvas = canvasSize;
        draw(_last, canvasSize, frame.lacking());
        _drawn = true;
    }

    void invalidate() override {
        _kept.reset();
        _uncovered = true;
    }

    void setPictureWait(std::optional<double> seconds) override { _pictureWait = seconds; }
    bool wantsRender() const override { return _held || _making.anyEnded(); }

    void present() override {
        if (_surface || _held) return;
        // Drawn in part in software, the window is sent only what was drawn again.
        SDL_Window* window = _drewInPart ? SDL_RenderGetWindow(_renderer) : nullptr;
        if (!window) {
            SDL_RenderPresent(_renderer);
            return;
        }
        if (_redrawn.empty()) return;
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : _redrawn) rects.push_back({r.x, r.y, r.width, r.height});
        if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
            SDL_RenderPresent(_renderer);
    }

    Bitmap capture() override {
        PixelSize size = outputSize();
        Bitmap bitmap(size);
        if (size.width <= 0 || size.height <= 0) return bitmap;
        // A window's buffer cannot be trusted once it was presented, so the last frame is drawn again, whole.
        if (!_surface && _drawn) {
            _kept.reset();
            draw(_last, _lastCanvas);
        }
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                 bitmap.bytesPerRow()) != 0) {
            logWarning("Cannot read the rendered pixels: {}", SDL_GetError());
            return Bitmap(size, 0xff000000u);
        }
        for (auto& pixel : bitmap.pixels) pixel |= 0xff000000u;
        bitmap.opaque = true;
        return bitmap;
    }

    Kept kept() const override {
        return {.textureBytes = _textures.bytes(),
                .textures = _textures.count(),
                .bitmapBytes = _bitmaps.bytes(),
                .bitmaps = _bitmaps.count()};
    }

    std::vector<PixelRect> redrawn() const override { return _redrawn; }

    PixelSize outputSize() const override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(_renderer, &width, &height);
        return {width, height};
    }

private:
    struct Quad {
        std::array<Vec2, 4> corners;  // top left, top right, bottom right, bottom left, in pixels
        float u0, v0, u1, v1;         // of the texture, 0 to 1
    };

    // Where the command lies in pixels, and whether it turns or is cut to a part.
    struct Placed {
        Quad quad;
        bool upright = false;
        bool visible = false;
        SDL_Rect clip{};
    };

    bool supportsBlending() {
        SDL_Texture* probe = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (!probe) return false;
        bool supported = SDL_SetTextureBlendMode(probe, _over) == 0 && SDL_SetTextureBlendMode(probe, _add) == 0;
        SDL_DestroyTexture(probe);
        return supported;
    }

    // Draws the frame over the output, cleared to black; or, where the pixels of the last frame are still there and
    // only some of it changed, only that part of it again, so that the pixels come out as they would drawn whole.
    void draw(const std::vector<Painter::Command>& commands, Vec2 canvasSize, bool lackingWork = false) {
        ++_frame;
        _viewport = fitCanvas(outputSize(), canvasSize);
        _queued = false;
        _clipSet = false;
        _target = _ownBlits ? blitTarget() : nullptr;

        Vec2 corner = canvasToPixel(_viewport, {-canvasSize.x / 2, canvasSize.y / 2});
        _canvasPixels = {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)),
                         static_cast<int>(std::lround(canvasSize.x * _viewport.scale)),
                         static_cast<int>(std::lround(canvasSize.y * _viewport.scale))};

        bool lacking = false;
        std::vector<Texture*> textures = prepare(commands, lacking);
        if (holdBack(lacking, lackingWork)) return;
        std::vector<Placed> placed(commands.size());
        std::vector<DrawnCommand> drawn(commands.size());
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Texture* texture = textures[i];
            bool drawable = !commands[i].picture || (texture && texture->drawable());
            if (drawable) placed[i] = place(commands[i]);
            const void* source = !commands[i].picture || !drawable ? nullptr
                                 : texture->pixels                 ? static_cast<const void*>(texture->pixels.get())
                                                                   : static_cast<const void*>(texture->texture);
            drawn[i] = {shownOf(commands[i]), source, pixelBounds(placed[i])};
        }

        // The pixels of the last frame are there to draw over only where the blitter draws into a surface that
        // keeps them, the same one, in the same place.
        KeptPixels kept{_target, _target ? PixelSize{_target->w, _target->h} : PixelSize{}, _viewport.output,
                        canvasSize};
        std::optional<DamageRegion> damage;
        if (_target && _kept && *_kept == kept) {
            damage = damageBetween(_drawnCommands, drawn);
            long long canvas = static_cast<long long>(_canvasPixels.w) * _canvasPixels.h;
            if (damage->area() * 2 > canvas) damage.reset();
        }
        _redrawn.clear();
        _drewInPart = damage.has_value();
        if (damage) {
            drawDamaged(commands, textures, placed, drawn, *damage);
        } else {
            drawWhole(commands, textures, placed);
            PixelSize output = outputSize();
            _redrawn.push_back({0, 0, output.width, output.height});
        }
        if (_queued) SDL_RenderFlush(_renderer);
        _queued = false;
        _target = nullptr;
        _drawnCommands = std::move(drawn);
        _drawnKeys.assign(commands.size(), std::nullopt);
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (textures[i] && textures[i]->drawable()) _drawnKeys[i] = *textures[i]->age;
        if (kept.surface)
            _kept = kept;
        else
            _kept.reset();

        _textures.trim(_frame);
        // A new screen's pictures push the last one's out in sizes of every kind, which leaves the heaps full of
        // holes that no one gives back unless asked.
        _destroyedSinceRelease += _textures.takeDestroyed();
        if (_destroyedSinceRelease >= kReleaseAfter) {
            _destroyedSinceRelease = 0;
            releaseFreedMemory();
        }
    }

    void drawWhole(const std::vector<Painter::Command>& commands, const std::vector<Texture*>& textures,
                   const std::vector<Placed>& placed) {
        // What an opaque picture over the whole canvas hides is not drawn, nor, when the canvas fills the output, the
        // black under it.
        std::size_t first = commands.size();
        while (first > 0 && !coversCanvas(commands[first - 1], textures[first - 1], placed[first - 1])) --first;
        PixelSize output = outputSize();
        const SDL_Rect& c = _canvasPixels;
        bool bars = c.x > 0 || c.y > 0 || c.x + c.w < output.width || c.y + c.h < output.height;
        SDL_RenderSetClipRect(_renderer, nullptr);
        if (first == 0 || bars || !_target) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
            SDL_RenderClear(_renderer);
            _queued = true;
        }
        for (std::size_t i = first > 0 ? first - 1 : 0; i < commands.size(); ++i)
            drawCommand(commands[i], textures[i], placed[i]);
    }

    // Clears each rectangle of the damage and draws in it, cut to it, every command that may reach into it.
    void drawDamaged(const std::vector<Painter::Command>& commands, const std::vector<Texture*>& textures,
                     const std::vector<Placed>& placed, const std::vector<DrawnCommand>& drawn,
                     const DamageRegion& damage) {
        const SDL_Rect& c = _canvasPixels;
        for (PixelRect rect : damage.rects()) {
            rect = rect.intersect({c.x, c.y, c.w, c.h});
            if (rect.empty()) continue;
            auto target = surfacePixels();
            if (!target) return;
            _redrawn.push_back(rect);
            fill(*target, 0xff000000u, false, static_cast<float>(rect.x), static_cast<float>(rect.y),
                 static_cast<float>(rect.width), static_cast<float>(rect.height), rect);
            releaseSurface();
            for (std::size_t i = 0; i < commands.size(); ++i) {
                if (!drawn[i].bounds.overlaps(rect)) continue;
                Placed cut = placed[i];
                const SDL_Rect& k = cut.clip;
                PixelRect clip = PixelRect{k.x, k.y, k.w, k.h}.intersect(rect);
                if (clip.empty()) continue;
                cut.clip = {clip.x, clip.y, clip.width, clip.height};
                drawCommand(commands[i], textures[i], cut);
            }
        }
    }

    // The whole pixels that a placed command may change: its bounds with a pixel or two more for the rounding of
    // its edges, within its clip.
    static PixelRect pixelBounds(const Placed& placed) {
        if (!placed.visible) return {};
        const SDL_Rect& k = placed.clip;
        SDL_FRect b = bounds(placed.quad);
        if (std::isnan(b.x) || std::isnan(b.y) || std::isnan(b.w) || std::isnan(b.h)) return {k.x, k.y, k.w, k.h};
        constexpr float kMargin = 2;
        auto limit = [](float v, int lo, int hi) {
            if (!std::isfinite(v)) return v > 0 ? hi : lo;
            return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
        };
        int x0 = limit(std::floor(b.x - kMargin), k.x, k.x + k.w);
        int y0 = limit(std::floor(b.y - kMargin), k.y, k.y + k.h);
        int x1 = limit(std::ceil(b.x + b.w + kMargin), k.x, k.x + k.w);
        int y1 = limit(std::ceil(b.y + b.h + kMargin), k.y, k.y + k.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The surface that the software renderer draws into, when its pixels are words that the blitter can write.
    SDL_Surface* blitTarget() {
        SDL_Surface* surface = _surface;
        if (!surface)
            if (SDL_Window* window = SDL_RenderGetWindow(_renderer)) surface = SDL_GetWindowSurface(window);
        if (!surface || !surface->pixels || surface->pitch % 4 != 0) return nullptr;
        Uint32 format = surface->format->format;
        return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
    }

    Placed place(const Painter::Command& command) const {
        Placed placed;
        if (!clipFor(command.clip, placed.clip)) return placed;
        Rect rect = command.rect;
        Rect shown = command.options.part ? rect.intersect(*command.options.part) : rect;
        if (shown.empty()) return placed;
        const Affine& m = command.transform;
        Quad& quad = placed.quad;
        Vec2 local[4] = {
            {shown.x, shown.top()}, {shown.right(), shown.top()}, {shown.right(), shown.y}, {shown.x, shown.y}};
        for (int k = 0; k < 4; ++k) quad.corners[k] = canvasToPixel(_viewport, m.apply(local[k]));
        quad.u0 = (shown.x - rect.x) / rect.width;
        quad.u1 = (shown.right() - rect.x) / rect.width;
        quad.v0 = (rect.top() - shown.top()) / rect.height;
        quad.v1 = (rect.top() - shown.y) / rect.height;
        float largest = std::max(std::abs(m.a), std::abs(m.d));
        placed.upright = std::abs(m.b) <= largest * 1e-5f && std::abs(m.c) <= largest * 1e-5f;
        placed.visible = true;
        return placed;
    }

    // True when the command paints every pixel of the canvas without letting anything through.
    bool coversCanvas(const Painter::Command& command, const Texture* texture, const Placed& placed) const {
        const PaintOptions& options = command.options;
        if (options.additive || channel(options.tint.a) != 255) return false;
        if (command.picture && !(texture && texture->drawable() && texture->opaque)) return false;
        if (!placed.visible || !placed.upright) return false;
        const SDL_Rect& canvas = _canvasPixels;
        const SDL_Rect& clip = placed.clip;
        if (clip.x > canvas.x || clip.y > canvas.y || clip.x + clip.w < canvas.x + canvas.w ||
            clip.y + clip.h < canvas.y + canvas.h)
            return false;
        SDL_FRect b = bounds(placed.quad);
        return b.x <= canvas.x && b.y <= canvas.y && b.x + b.w >= canvas.x + canvas.w &&
               b.y + b.h >= canvas.y + canvas.h;
    }

    // Finds or makes the texture of every picture in the frame, rasterising what is missing in one batch.
    std::vector<Texture*> prepare(const std::vector<Painter::Command>& commands, bool& lacking) {
        // What the workers made since the last frame is taken first.
        for (RasterJob& job : _making.takeEnded()) arrive(job);
        std::vector<Texture*> textures(commands.size(), nullptr);
        std::vector<RasterJob> jobs;
        std::vector<std::size_t> jobOf(commands.size(), SIZE_MAX);
        std::unordered_map<BitmapKey, std::size_t, BitmapKeyHash> jobByKey;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Painter::Command& command = commands[i];
            if (!command.picture) continue;
            const Affine& m = command.transform;
            float density = _viewport.scale * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
            if (!(density > 0)) continue;
            RasterJob job = rasterJob(command.picture, command.rect.size(), density, _largestSide);
            const Picture& picture = *command.picture;
            if (picture.traits().transient) {
                // A picture that changes all the time keeps one texture, updated in place.
                job.key = {.picture = picture.id(), .name = "live"};
                Texture* live = _textures.find(job.key, _frame);
                if (live && live->version == picture.version()) {
                    textures[i] = live;
                    continue;
                }
            } else if (Texture* texture = _textures.find(job.key, _frame)) {
                textures[i] = texture;
                continue;
            }
            auto [it, added] = jobByKey.emplace(job.key, jobs.size());
            if (added) jobs.push_back(std::move(job));
            jobOf[i] = it->second;
        }
        if (jobs.empty()) return textures;

        std::vector<Texture*> made(jobs.size(), nullptr);
        if (!_pictureWait) {
            rasterise(jobs, _bitmaps);
            for (std::size_t j = 0; j < jobs.size(); ++j) made[j] = upload(jobs[j]);
        } else {
            // Pictures that allow it go to the workers, the frame waits for them only so long, and what is not made
            // by then is drawn in a later frame.
            auto deadline = Chore::after(*_pictureWait);
            std::vector<RasterJob> here, elsewhere;
            std::vector<std::size_t> hereAt;
            std::vector<BitmapKey> awaited;
            for (std::size_t j = 0; j < jobs.size(); ++j) {
                if (RasterQueue::suits(jobs[j])) {
                    elsewhere.push_back(jobs[j]);
                    awaited.push_back(jobs[j].key);
                } else {
                    here.push_back(jobs[j]);
                    hereAt.push_back(j);
                }
            }
            _making.start(std::move(elsewhere));
            rasterise(here, _bitmaps);
            for (std::size_t k = 0; k < here.size(); ++k) made[hereAt[k]] = upload(here[k]);
            _making.waitUntil(deadline, awaited);
            std::unordered_map<BitmapKey, Texture*, BitmapKeyHash> arrived;
            for (RasterJob& job : _making.takeEnded()) arrived[job.key] = arrive(job);
            for (std::size_t j = 0; j < jobs.size(); ++j)
                if (!made[j])
                    if (auto it = arrived.find(jobs[j].key); it != arrived.end()) made[j] = it->second;
        }
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (jobOf[i] == SIZE_MAX) continue;
            textures[i] = made[jobOf[i]];
            if (!textures[i]) textures[i] = standIn(commands, i);
            lacking = lacking || !textures[i];
        }
        return textures;
    }

    // Whether the frame, which lacks pictures or work put off, is not drawn now, what the output shows staying there:
    // for a while, unless nothing is there to show. The painter bounds how long frames lack its work.
    bool holdBack(bool lacking, bool lackingWork) {
        bool hold = false;
        if (!_uncovered && lackingWork) {
            hold = true;
        } else if (!_uncovered && lacking && _pictureWait) {
            auto now = std::chrono::steady_clock::now();
            if (!_holdingSince) _holdingSince = now;
            hold = now - *_holdingSince < std::chrono::duration<double>(kLongestHold);
        }
        if (hold) {
            _held = true;
            _target = nullptr;
            _redrawn.clear();
            return true;
        }
        _holdingSince.reset();
        _held = false;
        _uncovered = false;
        return false;
    }

    // The texture of a job that the workers ended, unless the picture was made meanwhile another way.
    Texture* arrive(const RasterJob& job) {
        if (Texture* kept = _textures.find(job.key, _frame)) return kept;
        return upload(job);
    }

    // Whether most of the frame draws what the last one drew, in the same places, whatever their tints: the frame of
    // a screen that stays, not of the next screen.
    bool mostlyAsBefore(const std::vector<Painter::Command>& commands) const {
        auto alike = [&](std::size_t now, std::size_t before) {
            const Painter::Command& c = commands[now];
            const ShownCommand& o = _drawnCommands[before].shown;
            return (c.picture ? c.picture->id() : 0) == o.picture && c.rect == o.rect && c.transform == o.transform;
        };
        std::size_t n = commands.size(), m = _drawnCommands.size(), start = 0, end = 0;
        while (start < n && start < m && alike(start, start)) ++start;
        while (end < n - start && end < m - start && alike(n - 1 - end, m - 1 - end)) ++end;
        return 2 * (start + end) >= std::max(n, m);
    }

    // What is drawn in place of a picture that is still being made: the same picture at another size, else what
    // the last frame drew in the same place, for a picture that replaces another (a new face, say); else nothing.
    Texture* standIn(const std::vector<Painter::Command>& commands, std::size_t index) {
        const Painter::Command& command = commands[index];
        const Picture& picture = *command.picture;
        if (Texture* same = _textures.latestOf(picture.id(), picture.version(), _frame); same && same->drawable())
            return same;
        if (!mostlyAsBefore(commands)) return nullptr;
        ShownCommand shown = shownOf(command);
        auto samePlace = [&](std::size_t j) {
            if (j >= _drawnCommands.size() || j >= _drawnKeys.size() || !_drawnKeys[j]) return false;
            const ShownCommand& o = _drawnCommands[j].shown;
            return o.rect == shown.rect && o.transform == shown.transform && o.hasPart == shown.hasPart &&
                   (!o.hasPart || o.part == shown.part) && o.clip == shown.clip;
        };
        // The command in the same position, counted from the start or from the end, else any in the same place.
        std::optional<std::size_t> at;
        std::size_t fromEnd = index + _drawnCommands.size() - commands.size();
        if (samePlace(index))
            at = index;
        else if (_drawnCommands.size() >= commands.size() - index && samePlace(fromEnd))
            at = fromEnd;
        else
            for (std::size_t j = 0; j < _drawnCommands.size() && !at; ++j)
                if (samePlace(j)) at = j;
        if (!at) return nullptr;
        Texture* before = _textures.find(*_drawnKeys[*at], _frame);
        return before && before->drawable() ? before : nullptr;
    }

    Texture* upload(const RasterJob& job) {
        Texture* existing = job.picture->traits().transient ? _textures.find(job.key, _frame) : nullptr;
        Texture entry{.version = job.picture->version(), .frame = _frame};
        SharedBitmap bitmap = job.bitmap;
        if (bitmap && (bitmap->size.width <= 0 || bitmap->size.height <= 0 || bitmap->pixels.empty())) bitmap = nullptr;
        if (bitmap && std::max(bitmap->size.width, bitmap->size.height) > _largestSide) {
            float shrink = static_cast<float>(_largestSide) / std::max(bitmap->size.width, bitmap->size.height);
            bitmap = scaleBitmap(bitmap, {std::max(1, static_cast<int>(bitmap->size.width * shrink)),
                                          std::max(1, static_cast<int>(bitmap->size.height * shrink))});
        }
        if (!bitmap) {
            if (existing) {
                existing->version = entry.version;
                return existing;
            }
            return &_textures.insert(job.key, entry);
        }

        if (_ownBlits) {
            // Pictures are drawn from the bitmap itself; a texture is made only where the surface cannot be reached.
            Texture& kept = existing ? *existing : _textures.insert(job.key, entry);
            if (kept.texture) SDL_DestroyTexture(kept.texture);
            kept.texture = nullptr;
            kept.pixels = bitmap;
            kept.version = entry.version;
            kept.opaque = bitmap->opaque;
            _textures.resized(kept, bitmap->size);
            return &kept;
        }
        SDL_Texture* texture = nullptr;
        if (existing && existing->texture && existing->size == bitmap->size) {
            texture = existing->texture;
        } else {
            texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        bitmap->size.width, bitmap->size.height);
            if (!texture) {
                engineError("Cannot make a texture of {}x{}: {}", bitmap->size.width, bitmap->size.height,
                            SDL_GetError());
                return &_textures.insert(job.key, entry);
            }
            if (!_software) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        if (_premultiplied) {
            SDL_UpdateTexture(texture, nullptr, bitmap->pixels.data(), bitmap->bytesPerRow());
        } else {
            unpremultiply(*bitmap, _straight);
            SDL_UpdateTexture(texture, nullptr, _straight.data(), bitmap->bytesPerRow());
        }

        if (existing) {
            if (existing->texture && existing->texture != texture) SDL_DestroyTexture(existing->texture);
            existing->texture = texture;
            existing->version = entry.version;
            existing->opaque = bitmap->opaque;
            _textures.resized(*existing, bitmap->size);
            return existing;
        }
        entry.texture = texture;
        entry.size = bitmap->size;
        entry.opaque = bitmap->opaque;
        return &_textures.insert(job.key, entry);
    }

    // The command's clip in pixels, within the canvas; false when nothing of it is left.
    bool clipFor(const Rect& clip, SDL_Rect& out) const {
        Vec2 topLeft = canvasToPixel(_viewport, {clip.x, clip.top()});
        Vec2 bottomRight = canvasToPixel(_viewport, {clip.right(), clip.y});
        auto limit = [](float v, int lo, int hi) {
            return static_cast<int>(std::lround(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi))));
        };
        const SDL_Rect& canvas = _canvasPixels;
        int x0 = limit(topLeft.x, canvas.x, canvas.x + canvas.w),
            x1 = limit(bottomRight.x, canvas.x, canvas.x + canvas.w);
        int y0 = limit(topLeft.y, canvas.y, canvas.y + canvas.h),
            y1 = limit(bottomRight.y, canvas.y, canvas.y + canvas.h);
        out = {x0, y0, x1 - x0, y1 - y0};
        return out.w > 0 && out.h > 0;
    }

    void setClip(const SDL_Rect& clip) {
        if (_clipSet && std::memcmp(&clip, &_clip, sizeof clip) == 0) return;
        SDL_RenderSetClipRect(_renderer, &clip);
        _clip = clip;
        _clipSet = true;
    }

    void drawCommand(const Painter::Command& command, Texture* texture, const Placed& placed) {
        if (command.picture && (!texture || !texture->drawable())) return;
        if (!placed.visible) return;

        const Color& tint = command.options.tint;
        bool additive = command.options.additive;
        const Affine& m = command.transform;
        if (!command.picture && placed.upright && _target) {
            fillUpright(placed, tint, additive);
        } else if (!command.picture && _target) {
            drawTurned(placed, nullptr, tint, additive);
        } else if (!command.picture) {
            setClip(placed.clip);
            drawFill(placed.quad, tint, additive, placed.upright);
        } else if (placed.upright && _target && texture->pixels) {
            blitUpright(placed, *texture, tint, additive, m.a < 0, m.d < 0);
        } else if (_target && texture->pixels) {
            drawTurned(placed, texture, tint, additive);
        } else if (SDL_Texture* t = sdlTexture(*texture)) {
            setClip(placed.clip);
            drawTexture(placed.quad, t, *texture, tint, additive, placed.upright, m.a < 0, m.d < 0);
        }
    }

    // The texture of a picture kept as a bitmap, made when it is first drawn without the surface at hand.
    SDL_Texture* sdlTexture(Texture& texture) {
        if (texture.texture || !texture.pixels) return texture.texture;
        const Bitmap& bitmap = *texture.pixels;
        SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              bitmap.size.width, bitmap.size.height);
        if (!made) {
            engineError("Cannot make a texture of {}x{}: {}", bitmap.size.width, bitmap.size.height, SDL_GetError());
            texture.pixels = nullptr;
            return nullptr;
        }
        if (!_software) SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        if (_premultiplied) {
            SDL_UpdateTexture(made, nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
        } else {
            unpremultiply(bitmap, _straight);
            SDL_UpdateTexture(made, nullptr, _straight.data(), bitmap.bytesPerRow());
        }
        texture.texture = made;
        return made;
    }

    // The source rectangle, in whole pixels of a bitmap of `size`, of a quad's texture coordinates.
    static SDL_Rect sourceOf(const Quad& quad, PixelSize size) {
        float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        SDL_Rect source{static_cast<int>(std::lround(quad.u0 * w)), static_cast<int>(std::lround(quad.v0 * h)), 0, 0};
        source.w = std::max(1, static_cast<int>(std::lround(quad.u1 * w)) - source.x);
        source.h = std::max(1, static_cast<int>(std::lround(quad.v1 * h)) - source.y);
        return source;
    }

    // The source rectangle of a quad's texture coordinates and where it lands, snapped to whole pixels when the
    // bitmap was made for its place: stretched by a fraction of a pixel, a row or a column would be dropped, and
    // with it the thin stroke of a word.
    static void uprightPlacement(const Quad& quad, PixelSize size, SDL_Rect& source, SDL_FRect& target) {
        source = sourceOf(quad, size);
        target = bounds(quad);
        if (std::abs(target.w - source.w) < 1 && std::abs(target.h - source.h) < 1) {
            target = {std::round(target.x), std::round(target.y), static_cast<float>(source.w),
                      static_cast<float>(source.h)};
        }
    }

    // Draws straight into the software renderer's surface, which is much faster than its own stretching and
    // blending of textures.
    void blitUpright(const Placed& placed, const Texture& texture, const Color& tint, bool additive, bool mirrored,
                     bool upsideDown) {
        SDL_Rect source;
        SDL_FRect to;
        uprightPlacement(placed.quad, texture.size, source, to);
        BlitOptions options{
            .tint = premultiplied(tint), .additive = additive, .mirrored = mirrored, .upsideDown = upsideDown};
        auto target = surfacePixels();
        if (!target) return;
        const SDL_Rect& c = placed.clip;
        blit(*target, *texture.pixels, {source.x, source.y, source.w, source.h}, to.x, to.y, to.w, to.h,
             {c.x, c.y, c.w, c.h}, options);
        releaseSurface();
    }

    // A turned picture, or a turned fill without one, straight into the surface as well: the software renderer's
    // triangles blend through a surface made for each.
    void drawTurned(const Placed& placed, const Texture* texture, const Color& tint, bool additive) {
        auto target = surfacePixels();
        if (!target) return;
        const Quad& q = placed.quad;
        TurnedPlace to{
            {q.corners[0].x, q.corners[0].y}, {q.corners[1].x, q.corners[1].y}, {q.corners[3].x, q.corners[3].y}};
        const SDL_Rect& c = placed.clip;
        PixelRect clip{c.x, c.y, c.w, c.h};
        if (texture) {
            SDL_Rect source = sourceOf(q, texture->size);
            blitTurned(*target, *texture->pixels, {source.x, source.y, source.w, source.h}, to, clip,
                       {.tint = premultiplied(tint), .additive = additive});
        } else {
            fillTurned(*target, premultiplied(tint), additive, to, clip);
        }
        releaseSurface();
    }

    // The surface's pixels for the blitter, with what the renderer still holds drawn first; null when it is locked
    // away.
    std::optional<BlitTarget> surfacePixels() {
        if (_queued) SDL_RenderFlush(_renderer);
        _queued = false;
        if (SDL_MUSTLOCK(_target) && SDL_LockSurface(_target) != 0) return std::nullopt;
        return BlitTarget{static_cast<std::uint32_t*>(_target->pixels), _target->pitch / 4, {_target->w, _target->h}};
    }
    void releaseSurface() {
        if (SDL_MUSTLOCK(_target)) SDL_UnlockSurface(_target);
    }

    static std::uint32_t premultiplied(const Color& c) {
        return std::uint32_t(channel(c.a)) << 24 | std::uint32_t(channel(c.r * c.a)) << 16 |
               std::uint32_t(channel(c.g * c.a)) << 8 | channel(c.b * c.a);
    }

    void fillUpright(const Placed& placed, const Color& color, bool additive) {
        auto target = surfacePixels();
        if (!target) return;
        SDL_FRect r = bounds(placed.quad);
        const SDL_Rect& c = placed.clip;
        fill(*target, premultiplied(color), additive, r.x, r.y, r.w, r.h, {c.x, c.y, c.w, c.h});
        releaseSurface();
    }

    void drawFill(const Quad& quad, const Color& color, bool additive, bool upright) {
        SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
        _queued = true;
        SDL_SetRenderDrawBlendMode(_renderer, additive     ? SDL_BLENDMODE_ADD
                                              : c.a == 255 ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND);
        if (upright) {
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_FRect r = bounds(quad);
            SDL_RenderFillRectF(_renderer, &r);
            return;
        }
        drawGeometry(nullptr, quad, c);
    }

    void drawTexture(const Quad& quad, SDL_Texture* t, const Texture& texture, const Color& tint, bool additive,
                     bool upright, bool mirrored, bool upsideDown) {
        SDL_Color c;
        _queued = true;
        if (_premultiplied) {
            c = {channel(tint.r * tint.a), channel(tint.g * tint.a), channel(tint.b * tint.a), channel(tint.a)};
            SDL_SetTextureBlendMode(t, additive ? _add : texture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : _over);
        } else {
            c = {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};
            SDL_SetTextureBlendMode(t, additive                       ? SDL_BLENDMODE_ADD
                                       : texture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE
                                                                      : SDL_BLENDMODE_BLEND);
        }
        // Upright quads, mirrored or not, take the blitter's path, which is much faster in software than triangles.
        if (upright) {
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_Rect source;
            SDL_FRect target;
            uprightPlacement(quad, texture.size, source, target);
            int flip = (mirrored ? SDL_FLIP_HORIZONTAL : 0) | (upsideDown ? SDL_FLIP_VERTICAL : 0);
            if (flip)
                SDL_RenderCopyExF(_renderer, t, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            else
                SDL_RenderCopyF(_renderer, t, &source, &target);
            return;
        }
        // The vertices carry the tint here, so the texture's own must not apply as well.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        drawGeometry(t, quad, c);
    }

    void drawGeometry(SDL_Texture* texture, const Quad& quad, SDL_Color color) {
        std::array<SDL_Vertex, 4> vertices;
        const float u[4] = {quad.u0, quad.u1, quad.u1, quad.u0}, v[4] = {quad.v0, quad.v0, quad.v1, quad.v1};
        for (int k = 0; k < 4; ++k) vertices[k] = {{quad.corners[k].x, quad.corners[k].y}, color, {u[k], v[k]}};
        constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, texture, vertices.data(), 4, kIndices, 6);
    }

    static SDL_FRect bounds(const Quad& quad) {
        float l = quad.corners[0].x, r = l, t = quad.corners[0].y, b = t;
        for (const Vec2& p : quad.corners)
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        return {l, t, r - l, b - t};
    }

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    bool _software = false;
    bool _premultiplied = false;
    bool _ownBlits = false;          // pictures are drawn by `blit` and `blitTurned`, not by the renderer
    SDL_Surface* _target = nullptr;  // where they are drawn during a frame
    bool _queued = false;            // the renderer holds drawing that it has not done yet
    int _largestSide = kLargestSide;
    SDL_BlendMode _over{}, _add{};
    TextureCache _textures;
    BitmapCache _bitmaps;
    RasterQueue _making;  // after the bitmaps, which its jobs use
    std::optional<double> _pictureWait;
    bool _held = false;       // the last frame was not drawn, waiting for its pictures
    bool _uncovered = false;  // what the output shows is not to be kept
    std::optional<std::chrono::steady_clock::time_point> _holdingSince;
    std::size_t _destroyedSinceRelease = 0;
    std::vector<std::uint32_t> _straight;

    std::uint64_t _frame = 0;
    Viewport _viewport;
    SDL_Rect _canvasPixels{};
    SDL_Rect _clip{};
    bool _clipSet = false;

    std::vector<Painter::Command> _last;
    Vec2 _lastCanvas;
    bool _drawn = false;

    // What the pixels of the last frame are in, while they can be drawn over.
    struct KeptPixels {
        SDL_Surface* surface = nullptr;
        PixelSize size;
        PixelSize output;  // with the canvas, where every command lands
        Vec2 canvas;

        bool operator==(const KeptPixels& o) const {
            return surface == o.surface && size == o.size && output == o.output && canvas.x == o.canvas.x &&
                   canvas.y == o.canvas.y;
        }
    };
    std::optional<KeptPixels> _kept;
    std::vector<DrawnCommand> _drawnCommands;
    std::vector<std::optional<BitmapKey>> _drawnKeys;  // of the textures that they drew
    std::vector<PixelRect> _redrawn;
    bool _drewInPart = false;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::forWindow(void* sdlWindow) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    if (!window) {
        engineError("No window to draw in");
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && *chosen) {
        // Whoever named a driver knows better.
        renderer = SDL_CreateRenderer(window, -1, 0);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer && emulatedCard(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        engineError("Cannot draw in the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    logInfo("Drawing with the {} renderer", info.name);
    return std::make_unique<SdlRenderer>(renderer, nullptr);
}

std::unique_ptr<Renderer> Renderer::offscreen(PixelSize size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engineError("Cannot make a picture of {}x{} to draw in: {}", size.width, size.height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        engineError("Cannot draw in memory: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, surface);
}

}  // namespace engine
