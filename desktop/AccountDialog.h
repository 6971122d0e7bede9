#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

#include "launch/DevelopmentAccount.h"

namespace desktop {

using Account = Launch::DevelopmentAccount;

// The desktop form of a provider's sign-in: a small modal window over the app offering the
// development account (when one is configured) or an account the player types in. Its controls
// are named "development-account", "email", "name", "sign-in" and "cancel".
class AccountDialog {
 public:
  // Nothing when the player cancels or closes the window.
  using Answer = std::function<void(std::optional<Account>)>;

  // Answers once, from the GTK main loop; not at all when the dialog goes with its parent.
  static void Ask(GtkWindow* parent, const std::string& provider,
                  const std::optional<Account>& development, Answer answer);

  // A typed account needs an address with a name and a domain; a missing name comes from the
  // address.
  static std::optional<Account> Typed(const std::string& email, const std::string& name);
};

}  // namespace desktop
