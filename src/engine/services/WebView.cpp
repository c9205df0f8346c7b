/*
 * Runs an in-app web page from address to pixels. An address goes through navigate() and request()
 * to fetched(), which hands the HTML or an error page to show(). From there fetchResources() runs
 * again after each answer, first for style sheets, then for pictures. Answers come back late, so
 * each carries the value that _generation had when it was asked for, and is dropped once that has
 * changed. Drawing and input share area(), and convert between canvas units with y up and the
 * page's CSS pixels with y down.
 */
#include "engine/services/WebView.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/services/Browser.h"
#include "engine/services/Sketch.h"
#include "engine/services/WebPage.h"

namespace engine {

namespace {

// A phone shows a CSS pixel as about two and a half of its own.
constexpr float kUnitsPerCssPixel = 2.5f;
constexpr float kWheelStep = 48;  // CSS pixels a notch
constexpr float kDragSlop = 24;   // canvas units that a press moves before it scrolls instead of tapping

// Works byte by byte, which leaves UTF-8 text whole, as no byte of a multi-byte character equals
// one of these four.
std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// What the view shows where a page could not be had.
std::string errorPage(const std::string& url, const std::string& why) {
    return "<html><head><title>ページを表示できません</title></head>"
           "<body style=\"margin:0;background:#0B1430;color:#F6F1E4;text-align:center;font-family:sans-serif\">"
           "<div style=\"padding:96px 24px 0 24px\">"
           "<p style=\"font-size:40px;color:#D9B65D;margin:0\">&#x2726;</p>"
           "<p style=\"font-size:19px;color:#D9B65D;font-weight:bold;margin:16px 0 12px 0\">"
           "ページを表示できませんでした</p>"
           "<p style=\"font-size:13px;color:#A9B3CF;line-height:1.8;margin:0\">"
           "通信環境をご確認のうえ、<br>しばらくしてからもう一度お試しください。</p>"
           "<p style=\"font-size:11px;color:#6F7AA0;margin-top:28px\">" +
           escapeHtml(url) + "<br>" + escapeHtml(why) + "</p></div></body></html>";
}

}  // namespace

// Defined here rather than in the header, where WebPage is only declared and a unique_ptr to it
// could not be destroyed.
WebView::WebView() = default;

WebView::~WebView() {
    if (_stack) _stack->hide(*this);
}

void WebView::init(LoadedHandler loaded) {
    _loaded = std::move(loaded);
}

// Lays the page out anew for the new area: with no margins on a 1080 by 1920 canvas it is 432 by
// 768 CSS pixels.
void WebView::setMargins(float left, float top, float right, float bottom) {
    _left = left, _top = top, _right = right, _bottom = bottom;
    if (_page) _page->setViewport(area().size() / kUnitsPerCssPixel);
}

void WebView::setVisibility(bool visible) {
    _visible = visible;
    updateOverlay();
}

void WebView::loadURL(const std::string& url) {
    navigate(url, true);
}

// Moves only the index, so the later addresses stay in the history until navigate() next remembers
// one.
void WebView::goBack() {
    if (_index <= 0) return;
    --_index;
    navigate(_history[_index], false);
}

std::string WebView::url() const {
    return _index >= 0 ? _history[_index] : std::string();
}

// While a page loads this is still the former page's title, although url() already gives the new
// address.
std::string WebView::title() const {
    return _page ? _page->title() : std::string();
}

// The canvas has its origin in the centre and y up, so the rectangle starts at its lower left
// corner. On 1080 by 1920 with a top margin of 200 and a bottom one of 100 it is {-540, -860,
// 1080, 1620}. Margins that leave no room still give a size of 1, never zero or less.
Rect WebView::area() const {
    Vec2 canvas = Engine::exists() ? Engine::current().canvasSize() : Vec2{1080, 1920};
    return {-canvas.x / 2 + _left, -canvas.y / 2 + _bottom, std::max(1.f, canvas.x - _left - _right),
            std::max(1.f, canvas.y - _top - _bottom)};
}

void WebView::updateOverlay() {
    if (!_stack) _stack = OverlayStack::of(engine());
    if (_visible && !destroyed() && isActiveAndEnabled())
        _stack->show(*this);
    else
        _stack->hide(*this);
}

void WebView::OnEnable() {
    updateOverlay();
}

void WebView::OnDisable() {
    if (_stack) _stack->hide(*this);
}

void WebView::OnDestroy() {
    if (_stack) _stack->hide(*this);
    ++_generation;  // late answers find nothing to fill
}

void WebView::navigate(const std::string& url, bool remember) {
    if (remember) {
        // Drops what lay ahead after going back: with A, B, C and the index at 0, loading D leaves
        // A, D.
        _history.resize(std::size_t(_index + 1));
        _history.push_back(url);
        _index = int(_history.size()) - 1;
    }
    // Counted up before the address is checked, so that a refused address also cuts off answers
    // still due for the former page.
    std::uint64_t generation = ++_generation;
    if (!isBrowserAddress(url)) {
        logWarning("The web view shows only web addresses: {}", url);
        show(url, errorPage(url, "この種類のアドレスは開けません"), false);
        return;
    }
    // The former page stays in _page and goes on showing under the loading mark until show()
    // replaces it.
    _loading = true;
    Ref<WebView> self(this);
    if (!request(url, [self, generation, url](WebResponse response) { self->fetched(generation, url, response); })) {
        _loading = false;
        show(url, errorPage(url, "no way to fetch pages"), false);
    }
}

// Fetches through the `WebPages` service where there is one, else through the app's web client; `then` runs on the
// app thread, and only while the view lives.
bool WebView::request(const std::string& url, std::function<void(WebResponse)> then) {
    if (auto* pages = engine().service<WebPages>(); pages && pages->fetch) {
        Engine& host = engine();
        Ref<WebView> self(this);
        pages->fetch(url, [&host, self, then](WebResponse response) {
            host.post(self, [then, response]() { then(response); });
        });
        return true;
    }
    auto* http = engine().service<HttpClient>();
    // On false `then` is never called, so the caller has to deal with the failure itself.
    if (!http) return false;
    startRoutine(fetchOver(*http, url, std::move(then)));
    return true;
}

Routine WebView::fetchOver(HttpClient& http, std::string url, std::function<void(WebResponse)> then) {
    HttpReply reply = co_await http.get(url).task();
    // A failure without a text still gets one, as WebResponse::ok() looks at the status and the
    // error text alone.
    then({reply.status, std::move(reply.body), reply.failed ? (reply.error.empty() ? "failed" : reply.error) : ""});
}

void WebView::fetched(std::uint64_t generation, const std::string& url, WebResponse response) {
    if (generation != _generation) return;  // the view has moved on
    if (response.ok()) {
        show(url, response.body, true);
    } else {
        std::string why = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        logWarning("The page {} could not be loaded: {}", url, why);
        show(url, errorPage(url, why), false);
    }
}

// Expects the caller to have made sure that the answer is current, as it goes on with the present
// _generation. _announce must be set before fetchResources(), which may use it up at once; it is
// false for error pages, so the handler does not hear of them.
void WebView::show(const std::string& url, const std::string& html, bool real) {
    _page = std::make_unique<WebPage>(url, html, area().size() / kUnitsPerCssPixel);
    _requested.clear();
    _announce = real;
    fetchResources(_generation);
}

// Fetches the style sheets that the page names, reads it again with them, then fetches its pictures. The page counts
// as loaded once its styles are in, as the pictures only fill their places.
void WebView::fetchResources(std::uint64_t generation) {
    if (!_page || generation != _generation) return;
    auto styles = _page->missingStyleSheets();
    auto ask = [&](const std::string& address, bool style) {
        // Asks for an address once a page, which also ends the recursion: a repeated pass finds
        // nothing new to ask for.
        if (!_requested.insert(address).second) return;
        Ref<WebView> self(this);
        auto arrived = [self, generation, address, style](WebResponse response) {
            if (generation != self->_generation || !self->_page) return;
            // A failed fetch is handed in as empty, so that the page stops counting it as missing
            // and loading can finish.
            std::string body = response.ok() ? response.body : std::string();
            if (style)
                self->_page->addStyleSheet(address, body);
            else
                self->_page->addImage(address, body);
            self->fetchResources(generation);
        };
        // An address that cannot be asked for is answered on the spot with an empty response,
        // whose status 0 is not ok. This enters fetchResources() again from within the loop.
        if (!isBrowserAddress(address) || !request(address, arrived)) arrived({});
    };
    for (auto& address : styles) ask(address, true);
    // Asks the page afresh instead of looking at `styles`, as some may have been answered during
    // the loop and a page read again may name others.
    if (!_page->missingStyleSheets().empty()) {
        _loading = true;
        return;
    }
    _loading = false;
    // Clears the flag as it reads it, so the passes that follow each picture do not announce the
    // page again.
    if (std::exchange(_announce, false)) {
        logInfo("CallOnLoaded[{}]", _page->url());
        if (_loaded) _loaded(_page->url());
    }
    for (auto& address : _page->missingImages()) ask(address, false);
}

void WebView::scrollBy(float cssPixels) {
    if (_page) _page->setScroll(_page->scroll() + cssPixels);
}

void WebView::drawOverlay(Painter& painter) const {
    Rect a = area();
    painter.state.clip = a;
    if (_page)
        painter.picture(_page->picture(), a);
    else
        painter.fill(a, house::kNight);
    if (_loading) {
        // Made at the first need and then kept; the member is mutable because drawing is const.
        if (!_loadingMark) {
            _loadingMark = std::make_shared<Sketch>(Vec2{360, 84});
            _loadingMark->panel({2, 2, 356, 80}, 40, house::kNavyLight, house::kNavy, house::kGold, 3);
            _loadingMark->sparkle({54, 42}, 16, house::kGold);
            _loadingMark->text("読み込み中…", {84, 14, 250, 56},
                               {.size = 32, .color = house::kGoldPale, .align = SketchText::Align::Centre});
        }
        painter.picture(_loadingMark, Rect::centred({a.centre().x, a.top() - 90}, {360, 84}));
    }
    if (painter.wantsCaptions() && _page && !_loading) {
        for (auto& w : _page->visibleWords()) {
            // Here top() is y plus height, which with y down is the words' lower edge. Words at y
            // 20 with height 16 give 36, so the caption starts 90 units below the area's top and
            // reaches up 40, to 50 below it.
            Rect r{a.x + w.area.x * kUnitsPerCssPixel, a.top() - w.area.top() * kUnitsPerCssPixel,
                   w.area.width * kUnitsPerCssPixel, w.area.height * kUnitsPerCssPixel};
            painter.caption(w.text, r);
        }
    }
}

bool WebView::takeInput(const InputEvent& event) {
    Rect a = area();
    auto toPage = [&](Vec2 p) { return Vec2{(p.x - a.x) / kUnitsPerCssPixel, (a.top() - p.y) / kUnitsPerCssPixel}; };
    switch (event.kind) {
        case InputEvent::PointerDown:
            if (!a.contains(event.position)) return false;
            // The first pointer down owns the gesture; further ones are taken but change nothing.
            if (_pointer < 0) {
                _pointer = event.pointer;
                _pressedAt = event.position;
                _dragging = false;
            }
            return true;
        case InputEvent::PointerMove:
            if (event.pointer != _pointer) return true;
            // Stays set until the next press, so a finger that returns to its start does not tap.
            // The slop of 24 units is 9.6 CSS pixels.
            if (!_dragging && (event.position - _pressedAt).length() > kDragSlop) _dragging = true;
            // With y up, a finger moving up 25 units scrolls 10 CSS pixels further down, so the
            // page follows it.
            if (_dragging) scrollBy(event.delta.y / kUnitsPerCssPixel);
            return true;
        case InputEvent::PointerUp:
            if (event.pointer != _pointer) return true;
            // Let go before anything else, so that a lift outside the area also frees the view for
            // the next press.
            _pointer = -1;
            if (!_dragging && _page && !_loading && a.contains(event.position)) {
                if (auto link = _page->tap(toPage(event.position))) {
                    if (isBrowserAddress(*link))
                        navigate(*link, true);
                    else
                        logWarning("The web view follows only web addresses: {}", *link);
                }
            }
            return true;
        case InputEvent::Wheel:
            if (!a.contains(event.position)) return false;
            scrollBy(-event.delta.y * kWheelStep);
            return true;
        default: return false;
    }
}

}  // namespace engine
