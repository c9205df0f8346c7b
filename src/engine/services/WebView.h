#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/services/Overlay.h"

namespace engine {

struct WebResponse {
    int status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // why no answer came

    bool ok() const { return status >= 200 && status < 300 && error.empty(); }
};

// Fetches an address with a GET; `done` may be called on any thread.
using WebFetch = std::function<void(const std::string& url, std::function<void(WebResponse)> done)>;

// How web views fetch their pages, where the app's web client (the `HttpClient` service, used when this is absent)
// will not do, as in tests.
struct WebPages {
    WebFetch fetch;
};

// A web page shown inside the app, in a rectangle of the screen and over everything else, as a phone lays a browser
// view over the game. Pages are real HTML and CSS, fetched through the `WebPages` service; a link loads the next page
// in the view, and the view remembers the way back. It shows only http and https addresses.
//
// The margins are in canvas units from the screen's edges, which on the phone's 1080 by 1920 screen are its pixels.
class WebPage;
class Sketch;
class HttpClient;

class WebView final : public Component, public Overlay {
public:
    using LoadedHandler = std::function<void(const std::string& url)>;

    WebView();
    ~WebView() override;

    // `loaded` hears of every page once it shows, with its address.
    void init(LoadedHandler loaded);
    void setMargins(float left, float top, float right, float bottom);
    void setVisibility(bool visible);
    bool visible() const { return _visible; }
    void loadURL(const std::string& url);
    bool canGoBack() const { return _index > 0; }
    // Shows the page before this one; harmless on the first.
    void goBack();

    // The address of the page that shows or loads.
    std::string url() const;
    bool loading() const { return _loading; }
    // The page's title, or empty.
    std::string title() const;
    // Where the page lies on the canvas.
    Rect area() const;

    void drawOverlay(Painter& painter) const override;
    bool takeInput(const InputEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void navigate(const std::string& url, bool remember);
    bool request(const std::string& url, std::function<void(WebResponse)> then);
    Routine fetchOver(HttpClient& http, std::string url, std::function<void(WebResponse)> then);
    void fetched(std::uint64_t generation, const std::string& url, WebResponse response);
    void show(const std::string& url, const std::string& html, bool real);
    void fetchResources(std::uint64_t generation);
    void scrollBy(float cssPixels);
    void updateOverlay();

    std::shared_ptr<OverlayStack> _stack;
    std::unique_ptr<WebPage> _page;
    mutable std::shared_ptr<Sketch> _loadingMark;
    std::set<std::string> _requested;  // the page's style sheets and pictures asked for
    bool _announce = false;            // the page-loaded handler is still to hear of the page
    LoadedHandler _loaded;
    float _left = 0, _top = 0, _right = 0, _bottom = 0;
    bool _visible = false;
    bool _loading = false;
    std::vector<std::string> _history;
    int _index = -1;
    std::uint64_t _generation = 0;
    // A press on the page: it follows a link if it lifts where it went down, and scrolls if it moves.
    int _pointer = -1;
    Vec2 _pressedAt;
    bool _dragging = false;
};

}  // namespace engine
