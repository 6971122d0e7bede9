/*
 * Creates a web view for the subclass's address on enable and routes its callbacks back to the
 * screen. Messages pass through OnMessage to the status text and then to the subclass's OnCommand,
 * while errors reach only the log and the status text. Messages and errors count only while views_
 * still holds their view.
 */
#include "app/Shell/WebPageScreen.h"

#include "app/Shell/ConnectivityWatch.h"
#include "app/Shell/PageLoader.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Shell {

void WebPageScreen::OnEnable() {
  const std::string address = Address();
  engine::Log::Info(address);
  // A refused address gives null here, which still clears the earlier views and leaves
  // CurrentWebView empty.
  views_.ShowOwn(NewView(address));
}

void WebPageScreen::Update() {
  ConnectivityWatch::Apply();
}

void WebPageScreen::Open(const std::string& address) {
  // Unlike OnEnable, a refused address changes nothing: the page already on top stays.
  if (auto view = NewView(address)) views_.ShowOpened(std::move(view));
}

std::shared_ptr<services::WebView> WebPageScreen::NewView(const std::string& address) {
  if (!PageLoader::CanOpen(address)) return nullptr;
  // The callbacks are needed before the view exists, so they share this slot, filled in after
  // Create. It holds a weak pointer because a strong one would let the view's own callbacks keep
  // it alive.
  auto self = std::make_shared<std::weak_ptr<services::WebView>>();
  services::WebViewCallbacks callbacks{
      [this, self](const std::string& message) {
        if (views_.Shows(self->lock())) OnMessage(message);
      },
      [this, self](const std::string& error) {
        if (!views_.Shows(self->lock())) return;
        engine::Log::Info("CallOnError[" + error + "]");
        ShowStatus(error);
      },
      [self](const std::string& url) {
        engine::Log::Info("CallOnLoaded[" + url + "]");
        if (auto view = self->lock()) view->EvaluateJS(PageLoader::kUserAgentScript);
      },
      [](const std::string& url) { engine::Log::Info("CallOnStarted[" + url + "]"); },
  };
  auto view = PageLoader::Create(std::move(callbacks), Margins());
  *self = view;
  // The slot is filled by now, so callbacks raised by the load can find their view.
  StartRoutine(PageLoader::Load(view, address));
  return view;
}

void WebPageScreen::OnMessage(const std::string& message) {
  engine::Log::Info("CallFromJS[" + message + "]");
  ShowStatus(message);
  OnCommand(message);
}

void WebPageScreen::ShowStatus(const std::string& text) {
  if (!status) return;
  status->SetText(text);
  if (auto* animation = status->GetComponent<engine::Animation>()) animation->Play();
}

}  // namespace Shell
