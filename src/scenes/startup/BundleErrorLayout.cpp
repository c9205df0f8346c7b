/*
 * Describes the window for a failed bundle download as a template, from which the download code
 * makes the object when it needs it. The build function lays out a message, an address field with
 * a protocol choice, a hidden error line and two buttons. The buttons carry the close and retry
 * components, and these get pointers to the root, the inputs and the error line, so all of them
 * have to live in the same object tree.
 */
#include "scenes/startup/BundleErrorLayout.h"

#include "core/content/BundleErrorPanel.h"
#include "core/media/CanvasFader.h"
#include "engine/text/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

using namespace kit;

namespace {

constexpr float kWidth = 940;
constexpr float kHeight = 1000;
// Low enough to cover the progress panel of the loading screen behind it.
constexpr float kCentre = -150;

const theme::Look kBody{.size = 36, .color = theme::color::bodyText, .weight = 600};
const theme::Look kField{.size = 30, .color = theme::color::headingText, .weight = 700, .align = engine::HAlign::Left};

void build(engine::Object& root) {
    root.transform.size = theme::size::canvas;
    Node panelRoot = place(root, "ErrorCanvasPanel", theme::size::canvas, Vec2{});
    panelRoot.add<engine::CanvasGroup>();
    panelRoot.add<CanvasFader>();
    place(panelRoot, "Dim", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::dim;

    Node window = panel(panelRoot, {.box = {.at = Vec2{0, kCentre}, .size = {kWidth, kHeight}}});
    window->setName("Window");
    banner(window, "ダウンロードエラー", {.at = Vec2{0, kHeight / 2 + 4}, .size = {620, 108}});
    // The flow starts at 500 - 110 = 390. The banner is centred at 504 and 108 high, so it ends at
    // 450 and leaves 60 free above the message.
    window.get<Flow>()->top = kHeight / 2 - 110;
    label(window, "データのダウンロードに失敗しました。\n通信環境をご確認のうえ、\nもう一度お試しください。", kBody,
          {.size = {kWidth - 120, 150}});

    // Where the content comes from, for a retry from another address.
    Node where = group(window, "Address", {.size = {kWidth - 120, 330}});
    label(where, "接続先", kField, {.size = {kWidth - 120, 50}});
    auto& address = inputField(where, "アドレス", {.box = {.size = {kWidth - 120, 104}}});
    // Starts from the field's present style, so only the size and the overflow change.
    address.setStyle([&] {
        engine::TextStyle style = address.style();
        style.size = 30;
        style.overflow = engine::Overflow::Shrink;
        return style;
    }());
    Node choice = place(where, "Protocol", {360, 96});
    choice.add<engine::Image>(shapeSprite(engine::looks::bar(Tone::Ivory), {360, 96}));
    auto& protocol = choice.add<engine::Dropdown>(std::vector<std::string>{"HTTP", "HTTPS"}, 1);
    // Starts hidden; the retry component gets a pointer to it below.
    Node missing = label(window, "アドレスを入力してください。",
                         {.size = 32, .color = theme::color::reward, .weight = 800}, {.size = {kWidth - 120, 50}})
                       .named("ErrorText")
                       .hidden();

    // The row has a fixed place of its own at y -390, 52 above the window's lower edge.
    Box row{.at = Vec2{0, -kHeight / 2 + 110}, .size = {kWidth - 120, 116}};
    buttonRow(window,
              {secondary("タイトルへ").named("CloseButton").with([&root](engine::Object& button) {
                   // The component sits on the button whose click it handles, so both live equally
                   // long. It gets the root, not the inner panel, and so can act on the whole
                   // error canvas.
                   auto& close = button.add<BundleUtil::BundleClose>();
                   close.errorCanvas = &root;
                   button.get<engine::Button>()->onClick.add(bind(close, &BundleUtil::BundleClose::OnClick));
               }),
               primary("再試行").named("RetryButton").with([&](engine::Object& button) {
                   // The lambda captures locals of this function by reference, so it has to run
                   // before build returns; what is stored are pointers to the objects themselves.
                   auto& retry = button.add<BundleUtil::BundleRetry>();
                   retry.url = &address;
                   retry.protocol = &protocol;
                   retry.errorText = &missing.object();
                   button.get<engine::Button>()->onClick.add(bind(retry, &BundleUtil::BundleRetry::OnClick));
               })},
              row);
}

}  // namespace

engine::Template bundleErrorPanel() {
    return {"BundleErrorCanvas", build};
}
