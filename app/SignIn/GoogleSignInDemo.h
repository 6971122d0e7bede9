#pragma once

#include <memory>
#include <string>

#include "app/SignIn/SignInAttempt.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "services/auth/AuthService.h"
#include "services/google/GoogleSignIn.h"

namespace engine {
class WebRequest;
}

namespace SignIn {

// Google sign-in: the plugin's account goes to the platform's login endpoint, with a parallel
// sign-in to the authentication service by the account's ID token. Kept alive once created. A
// sign-in starts only when the screen's attempt is free, and what arrives for an attempt that is
// over is ignored.
class GoogleSignInDemo : public engine::Behaviour {
 public:
  std::string webClientId;
  std::string GmailUrl;
  services::AuthService* auth = nullptr;  // set once its dependencies are confirmed
  services::GoogleSignInConfiguration configuration;
  engine::Ref<SignInAttempt> attempt;  // the sign-in screen's; without it no sign-in starts

  GoogleSignInDemo();
  void Start() override;

  void SignInWithGoogle();
  void OnSignIn();
  void OnSignInSilently();
  void OnGamesSignIn();
  void SignOutFromGoogle();
  void OnSignOut();
  void OnDisconnect();

  // The toast for a failed credential sign-in.
  static std::string AuthErrorText(const services::AuthError& error);

 private:
  using Ticket = SignInAttempt::Ticket;

  services::GoogleSignInConfiguration Configured(bool gameSignIn) const;
  services::GoogleSignIn::Callback Completion(Ticket ticket);
  void OnAuthenticationFinished(const Ticket& ticket, const services::GoogleSignInResult& result);
  void SignInToAuthService(const std::string& idToken, Ticket ticket);
  engine::Routine AwaitLogin(std::shared_ptr<engine::WebRequest> request, Ticket ticket);
};

}  // namespace SignIn
