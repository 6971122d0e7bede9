#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "services/webview/WebView.h"

namespace engine {
class Text;
}

namespace Shell {

// A secondary screen showing a web page, watching the network; what it opens, where the view
// sits and which messages are commands are its kind's choice.
class WebPageScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> status;

  void OnEnable() override;
  void Update() override;

  const std::shared_ptr<services::WebView>& CurrentWebView() const { return webView_; }

 protected:
  virtual std::string Address() const = 0;
  virtual services::WebViewMargins Margins() const = 0;
  virtual void OnCommand(const std::string& /*message*/) {}
  void Open(const std::string& address);

 private:
  void OnMessage(const std::string& message);
  void ShowStatus(const std::string& text);

  std::shared_ptr<services::WebView> webView_;
  std::vector<std::shared_ptr<services::WebView>> webViews_;
};

}  // namespace Shell
