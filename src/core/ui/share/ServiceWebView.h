#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class WebView;
}  // namespace engine

// A page of the service site shown inside the app, over the screen, from the moment the component is enabled.
// The back key and the screen's back button go one page back; the screen's close button removes the view.
class ServiceWebView : public engine::Component {
public:
    engine::Ref<engine::Object> errorText;  // placed by the screen; the view shows its own error page
    engine::Ref<engine::WebView> webViewObject;

    void OnClickBackButton();
    void WebViewObjectDestroy();

protected:
    void OnEnable() override;
    void Update() override;

    // The address that the view opens.
    virtual std::string page() const = 0;
};

// The settings page for the user's backup account.
class HelpWebView final : public ServiceWebView {
protected:
    std::string page() const override;
};

// The news page.
class InfoWebView final : public ServiceWebView {
protected:
    std::string page() const override;
};
