#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

// A button's way into another screen. While the app has no screen of that name the entry shows its lock mark and a
// press tells, in a small dialog, that the place opens soon; so no press leaves the user in front of nothing.
class SceneEntry : public engine::Component {
public:
    std::string sceneName;
    std::function<void()> enter;  // the way in, once the screen is there
    std::function<bool()> ready;  // when given, what else the place needs before it opens
    engine::Ref<engine::Object> lockMark;
    std::string title;  // what the dialog calls the place
    std::string note = "まもなく公開いたします。\nもうしばらくお待ちください。";

    // Goes in, or explains why not.
    void OnClick();
    bool open() const;

protected:
    void Start() override;
};
