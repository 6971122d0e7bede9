#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "desktop/AccountDialog.h"
#include "services/facebook/HeadlessFacebookSdk.h"

namespace desktop {

// The Facebook SDK on a desktop: a login asks for the account in a dialog; the headless SDK then
// logs in (or is cancelled) and answers the Graph API's profile and friends queries for that
// account. Everything else goes straight to the headless SDK, journaled as usual.
class DialogFacebookSdk final : public services::FacebookSdk {
 public:
  DialogFacebookSdk(services::HeadlessFacebookSdk& sdk, GtkWindow* parent,
                    std::optional<Account> development);
  ~DialogFacebookSdk() override;
  DialogFacebookSdk(const DialogFacebookSdk&) = delete;
  DialogFacebookSdk& operator=(const DialogFacebookSdk&) = delete;

  bool IsInitialized() const override { return sdk_.IsInitialized(); }
  void Init(InitCallback onInitComplete, VisibilityCallback onVisibility) override;
  void ActivateApp() override { sdk_.ActivateApp(); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                LoginCallback onResult) override;
  bool IsLoggedIn() const override { return sdk_.IsLoggedIn(); }
  void GraphGet(const std::string& query, GraphCallback onResult) override;
  void ShareLink(const std::string& contentUrl, const std::string& title,
                 const std::string& description) override;
  void AppRequest(const std::string& message, const std::string& title,
                  const std::string& data) override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const services::Properties& parameters) override;
  void LogOut() override { sdk_.LogOut(); }

 private:
  services::HeadlessFacebookSdk& sdk_;
  GtkWindow* parent_;
  std::optional<Account> development_;
};

}  // namespace desktop
