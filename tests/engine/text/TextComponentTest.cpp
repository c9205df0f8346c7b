#include <gtest/gtest.h>

#include <sstream>

#include "drive/Script.h"
#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// A scene with a talk line, a name field and a password field, driven as the driver drives the app.
class TextComponents : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        engine.scenes().define("Main", [this](Scene& s) {
            auto& talk = s.root().addChild("Talk");
            talk.transform = {.position = {0, 500}, .size = {800, 300}};
            text = &talk.add<Text>("占いに<color=#F44>裏無い</color>。");
            reveal = &talk.add<TextReveal>();

            auto& name = s.root().addChild("Name");
            name.transform = {.position = {0, 0}, .size = {600, 100}};
            field = &name.add<InputField>(TextStyle{.size = 40}, "ニックネーム");

            auto& secret = s.root().addChild("Password");
            secret.transform = {.position = {0, -300}, .size = {600, 100}};
            pass = &secret.add<InputField>();
            pass->password = true;
        });
        script.line("start", sink);
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    std::vector<std::string> texts() {
        Painter painter(Painter::Records::Captions);
        engine.draw(painter);
        std::vector<std::string> result;
        for (auto& c : painter.captions()) result.push_back(c.text);
        return result;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.1);
    }
    void send(InputEvent event) {
        engine.input().push(std::move(event));
        engine.frame(0.1);
    }
    void key(Key k) { send({.kind = InputEvent::KeyDown, .key = k}); }

    Engine engine;
    Text* text = nullptr;
    TextReveal* reveal = nullptr;
    InputField* field = nullptr;
    InputField* pass = nullptr;
    std::ostringstream sink;
    drive::Script script{{.start = [this](const std::optional<std::string>&) {
        engine.scenes().load("Main");
        engine.frame(0.1);
        return &engine;
    }}};
};

TEST_F(TextComponents, RevealTypesTheTextOutAndTellsWhenItStartsAndStops) {
    int starts = 0, stops = 0;
    reveal->onStart.push_back([&] { ++starts; });
    reveal->onStop.push_back([&] { ++stops; });
    reveal->charactersPerSecond = 10;
    reveal->delay = 0.2f;
    EXPECT_EQ(text->characterCount(), 7u);                           // tags are not characters
    EXPECT_EQ(texts(), (std::vector<std::string>{"ニックネーム"}));  // hidden until it plays

    const TextLayout* before = &text->layout();
    std::vector<TextLine> lines = before->lines();
    reveal->play();
    EXPECT_TRUE(reveal->isRevealing());
    frames(2);  // the delay
    EXPECT_EQ(text->visibleCharacters(), 0u);
    frames(3);
    EXPECT_EQ(texts().front(), "占いに");
    EXPECT_NEAR(reveal->progress(), 3 / 7.f, 1e-4);
    // Revealing draws the same layout, so no character moves.
    EXPECT_EQ(&text->layout(), before);
    EXPECT_EQ(text->layout().lines().size(), lines.size());

    frames(10);
    EXPECT_FALSE(reveal->isRevealing());
    EXPECT_EQ(reveal->progress(), 1);
    EXPECT_EQ(texts().front(), "占いに裏無い。");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);

    // A new text shows whole until the progress is set back; then it starts over, and may be cut short.
    text->setText("ご機嫌いかが？");
    EXPECT_EQ(texts().front(), "ご機嫌いかが？");
    reveal->setProgress(0);
    EXPECT_EQ(texts().front(), "ニックネーム");
    reveal->play();
    frames(2);
    reveal->skip();
    EXPECT_EQ(texts().front(), "ご機嫌いかが？");
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(TextComponents, TextDrawsItsLayoutAsAPictureWithItsVisibleWords) {
    reveal->skip();
    Painter painter;
    engine.draw(painter);
    ASSERT_FALSE(painter.commands().empty());
    EXPECT_TRUE(painter.commands().front().picture);
    EXPECT_EQ(painter.commands().front().rect, text->layout().inkBounds());
    ASSERT_EQ(painter.captions().size(), 2u);
    EXPECT_EQ(painter.captions().front().text, "占いに裏無い。");
    EXPECT_EQ(painter.captions().front().area, (Rect{-400, 500 - 150, 800, 300}));

    Vec2 oneLine = text->preferredSize(), narrow = text->preferredSize(150);
    EXPECT_GT(oneLine.x, narrow.x);
    EXPECT_GT(narrow.y, oneLine.y);
    // Asked again, the size follows what changed since.
    EXPECT_EQ(text->preferredSize(), oneLine);
    text->setText("占いに裏無い。占いに裏無い。");
    EXPECT_GT(text->preferredSize().x, oneLine.x * 1.5f);
    Vec2 longer = text->preferredSize();
    text->setFontSize(text->style().size * 2);
    EXPECT_GT(text->preferredSize().y, longer.y * 1.5f);
}

// A text rewritten or restyled while it is shown, as a countdown is every second, keeps one shape for reuse rather
// than one for every value it showed.
TEST_F(TextComponents, RewrittenTextKeepsOneShape) {
    text->layout();
    std::size_t kept = TextLayout::keptShapes();
    for (int second = 0; second < 300; ++second) {
        text->setText(std::to_string(second / 60) + ":" + std::to_string(second % 60));
        text->layout();
        text->setColor({1, 1, second / 300.f, 1});
        text->preferredSize();
        text->layout();
    }
    EXPECT_LE(TextLayout::keptShapes(), kept + 2);
    // What is shown stays laid out.
    EXPECT_EQ(text->layout().shownText(), "4:59");
    // Gone with its screen, it leaves nothing behind: the next visit writes another time.
    text->object().destroy();
    frames(1);
    EXPECT_EQ(TextLayout::keptShapes(), kept - 1);
}

// Words a screen is made with come back with the screen, so their shape stays for the next visit.
TEST_F(TextComponents, DestroyedTextKeepsTheShapeOfItsOwnWords) {
    text->layout();
    std::size_t kept = TextLayout::keptShapes();
    text->object().destroy();
    frames(1);
    EXPECT_EQ(TextLayout::keptShapes(), kept);
}

TEST_F(TextComponents, InputFieldEditsWithCompositionLimitAndKeys) {
    std::vector<std::string> changes, ends, submits;
    field->onValueChanged.push_back([&](const std::string& v) { changes.push_back(v); });
    field->onEndEdit.push_back([&](const std::string& v) { ends.push_back(v); });
    field->onSubmit.push_back([&](const std::string& v) { submits.push_back(v); });
    field->characterLimit = 6;

    send({.kind = InputEvent::TextInput, .text = "ignored"});  // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(script.line("tap Name", sink), "");
    EXPECT_TRUE(field->isFocused());

    send({.kind = InputEvent::TextInput, .text = "ミラ"});
    // Under composition: shown at the caret, underlined, but no part of the value.
    send({.kind = InputEvent::Composition, .text = "のわ", .cursor = 3});
    EXPECT_EQ(field->text(), "ミラ");
    EXPECT_EQ(texts(), (std::vector<std::string>{"ミラのわ"}));
    Painter painter;
    engine.draw(painter);
    int underlines = 0;
    for (auto& c : painter.commands()) underlines += !c.picture && c.rect.height < 5 && c.rect.width > 30;
    EXPECT_EQ(underlines, 1);
    key(Key::Backspace);  // belongs to the IME while it composes
    EXPECT_EQ(field->text(), "ミラ");
    send({.kind = InputEvent::Composition, .text = ""});
    send({.kind = InputEvent::TextInput, .text = "ノワ"});
    EXPECT_EQ(field->text(), "ミラノワ");

    // The limit counts characters: one outside the basic plane is one, however many bytes it takes.
    send({.kind = InputEvent::TextInput, .text = "𠮷田さん"});
    EXPECT_EQ(field->text(), "ミラノワ𠮷田");

    key(Key::Home);
    key(Key::Delete);
    key(Key::Right);
    send({.kind = InputEvent::TextInput, .text = "ラ"});
    key(Key::End);
    key(Key::Backspace);
    key(Key::Left);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "ララノ𠮷");
    EXPECT_EQ(field->caret(), 3u);
    EXPECT_EQ(changes, (std::vector<std::string>{"ミラ", "ミラノワ", "ミラノワ𠮷田", "ラノワ𠮷田", "ララノワ𠮷田",
                                                 "ララノワ𠮷", "ララノ𠮷"}));

    // Pasted text arrives as typed text; line breaks and broken bytes cannot get in.
    field->characterLimit = 0;
    key(Key::End);
    send({.kind = InputEvent::TextInput, .text = "a\nb\xFF"});
    EXPECT_EQ(field->text(), "ララノ𠮷ab\uFFFD");

    EXPECT_TRUE(ends.empty());
    key(Key::Enter);
    EXPECT_EQ(submits, (std::vector<std::string>{"ララノ𠮷ab\uFFFD"}));
    EXPECT_EQ(ends, submits);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(TextComponents, InputFieldFocusFollowsTapsAndInteractable) {
    std::vector<std::string> ends;
    field->onEndEdit.push_back([&](const std::string& v) { ends.push_back(v); });
    EXPECT_EQ(script.line("tap Name", sink), "");
    send({.kind = InputEvent::TextInput, .text = "ab"});
    EXPECT_EQ(script.line("tap Password", sink), "");
    EXPECT_TRUE(pass->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));

    // A tap between characters puts the caret there.
    EXPECT_EQ(script.line("tap Name", sink), "");
    Vec2 between = field->object().localToCanvas().apply({-280 + 20, 0});
    send({.kind = InputEvent::PointerDown, .position = between});
    send({.kind = InputEvent::PointerUp, .position = between});
    EXPECT_EQ(field->caret(), 1u);

    field->setInteractable(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(script.line("tap Name", sink), "");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(TextComponents, PasswordsShowOnlyDots) {
    EXPECT_EQ(script.line("tap Password", sink), "");
    EXPECT_EQ(script.line("type \"s3cr\xC3\xA9t\"", sink), "");
    EXPECT_EQ(pass->text(), "s3cr\xC3\xA9t");
    auto shown = texts();
    EXPECT_EQ(shown.back(), "●●●●●●");
    for (auto& t : shown) EXPECT_EQ(t.find("s3cr"), std::string::npos);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TextCulling, ATextFarOutOfAMaskIsLeftOutUntilItComesNearAndOneWhoseInkReachesInIsDrawn) {
    Log::resetErrorCount();
    Engine engine;
    Text* far = nullptr;
    Text* thin = nullptr;
    engine.scenes().define("Main", [&](Scene& s) {
        auto& window = s.root().addChild("Window");
        window.transform = {.size = {600, 600}};
        window.add<RectMask>();
        auto& inside = window.addChild("Inside");
        inside.transform = {.size = {500, 100}};
        inside.add<Text>("見えるところ");
        auto& away = window.addChild("Far");
        away.transform = {.position = {0, -20000}, .size = {500, 100}};
        far = &away.add<Text>("ずっと下の行");
        // A thin box above the window whose words, one a line, hang down into it.
        auto& box = window.addChild("Thin");
        box.transform = {.position = {0, 700}, .size = {10, 10}};
        thin = &box.add<Text>("占いに裏無い。占いに裏無い。占いに裏無い。",
                              TextStyle{.size = 40, .overflow = Overflow::Visible});
    });
    engine.scenes().load("Main");
    engine.frame(0.1);
    auto pictures = [&] {
        Painter painter;
        engine.draw(painter);
        int count = 0;
        for (const auto& c : painter.commands()) count += c.picture != nullptr;
        return count;
    };
    int before = pictures();
    far->object().transform.position = {0, 150};
    EXPECT_EQ(pictures(), before + 1);
    // Taken far away, the thin box's words are left out too: they were drawn for reaching in.
    thin->object().transform.position = {0, 30000};
    EXPECT_LT(pictures(), before + 1);
    EXPECT_EQ(Log::errorCount(), 0);
}

// Texts that a frame shows for the first time are laid out together after the walk; what is recorded must be what
// the next frame records, where every layout is at hand and each text is drawn in its place.
TEST(TextFrame, TextsLaidOutTogetherAreRecordedAsIfEachWereLaidOutInItsPlace) {
    Log::resetErrorCount();
    Engine engine;
    engine.scenes().define("Main", [&](Scene& s) {
        auto& window = s.root().addChild("Window");
        window.transform = {.size = {700, 900}};
        window.add<RectMask>();
        for (int i = 0; i < 8; ++i) {
            auto& row = window.addChild("Row");
            row.transform = {.position = {0, 380 - 110.f * i}, .size = {600, 100}, .scale = {1 + 0.1f * i, 1}};
            row.add<Image>(Sprite(), Color{0.1f * i, 0.2f, 0.3f, 1});
            auto& words = row.addChild("Words");
            words.transform = {.size = {i % 3 == 0 ? 0.f : 560.f, 90}};
            words.add<Text>(std::string("行") + std::to_string(i) + "：星の巡りは静かに、しかし確かに変わってゆく。",
                            TextStyle{.size = 28.f + 2 * i, .overflow = i % 2 ? Overflow::Shrink : Overflow::Visible});
            auto& mark = words.addChild("Mark");
            mark.transform = {.position = {250, 0}, .size = {40, 40}};
            mark.add<Image>(Sprite(), Color{1, 1, 1, 0.5f});
        }
    });
    engine.scenes().load("Main");
    engine.frame(0.1);
    Painter first, next;
    engine.draw(first);
    engine.draw(next);

    ASSERT_EQ(first.commands().size(), next.commands().size());
    int pictures = 0;
    for (std::size_t i = 0; i < next.commands().size(); ++i) {
        const auto &a = first.commands()[i], &b = next.commands()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.picture, b.picture);
        EXPECT_EQ(a.rect, b.rect);
        EXPECT_EQ(a.transform, b.transform);
        EXPECT_EQ(a.clip, b.clip);
        EXPECT_EQ(a.options.tint, b.options.tint);
        pictures += dynamic_cast<const TextPicture*>(b.picture.get()) != nullptr;
    }
    EXPECT_EQ(pictures, 8);
    ASSERT_EQ(first.captions().size(), next.captions().size());
    for (std::size_t i = 0; i < next.captions().size(); ++i) {
        EXPECT_EQ(first.captions()[i].text, next.captions()[i].text);
        EXPECT_EQ(first.captions()[i].area, next.captions()[i].area);
    }
    EXPECT_EQ(Log::errorCount(), 0);
}

}  // namespace
}  // namespace engine
