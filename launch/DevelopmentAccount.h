#pragma once

#include <optional>
#include <string>

#include "services/settings/Settings.h"

namespace services {
struct HeadlessBackends;
}

namespace Launch {

// The account the sign-in providers answer with in headless runs and offer in the window's
// sign-in dialogs, named by TOLVANE_DEV_ACCOUNT_EMAIL, _NAME, _PHOTO and _OUTCOME ("success",
// "cancel", "fail"); also the account a player types into a window's dialog.
struct DevelopmentAccount {
  enum class Outcome { Success, Cancel, Fail };

  std::string email;
  std::string name;
  std::string photoUrl;  // may be empty: an account without a photo
  Outcome outcome = Outcome::Success;

  // Nothing unless an e-mail is given; a missing name is the e-mail; an unknown outcome is
  // logged and read as success.
  static std::optional<DevelopmentAccount> Read(const services::Settings& settings);

  // Google sign-in, the Facebook login and the Facebook profile answer as this account.
  void Script(services::HeadlessBackends& backends) const;
  // The Graph API's reply to the profile query.
  std::string GraphProfile() const;
  std::string FacebookId() const;
};

}  // namespace Launch
