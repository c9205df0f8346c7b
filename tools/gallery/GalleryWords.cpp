/*
 * Builds the gallery page about text: inline colour and size tags, outlines, a typed-out line,
 * Japanese line breaking and spaced Latin capitals. Everything is static except the typed-out
 * line, whose label carries both a TextReveal and a component that restarts it after a rest.
 */
#include <string>

#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using engine::Vec2;
using kit::Node;

// Types its text out again and again, a second apart.
class RevealLoop : public engine::Component {
protected:
    // Works in three steps: start or wait while the text is incomplete, count the rest once it is
    // complete, then start over.
    void Update() override {
        auto* reveal = object().get<engine::TextReveal>();
        if (!reveal) return;
        if (reveal->progress() < 1) {
            // Starts the first run as well, so nothing else has to call play.
            if (!reveal->isRevealing()) reveal->play();
            return;
        }
        _rest += time().deltaTime;
        if (_rest < 1) return;
        _rest = 0;
        // Back to 0 before playing; with the progress still at 1, the next Update would take the
        // text as finished and only count another rest.
        reveal->setProgress(0);
        reveal->play();
    }

private:
    // Seconds since the text was completed, cleared at each restart.
    float _rest = 0;
};

}  // namespace

void buildWords(Node page) {
    section(page, "色と大きさのタグ", {0, 750});
    Node tags = kit::panel(page, {.box = {.at = Vec2{0, 610}, .size = {1000, 210}}, .sparkles = false});
    kit::label(tags,
               "迷ったら<color=#F44>最初のひらめき</color>を信じて。<size=58>大きな</size>言葉も、"
               "<color=#BC981F>1,280pt</color>の数字も。",
               theme::look::body, {.at = Vec2{}, .size = {900, 160}});

    section(page, "縁取り", {0, 450});
    theme::Look outlined{.size = 96, .color = theme::color::lightText, .weight = 900};
    outlined.outline = {.color = theme::color::wine, .width = 6};
    kit::label(page, "運命の輪", outlined, {.at = Vec2{-200, 340}, .size = {520, 140}});
    theme::Look gold{.size = 72, .color = theme::color::goldLight, .weight = 800};
    gold.outline = {.color = theme::color::navyDeep, .width = 5};
    kit::label(page, "XVII", gold, {.at = Vec2{300, 340}, .size = {340, 140}});

    section(page, "文字送り", {0, 220});
    Node balloon = kit::panel(page, {.box = {.at = Vec2{0, 90}, .size = {1000, 190}}, .sparkles = false});
    Node speech = kit::label(balloon, "おかえり。今夜の星は、君の話ばかりしているよ。", theme::look::speech,
                             {.at = Vec2{}, .size = {900, 120}});
    speech->setName("Reveal");
    speech.add<engine::TextReveal>().charactersPerSecond = 14;
    // Finds the TextReveal on its own object, so both must be added to the same node.
    speech.add<RevealLoop>();

    section(page, "日本語の折り返し（単語の途中で切らない）", {0, -50});
    Node body = kit::panel(page, {.box = {.at = Vec2{0, -300}, .size = {1000, 420}}});
    kit::label(body,
               "願いごとが、静かに動き出す日だよ。迷ったら最初のひらめきを信じて。君の素直なひと言が、"
               "あの人の心に小さな灯りをともすはずだから。夜更かしはほどほどに、明日の朝は少しだけ早起きを。",
               theme::look::body, {.at = Vec2{}, .size = {880, 340}});

    section(page, "欧文の字間", {0, -570});
    kit::label(page, "XVII · THE STAR", theme::look::latin, {.at = Vec2{0, -650}, .size = {900, 70}});
    // A copy, so the smaller size and the gold stay out of the shared theme look.
    theme::Look small = theme::look::latin;
    small.size = 26;
    small.color = theme::color::gold;
    kit::label(page, "WHEEL OF FORTUNE", small, {.at = Vec2{0, -730}, .size = {900, 60}});
}

}  // namespace gallery
