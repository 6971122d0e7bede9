/*
 * Puts an account dialog in front of the headless Google plugin: SignIn turns the dialog's answer
 * into the plugin's next result, then calls the plugin. The other calls are forwarded unchanged.
 */
#include "desktop/DialogGoogleSignIn.h"

namespace desktop {

DialogGoogleSignIn::DialogGoogleSignIn(services::HeadlessGoogleSignIn& plugin, GtkWindow* parent,
                                       std::optional<Account> development)
    : plugin_(plugin),
      parent_(GTK_WINDOW(g_object_ref(parent))),
      development_(std::move(development)) {}

DialogGoogleSignIn::~DialogGoogleSignIn() {
  g_object_unref(parent_);
}

void DialogGoogleSignIn::Configure(const services::GoogleSignInConfiguration& configuration) {
  plugin_.Configure(configuration);
}

void DialogGoogleSignIn::SignIn(Callback onCompleted) {
  // The callback captures the plugin, not this object, so the plugin must still exist when the
  // dialog is answered.
  AccountDialog::Ask(
      parent_, "Google", development_,
      [&plugin = plugin_, onCompleted = std::move(onCompleted)](std::optional<Account> account) {
        if (account) {
          // No Google behind it: the token only marks where the account came from.
          plugin.SucceedWith({account->email, account->name, "desktop-account:" + account->email,
                              account->photoUrl});
        } else {
          plugin.CancelSignIn();
        }
        // Reached for an account and for a cancel alike; the outcome has to be set first, since
        // this call is what reports it.
        plugin.SignIn(onCompleted);
      });
}

void DialogGoogleSignIn::SignInSilently(Callback onCompleted) {
  plugin_.SignInSilently(std::move(onCompleted));
}

void DialogGoogleSignIn::SignOut() {
  plugin_.SignOut();
}

void DialogGoogleSignIn::Disconnect() {
  plugin_.Disconnect();
}

}  // namespace desktop
