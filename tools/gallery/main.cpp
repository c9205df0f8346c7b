// The engine's test bench: every widget and every element of the kit, in a real window.
#include <iostream>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "gallery/Gallery.h"
#include "scenes/BuiltIns.h"

int main() {
    auto platform = engine::Platform::open({.title = "ギャラリー"});
    if (!platform) {
        std::cerr << "The gallery needs a display to open its window on.\n";
        return 1;
    }
    engine::Engine engine;
    registerBuiltIns();
    gallery::defineGallery(engine.scenes());
    engine.scenes().load(std::string(gallery::kScene));
    platform->run(engine);
    return 0;
}
