/*
 * Splits a deep link into key and value, sorts it by its key and acts on it. A page link is stored
 * and opened in the portal, a referral is posted to the server, and an unknown key is only logged.
 */
#include "app/Shell/DeepLink.h"

#include "app/Shell/PortalUrl.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SampleWebView.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"

namespace Shell {

std::optional<DeepLink::Parts> DeepLink::Split(std::string_view address) {
  const std::size_t first = address.find('=');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view rest = address.substr(first + 1);
  // "openurl=shop=2" gives the key "openurl" and the value "shop"; without a second "=" the value
  // is all the rest.
  return Parts{std::string(address.substr(0, first)), std::string(rest.substr(0, rest.find('=')))};
}

DeepLink::Kind DeepLink::KindOf(std::string_view key) {
  // Looks for the word anywhere in the key, and "url" wins when both words are in it.
  if (key.find("url") != std::string_view::npos) return Kind::Page;
  if (key.find("ref") != std::string_view::npos) return Kind::Referral;
  return Kind::Unknown;
}

bool DeepLink::Handle(SampleWebView& portal, std::string_view address) {
  const auto parts = Split(address);
  if (!parts) return false;
  switch (KindOf(parts->key)) {
    case Kind::Page:
      engine::Prefs::SetString(Keys::kDeepUrl, parts->value);
      portal.OpenPortal(PortalUrl::WithPage(PortalUrl::FromStore(), parts->value));
      break;
    case Kind::Referral: {
      const std::string uid = engine::Prefs::GetString(Keys::kUid);
      // A user's own referral is not posted, but the link still counts as handled.
      if (parts->value == uid) break;
      engine::WebForm form;
      form.AddField("uid", uid);
      form.AddField("refer", parts->value);
      // Sent without waiting; the result is not looked at here.
      engine::WebRequest::Post(portal.refUrl, form)->Send();
      break;
    }
    case Kind::Unknown:
      engine::Log::Info("dont even try this.......");
      break;
  }
  return true;
}

}  // namespace Shell
