#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "desktop/AccountDialog.h"
#include "services/google/HeadlessGoogleSignIn.h"

namespace desktop {

// Google sign-in on a desktop: an interactive sign-in asks for the account in a dialog, then the
// headless plugin answers with it (or with a cancel), journaled as any other call. Silent
// sign-ins and the rest go straight to the headless plugin.
class DialogGoogleSignIn final : public services::GoogleSignIn {
 public:
  DialogGoogleSignIn(services::HeadlessGoogleSignIn& plugin, GtkWindow* parent,
                     std::optional<Account> development);
  ~DialogGoogleSignIn() override;
  DialogGoogleSignIn(const DialogGoogleSignIn&) = delete;
  DialogGoogleSignIn& operator=(const DialogGoogleSignIn&) = delete;

  void Configure(const services::GoogleSignInConfiguration& configuration) override;
  void SignIn(Callback onCompleted) override;
  void SignInSilently(Callback onCompleted) override;
  void SignOut() override;
  void Disconnect() override;

 private:
  services::HeadlessGoogleSignIn& plugin_;
  GtkWindow* parent_;
  std::optional<Account> development_;
};

}  // namespace desktop
