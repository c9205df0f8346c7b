#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Picture;

// One HTML document laid out in a viewport and painted on demand. Sizes and positions are in CSS pixels, y down from
// the viewport's top; the web view maps them to the canvas. Style sheets and pictures that the page names are fetched
// by the caller and handed in; the page lays itself out again as they come.
class WebPage {
public:
    WebPage(std::string url, std::string html, Vec2 viewport);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    const std::string& url() const;
    const std::string& title() const;
    // An address relative to the page made whole.
    std::string resolve(const std::string& reference) const;

    // What the page names and nobody has handed in yet.
    std::vector<std::string> missingStyleSheets() const;
    std::vector<std::string> missingImages() const;
    // A style sheet's text, or empty for one that could not be had; the page is read again with it.
    void addStyleSheet(const std::string& url, std::string css);
    // A PNG or WebP file, or empty for one that could not be had.
    void addImage(const std::string& url, const std::string& bytes);

    void setViewport(Vec2 viewport);
    Vec2 viewport() const;
    float contentHeight() const;
    float scroll() const;
    // Clamped to the page.
    void setScroll(float top);

    // A tap at a point of the viewport: the address of the link it follows, if any.
    std::optional<std::string> tap(Vec2 point);

    struct Words {
        std::string text;
        Rect area;  // x, y from the viewport's top left, y down
    };
    // The text that shows in the viewport, one entry a run of words on a line.
    std::vector<Words> visibleWords() const;

    // Paints what shows in the viewport; it changes with the scroll and as pictures arrive.
    std::shared_ptr<const Picture> picture() const;

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
