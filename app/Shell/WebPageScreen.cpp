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
  Open(address);
}

void WebPageScreen::Update() {
  ConnectivityWatch::Apply();
}

void WebPageScreen::Open(const std::string& address) {
  auto loaded = std::make_shared<std::weak_ptr<services::WebView>>();
  services::WebViewCallbacks callbacks{
      [this](const std::string& message) { OnMessage(message); },
      [this](const std::string& error) {
        engine::Log::Info("CallOnError[" + error + "]");
        ShowStatus(error);
      },
      [loaded](const std::string& url) {
        engine::Log::Info("CallOnLoaded[" + url + "]");
        if (auto view = loaded->lock()) view->EvaluateJS(PageLoader::kUserAgentScript);
      },
      [](const std::string& url) { engine::Log::Info("CallOnStarted[" + url + "]"); },
  };
  webView_ = PageLoader::Create(std::move(callbacks), Margins());
  *loaded = webView_;
  webViews_.push_back(webView_);
  StartRoutine(PageLoader::Load(webView_, address));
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
