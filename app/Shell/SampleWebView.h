#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "services/webview/WebView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Shell {

// The portal scene's controller: shows the platform's portal full-screen and carries out the
// commands its page sends over the script bridge.
class SampleWebView : public engine::Behaviour {
 public:
  static constexpr const char* kLoadErrorToast = "Something went wrong!........";

  engine::Ref<engine::Text> status;
  engine::Ref<engine::GameObject> logoutObject;
  std::string DeepLinkUrl;
  bool DeepTemp = false;
  std::string upfam;
  std::string refUrl;
  std::string facebookSendFBurl;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The page-loading routine: a new web view on top showing address.
  void OpenPage(const std::string& address);
  const std::shared_ptr<services::WebView>& CurrentWebView() const { return webView_; }

  // The web view's callbacks.
  void CallFromJS(const std::string& message);
  void CallOnError(const std::string& error);

  void OnDeepLink(const std::string& link);

 private:
  void ShowStatus(const std::string& text);
  void PlayStatusAnimation();
  void SetUpFacebook();
  // Views whose page failed are let go, outside their own callbacks, once a reload lies over
  // them: endless reloads against a failing host do not pile up views.
  void ReleaseFailedViews();

  std::shared_ptr<services::WebView> webView_;
  std::vector<std::shared_ptr<services::WebView>> webViews_;
  std::vector<std::weak_ptr<services::WebView>> failed_;
  engine::EventToken linkToken_;
  engine::EventToken pushTokenToken_;
  engine::EventToken pushMessageToken_;
};

}  // namespace Shell
