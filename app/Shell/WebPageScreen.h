#pragma once

#include <memory>
#include <string>

#include "app/Shell/ShownWebViews.h"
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

  const std::shared_ptr<services::WebView>& CurrentWebView() const { return views_.Top(); }

 protected:
  virtual std::string Address() const = 0;
  virtual services::WebViewMargins Margins() const = 0;
  virtual void OnCommand(const std::string& /*message*/) {}
  // Opens a page over the screen's own, in place of one opened earlier.
  void Open(const std::string& address);

 private:
  // A new view loading address, or nothing when the address is refused.
  std::shared_ptr<services::WebView> NewView(const std::string& address);
  void OnMessage(const std::string& message);
  void ShowStatus(const std::string& text);

  ShownWebViews views_;
};

}  // namespace Shell
