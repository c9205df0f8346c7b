#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Dropdown;
class InputField;
class Object;
}  // namespace engine

namespace BundleUtil {

// The error panel's close button: back to the title, with the bundles dropped so that the next visit to the loading
// screen starts afresh.
class BundleClose : public engine::Component {
public:
    engine::Ref<engine::Object> errorCanvas;  // the panel's root

    // Bound to the button; works once.
    void OnClick();

protected:
    void Start() override;

private:
    bool _click = false;
};

// The error panel's retry: downloads again from the address and protocol given on the panel, for the rest of the
// run. With the address field empty it shows the error text and the panel again.
class BundleRetry : public engine::Component {
public:
    engine::Ref<engine::InputField> url;
    engine::Ref<engine::Dropdown> protocol;  // option 1 HTTPS, option 0 HTTP
    engine::Ref<engine::Object> errorText;

    // Bound to the button.
    void OnClick();

protected:
    void Start() override;
};

// Fades the object "ErrorCanvasPanel" out over 0.3 s of unscaled time, then runs `then`.
engine::Routine fadeOutErrorPanel(engine::Component& owner, std::function<void()> then);
// Shows it again at once.
void showErrorPanel(engine::Component& owner);

}  // namespace BundleUtil
