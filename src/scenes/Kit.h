#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Theme.h"
#include "scenes/Backdrops.h"
#include "scenes/Icons.h"
#include "scenes/Theme.h"

namespace engine {
class CutoutFade;
class Image;
class InputField;
class Scene;
}  // namespace engine

class TalkPanelPlayer;

// The widget kit: short declarative helpers that place the app's elements in its look. Scene data calls them
// top to bottom; behaviour stays in the components they wire.
namespace kit {

using engine::Vec2;
using Tone = engine::looks::Tone;

// Where an element goes: centred on `at` in its parent, or next down the parent's column when `at` is not given;
// `size` zero takes the element's own.
struct Box {
    std::optional<Vec2> at;
    Vec2 size{};
};

// An object as scene data handles it.
class Node {
public:
    Node(engine::Object& object) : _object(&object) {}

    engine::Object& object() const { return *_object; }
    operator engine::Object&() const { return *_object; }
    operator engine::Object*() const { return _object; }
    engine::Object* operator->() const { return _object; }

    template <typename T, typename... Args>
    T& add(Args&&... args) const {
        return _object->add<T>(std::forward<Args>(args)...);
    }
    template <typename T>
    T* get() const {
        return _object->get<T>();
    }
    // A child by name or path; an engine error when it is missing.
    Node child(std::string_view path) const;

    Node hidden() const;
    Node named(std::string name) const;
    Node tagged(std::string tag) const;

private:
    engine::Object* _object;
};

// Stacks the elements placed without a point one below the other, from the top of its object down.
class Flow : public engine::Component {
public:
    Flow(float top, float gap) : top(top), gap(gap) {}

    float top;  // where the next element's upper edge goes, in local units
    float gap;

    // The centre of the next element of that size; moves the top below it.
    Vec2 place(Vec2 size);
};

// Keeps its object as wide as the words of its text, up to `maxWidth`, so that a row can centre words whose length
// changes.
class FitToText : public engine::Component {
public:
    explicit FitToText(float maxWidth) : maxWidth(maxWidth) {}
    float maxWidth;

protected:
    void Update() override;
};

// A new child of `parent` at its box: the point given, else next in the parent's flow.
Node place(Node parent, std::string name, Vec2 size, std::optional<Vec2> at = std::nullopt);

// ----- Screens

// The root of a scene's objects.
engine::Object& sceneRoot(engine::Scene& scene);

// The scene's screen: the full canvas "Canvas" with its group and backdrop, the full-screen fade "FadeCanvas"
// (drawn over the rest of the scene, covering it until the screen fades in), the music "Sound" and the "Voice"
// sources, and the dialog service, which the first screen of a run brings. Returns the canvas.
Node screen(engine::Scene& scene, Backdrop backdrop);
// The full-screen fade of the scene's screen.
engine::CutoutFade& fadeOf(engine::Scene& scene);
// The screen's controller on the object "Main", given the screen's fade.
template <typename Main, typename... Args>
Main& screenMain(engine::Scene& scene, Args&&... args);
// One step of a screen, the canvas's size, its elements stacked from the top.
Node step(Node canvas, std::string name);
// A plain container with a group, its elements stacked from its top.
Node group(Node parent, std::string name, Box box = {});
// Sets the opacity of the object's group, for the tracks of clips that fade a group in or out.
void groupAlpha(engine::Object& object, float alpha);

// ----- Words

// Words in a look; the height fits the words at the box's width (the parent's less its margins when not given).
Node label(Node parent, std::string text, const theme::Look& look = theme::look::body, Box box = {});
// Keeps a label's words on one line, smaller when they are long.
void oneLine(Node label);
// A screen's heading, between two gold flourishes.
Node heading(Node parent, std::string text, Box box = {});
// A wine ribbon with sparkles at its points, for names and announcements.
Node banner(Node parent, std::string text, Box box = {});
// Long words on ivory that a finger scrolls.
Node scrollingText(Node parent, std::string text, Box box);

// ----- Surfaces

struct PanelLook {
    Box box;
    Tone tone = Tone::Ivory;
    std::string title;  // on a wine tab over the upper edge, when given
    bool sparkles = true;
};
// A panel with scooped corners, a gold edge, a hairline and sparkles; its elements stack inside its padding.
Node panel(Node parent, PanelLook look);
Node image(Node parent, engine::Sprite sprite, Box box = {});
// The user's points on a dark pill with a gold coin, as "1,280pt".
Node pointsBadge(Node parent, int points, Box box = {});

// ----- Buttons

// A button yet to be placed: its words, its tone and what a press does.
struct ButtonSpec {
    std::string label;
    Tone tone = Tone::Navy;
    std::function<void()> action;
    std::string name = "Button";
    std::string labelName = "Label";
    // Anything more that the button's object needs, such as a component that a press also calls.
    std::function<void(engine::Object& button)> setup;

    ButtonSpec& named(std::string objectName) {
        name = std::move(objectName);
        return *this;
    }
    ButtonSpec& labelNamed(std::string objectName) {
        labelName = std::move(objectName);
        return *this;
    }
    ButtonSpec& with(std::function<void(engine::Object&)> more) {
        setup = std::move(more);
        return *this;
    }
};

// A call of a component's method that does nothing once the component is gone.
template <typename T, typename Base>
std::function<void()> bind(T& target, void (Base::*method)()) {
    static_assert(std::is_base_of_v<Base, T>);
    engine::Ref<T> ref(&target);
    return [ref, method] {
        if (ref) (static_cast<Base*>(ref.get())->*method)();
    };
}

// The one main action of a screen, in gold.
inline ButtonSpec primary(std::string label, std::function<void()> action = {}) {
    return {.label = std::move(label), .tone = Tone::Gold, .action = std::move(action)};
}
template <typename T, typename Base>
ButtonSpec primary(std::string label, T& target, void (Base::*method)()) {
    return primary(std::move(label), bind(target, method));
}
// Every other action, in navy.
inline ButtonSpec secondary(std::string label, std::function<void()> action = {}) {
    return {.label = std::move(label), .tone = Tone::Navy, .action = std::move(action)};
}
template <typename T, typename Base>
ButtonSpec secondary(std::string label, T& target, void (Base::*method)()) {
    return secondary(std::move(label), bind(target, method));
}

Node button(Node parent, ButtonSpec spec, Box box = {});
// Buttons side by side, the main action last.
Node buttonRow(Node parent, std::vector<ButtonSpec> buttons, Box box = {});
// A round navy button with a gold emblem.
Node iconButton(Node parent, Icon icon, std::function<void()> action, Box box = {});
// The bar across the top of a screen: an optional back button, the title and the user's points.
Node titleBar(Node canvas, std::string title, std::function<void()> back = {}, std::optional<int> points = {});

// ----- Speech

struct BalloonLook {
    Box box{.size = {700, 250}};
    std::string name;  // the speaker, on a wine tag at the upper left
    enum class Tail { Left, Right, None } tail = Tail::Left;
};
// A speech balloon "TalkBg" with its words "TalkText" revealed character by character; its animator pops it open
// when shown and closes it when the flag "finished" is set.
Node balloon(Node parent, BalloonLook look = {});
// A talk panel: the player on `parent`'s new child "TalkPanel" with its balloon, and the portrait it changes.
TalkPanelPlayer& talkPanel(Node parent, BalloonLook look = {}, engine::Image* portrait = nullptr);

// ----- Typing

struct FieldLook {
    Box box;
    bool password = false;
    int characterLimit = 0;
};
// An ivory box with a gold edge that the user types into.
engine::InputField& inputField(Node parent, std::string placeholder, FieldLook look = {});

// ----- Pictures of the kit's own

engine::Sprite shapeSprite(const engine::ShapeStyle& style, Vec2 size);

template <typename Main, typename... Args>
Main& screenMain(engine::Scene& scene, Args&&... args) {
    Main& main = sceneRoot(scene).addChild("Main").template add<Main>(std::forward<Args>(args)...);
    main.fadeCanvas = &fadeOf(scene);
    return main;
}

}  // namespace kit
