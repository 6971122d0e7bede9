/*
 * Stores the text and link in static fields, which all instances share, then sends them as one
 * plain-text extra with a line break between. ShareLink reads those fields, so ShareScript fills
 * them first.
 */
#include "app/Shell/Share.h"

#include "services/Services.h"

namespace Shell {

void Share::ShareScript(const std::string& url, const std::string& text) {
  shareText = text;
  gameLink = url;
  ShareLink();
}

void Share::ShareLink() {
  using services::AndroidIntent;
  AndroidIntent intent;
  intent.action = AndroidIntent::kActionSend;
  intent.extras = {{AndroidIntent::kExtraText, shareText + "\n" + gameLink}};
  intent.type = "text/plain";
  services::Services::Current().Get<services::AndroidBridge>().StartActivity(intent);
}

}  // namespace Shell
