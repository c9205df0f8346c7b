/*
 * Turns the story's JSON into a plain list of panel texts.
 */
#include "home/startup/StoryText.h"

#include "core/state/TalkTable.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace StoryTextAsset {

std::vector<std::string> StoryPanels(std::string_view json) {
    StoryTextList list;
    std::string error;
    if (!engine::fromJson(json, list, &error)) {
        engine::engineError("The story's texts cannot be read: {}", error);
        // A parse failure gives no panels at all, even if some entries were read; a valid but
        // empty list gives the same result without a log entry.
        return {};
    }
    std::vector<std::string> panels;
    for (auto& panel : list.storyText) panels.push_back(ReplaceLineBreaks(panel.text));
    return panels;
}

}  // namespace StoryTextAsset
