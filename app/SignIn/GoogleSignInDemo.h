#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "services/auth/AuthService.h"
#include "services/google/GoogleSignIn.h"

namespace engine {
class WebRequest;
}

namespace SignIn {

// Google sign-in: the plugin's account goes to the platform's login endpoint, with a parallel
// sign-in to the authentication service by the account's ID token. Kept alive once created.
class GoogleSignInDemo : public engine::Behaviour {
 public:
  std::string webClientId;
  std::string GmailUrl;
  services::AuthService* auth = nullptr;  // set once its dependencies are confirmed
  services::GoogleSignInConfiguration configuration;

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
  services::GoogleSignInConfiguration Configured(bool gameSignIn) const;
  services::GoogleSignIn::Callback Completion();
  void OnAuthenticationFinished(const services::GoogleSignInResult& result);
  void SignInToAuthService(const std::string& idToken);
  engine::Routine AwaitLogin(std::shared_ptr<engine::WebRequest> request);
};

}  // namespace SignIn
