/*
 * Holds two layout aids that work apart from each other. One walks a picture group's object tree,
 * turns the positions into a line of text and writes that to a file beside the key-value store's
 * own file. The other works out a 9:16 size that covers the canvas, reports it in a text and
 * starts the video.
 */
#include "core/media/DeveloperTools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/video/VideoPlayer.h"

namespace {

// Depth first, the group itself first; objects named like the group are not pictures of it.
void collectOffsets(const engine::Object& object, const std::string& groupName, std::string& line) {
    // Only the entry is skipped for an object named like the group; its children are still
    // visited.
    if (object.name() != groupName) {
        engine::Vec2 at = object.transform.position;
        engine::logInfo("{}: ({},{})", object.name(), at.x, at.y);
        if (!line.empty()) line += ",";
        // The doubled braces print as single ones, so a position of 12.4, -30 becomes "{12,-30}".
        line += engine::format("{{{:.0f},{:.0f}}}", at.x, at.y);
    }
    for (const auto& child : object.children()) collectOffsets(*child, groupName, line);
}

}  // namespace

// Null when there is no drop-down, when its value lies outside the list, or when the group at that
// place is not set, so callers must check.
engine::Object* OffsetSave::chosen() const {
    int index = dropdown ? dropdown->value() : -1;
    if (index < 0 || index >= static_cast<int>(imageGroup.size())) return nullptr;
    return imageGroup[index].get();
}

void OffsetSave::OnClick() {
    // All groups are hidden first, so that only the chosen one can be left showing.
    for (const auto& group : imageGroup)
        if (group) group->setActive(false);
    if (engine::Object* group = chosen()) group->setActive(true);
    SaveOffset();
}

std::string OffsetSave::OffsetLine(const engine::Object& group) {
    std::string line;
    collectOffsets(group, group.name(), line);
    return line;
}

void OffsetSave::SaveOffset() {
    engine::Object* group = chosen();
    if (!group) {
        engine::logWarning("OffsetSave: no picture group is chosen");
        return;
    }
    std::string line = OffsetLine(*group);
    auto* store = engine().service<engine::KeyValueStore>();
    if (!store) {
        engine::logWarning("OffsetSave: the app has no data folder");
        return;
    }
    // The group's name becomes part of the file name, so groups with the same name write to the
    // same file.
    std::filesystem::path file = store->file().parent_path() / ("imageOffset_" + group->name() + ".txt");
    std::ofstream out(file, std::ios::trunc);
    out << line << '\n';
    // This also catches a file that could not be opened, since writing to it fails.
    if (!out) {
        engine::logWarning("OffsetSave: {} cannot be written", file.string());
        return;
    }
    engine::logInfo("Save Offset {}", group->name());
}

// Picks the side that has to fill the screen and derives the other. A canvas of 1080 x 2400 has
// the ratio 0.45, below 0.5625, so the height rules and the result is 1350 x 2400. At exactly 1080
// x 1920 the width rules and the size stays the same. A height of 0 also goes by the width, which
// avoids dividing by it.
engine::Vec2 MovieTestStep1::MovieSize(engine::Vec2 screen) {
    constexpr float kAspect = 9.0f / 16.0f;
    if (screen.y > 0 && screen.x / screen.y < kAspect) {
        float height = std::max(screen.y, 1920.0f);
        return {height * kAspect, height};
    }
    float width = std::max(screen.x, 1080.0f);
    return {width, width * (16.0f / 9.0f)};
}

void MovieTestStep1::Start() {
    _time = 0;
    _alpha = 0;
    engine::Vec2 screen = engine().canvasSize();
    engine::Vec2 size = MovieSize(screen);
    if (debugText) {
        std::string text = debugText->text();
        text += engine::format("{}:{}\n", screen.x, screen.y);
        text += engine::format("{}:{}\n", screen.x, screen.y);
        text += engine::format("{}\n", screen.y > 0 ? screen.x / screen.y : 0.0f);
        text += engine::format("{}:{}\n", size.x, size.y);
        debugText->setText(std::move(text));
    }
    if (videoImage) videoImage->transform.size = size;
    if (videoPlayer) videoPlayer->Play();
}
