/*
 * Reads and writes text through SDL once its video part is initialised, and through a
 * mutex-guarded string until then.
 */
#include "engine/services/Clipboard.h"

#include <SDL.h>

#include <mutex>

namespace engine {

namespace {

std::mutex memoryMutex;
std::string memory;

bool haveWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

bool Clipboard::setText(const std::string& text) {
    if (haveWindowSystem()) return SDL_SetClipboardText(text.c_str()) == 0;
    std::lock_guard lock(memoryMutex);
    memory = text;
    return true;
}

std::string Clipboard::text() {
    if (haveWindowSystem()) {
        std::string text;
        if (char* raw = SDL_GetClipboardText()) {
            text = raw;
            // SDL hands over a buffer the caller must free, here after its text was copied.
            SDL_free(raw);
        }
        return text;
    }
    std::lock_guard lock(memoryMutex);
    return memory;
}

}  // namespace engine
