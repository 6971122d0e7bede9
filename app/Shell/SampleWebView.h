#pragma once

#include <memory>
#include <string>

#include "app/Shell/ReloadBackOff.h"
#include "app/Shell/ShownWebViews.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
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

  // The page-loading routine for the portal's own page: a new web view on top, in place of
  // the earlier portal view and of any page opened over it.
  void OpenPortal(const std::string& address);
  // The page-loading routine for a page opened over the portal, in place of an earlier one.
  void OpenPage(const std::string& address);
  const std::shared_ptr<services::WebView>& CurrentWebView() const { return views_.Top(); }

  // The web view's callbacks.
  void CallFromJS(const std::string& message);
  void CallOnError(const std::string& error);

  void OnDeepLink(const std::string& link);

 private:
  void ShowStatus(const std::string& text);
  void PlayStatusAnimation();
  void SetUpFacebook();
  // A new view loading address, or nothing when the address is refused.
  std::shared_ptr<services::WebView> NewView(const std::string& address);
  engine::Routine ReloadPortalAfter(double seconds);

  ShownWebViews views_;  // one portal view and at most one page over it
  ReloadBackOff reloads_;
  bool reloadPending_ = false;
  engine::EventToken linkToken_;
  engine::EventToken pushTokenToken_;
  engine::EventToken pushMessageToken_;
};

}  // namespace Shell
