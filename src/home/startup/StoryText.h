#pragma once

#include <string>
#include <string_view>
#include <vector>

// The intro story's text panels, the text asset "Json/StoryText": {"storyText": [{"text": "…"}, …]}.
namespace StoryTextAsset {

struct StoryText {
    std::string text;
};

template <class V>
void fields(V& v, StoryText& r) {
    v("text", r.text);
}

struct StoryTextList {
    std::vector<StoryText> storyText;
};

template <class V>
void fields(V& v, StoryTextList& r) {
    v("storyText", r.storyText);
}

// The panels' texts in order, each "<br>" a line break; none when the asset cannot be read, which is logged.
std::vector<std::string> StoryPanels(std::string_view json);

}  // namespace StoryTextAsset
