#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/core/Properties.h"

namespace services {

struct FacebookLoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
};

struct FacebookGraphResult {
  std::string rawResult;  // empty when the call failed
  std::string error;
};

// The Facebook SDK as the app uses it.
class FacebookSdk {
 public:
  using InitCallback = std::function<void()>;
  // True when the app is shown again, false when the SDK covers it.
  using VisibilityCallback = std::function<void(bool isAppShown)>;
  using LoginCallback = std::function<void(const FacebookLoginResult&)>;
  using GraphCallback = std::function<void(const FacebookGraphResult&)>;

  virtual ~FacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(InitCallback onInitComplete, VisibilityCallback onVisibility) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        LoginCallback onResult) = 0;
  virtual bool IsLoggedIn() const = 0;
  // A Graph API GET, e.g. "/me?fields=id,friends"; the answer comes as raw text.
  virtual void GraphGet(const std::string& query, GraphCallback onResult) = 0;
  virtual void ShareLink(const std::string& contentUrl, const std::string& title,
                         const std::string& description) = 0;
  virtual void AppRequest(const std::string& message, const std::string& title,
                          const std::string& data) = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const Properties& parameters) = 0;
  virtual void LogOut() = 0;
};

}  // namespace services
