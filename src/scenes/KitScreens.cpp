/*
 * Lays the ground for the other helpers: handling nodes, placing children and making the objects a
 * screen starts with. Placement runs through place, which takes the given point or else asks the
 * parent's Flow for the next one. The Flow moves its top down with each request, so the order of
 * calls is the order on the screen. Objects are found again by name, so screen has to run before
 * fadeOf looks for "FadeCanvas".
 */
#include <utility>

#include "core/ui/DialogMain.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "scenes/Kit.h"

namespace kit {
namespace {

// Moves its object to the end of its siblings once the scene is built, so that it is drawn over them.
class DrawnLast : public engine::Component {
protected:
    void Awake() override { object().setAsLastSibling(); }
};

// The dialog service lives in the scene of objects that outlive loads; the first screen of a run makes it.
void ensureDialogService(engine::Scene& scene) {
    auto& scenes = scene.engine().scenes();
    // Both roots are searched, since the service may already be among the persistent objects or
    // still hang under this scene's root. Either one is enough to keep a second from being made.
    if (scenes.persistent().root().find("DialogMain") || scene.root().find("DialogMain")) return;
    engine::Object& service = scene.root().addChild("DialogMain");
    service.add<DialogMain>();
    engine::Object& canvas = service.addChild("DialogCanvas");
    canvas.transform.size = theme::size::canvas;
    canvas.add<engine::AudioSource>();
}

}  // namespace

Node Node::child(std::string_view path) const {
    auto* found = _object->find(path);
    if (!found) {
        engine::engineError("kit: {} has no child \"{}\"", _object->name(), path);
        // A Node has no empty state, so the node itself is the fallback, and calls chained after
        // this one act on it.
        return *this;
    }
    return *found;
}

// Const, like its neighbours, because a Node is only a pointer: the object changes, not the
// handle, and the returned copy lets calls be chained.
Node Node::hidden() const {
    _object->setActive(false);
    return *this;
}

Node Node::named(std::string name) const {
    _object->setName(std::move(name));
    return *this;
}

Node Node::tagged(std::string tag) const {
    _object->setTag(std::move(tag));
    return *this;
}

Vec2 Flow::place(Vec2 size) {
    // With top at 500 and a gap of 20, an element 100 high is centred at 450 and leaves top at
    // 380; one of 60 then goes to 350 and leaves 300.
    Vec2 centre{0, top - size.y / 2};
    top -= size.y + gap;
    return centre;
}

Node place(Node parent, std::string name, Vec2 size, std::optional<Vec2> at) {
    engine::Object& made = parent->addChild(std::move(name));
    made.transform.size = size;
    // A given point leaves the flow's top where it was, so an element can be pinned without
    // shifting the stack. With neither a point nor a Flow, the object keeps the position it was
    // made with.
    if (at)
        made.transform.position = *at;
    else if (auto* flow = parent.get<Flow>())
        made.transform.position = flow->place(size);
    return made;
}

engine::Object& sceneRoot(engine::Scene& scene) {
    return scene.root();
}

engine::Sprite shapeSprite(const engine::ShapeStyle& style, Vec2 size) {
    return engine::Sprite("shape", size, engine::ShapePicture::shared(style));
}

Node screen(engine::Scene& scene, Backdrop backdrop) {
    engine::Object& canvas = scene.root().addChild("Canvas");
    canvas.transform.size = theme::size::canvas;
    canvas.add<engine::CanvasGroup>();
    // A backdrop without a sprite adds no object at all.
    if (auto sprite = backdropSprite(backdrop)) {
        engine::Object& back = canvas.addChild("Backdrop");
        back.transform.size = theme::size::canvas;
        back.add<engine::Image>(sprite).raycastTarget = false;
    }

    engine::Object& fade = scene.root().addChild("FadeCanvas");
    fade.transform.size = theme::size::canvas;
    auto& cover = fade.add<engine::CutoutFade>();
    cover.color = theme::color::night;
    fade.add<DrawnLast>();

    // Music repeats until it is stopped; the voice source below is left without a loop.
    scene.root().addChild("Sound").add<engine::AudioSource>().setLoop(true);
    scene.root().addChild("Voice").add<engine::AudioSource>();
    ensureDialogService(scene);
    return canvas;
}

engine::CutoutFade& fadeOf(engine::Scene& scene) {
    auto* fade = scene.root().find("FadeCanvas");
    auto* cover = fade ? fade->get<engine::CutoutFade>() : nullptr;
    if (!cover) {
        engine::engineError("kit: the scene {} has no screen fade", scene.name());
        // The caller is owed a reference, so a bare fade is made, without the canvas size and
        // night colour that screen sets.
        return scene.root().addChild("FadeCanvas").add<engine::CutoutFade>();
    }
    return *cover;
}

Node step(Node canvas, std::string name) {
    // Added directly rather than through place, so steps lie over one another at full canvas size
    // instead of being stacked.
    engine::Object& made = canvas->addChild(std::move(name));
    made.transform.size = theme::size::canvas;
    made.add<Flow>(theme::size::canvas.y / 2 - theme::size::topInset, theme::size::gap);
    return made;
}

Node group(Node parent, std::string name, Box box) {
    // Without a width the group copies its parent's size, and in a parent with a flow it uses up
    // that whole height.
    Vec2 size = box.size.x > 0 ? box.size : parent->transform.size;
    Node made = place(parent, std::move(name), size, box.at);
    made.add<engine::CanvasGroup>();
    made.add<Flow>(size.y / 2, theme::size::gap);
    return made;
}

void groupAlpha(engine::Object& object, float alpha) {
    // An object without a CanvasGroup is left as it is.
    if (auto* group = object.get<engine::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace kit
