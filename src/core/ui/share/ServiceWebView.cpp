/*
 * Shows a web view on the address that a subclass gives through `page()`. OnEnable creates the
 * view and keeps it in `webViewObject`, through which going back and closing reach it.
 */
#include "core/ui/share/ServiceWebView.h"

#include "core/state/AppSetting.h"
#include "core/ui/share/ServicePages.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/WebView.h"

void ServiceWebView::OnEnable() {
    engine::Object& holder = scene().root().addChild("WebViewObject");
    auto& view = holder.add<engine::WebView>();
    webViewObject = view;
    view.init([](const std::string& url) { engine::logInfo("CallOnLoaded[{}]", url); });
    view.setMargins(50, 400, 50, 50);
    view.setVisibility(true);
    view.loadURL(page());
}

void ServiceWebView::Update() {
    if (engine().input().backPressed()) OnClickBackButton();
}

void ServiceWebView::OnClickBackButton() {
    // The reference is empty until OnEnable has run; a press before that does nothing.
    if (webViewObject) webViewObject->goBack();
}

void ServiceWebView::WebViewObjectDestroy() {
    if (!webViewObject) return;
    webViewObject->setVisibility(false);
    webViewObject->destroy();
}

std::string HelpWebView::page() const {
    // Read as the view opens, so a later change of account does not alter the address already
    // loaded.
    return ServicePages::SettingsPage(AppSetting::Account);
}

std::string InfoWebView::page() const {
    return ServicePages::NewsPage();
}
