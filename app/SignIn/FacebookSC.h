#pragma once

#include <memory>
#include <string>

#include "app/SignIn/SignInAttempt.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "services/facebook/FacebookSdk.h"

namespace engine {
class WebRequest;
}

namespace SignIn {

// Facebook sign-in: the Graph API profile goes to the platform's login endpoint. Kept alive
// once created. A sign-in starts only when the screen's attempt is free, and what arrives for an
// attempt that is over is ignored.
class FacebookSC : public engine::Behaviour {
 public:
  static constexpr const char* kProfileQuery = "/me?fields=id,name,picture.height(961),email";

  std::string Conturl;                 // the login address
  engine::Ref<SignInAttempt> attempt;  // the sign-in screen's; without it no sign-in starts

  FacebookSC();
  void Start() override;

  void FacebookLogin();
  void FacebookLogout();

 private:
  using Ticket = SignInAttempt::Ticket;

  static void OnInitComplete();
  void OnLoginResult(const Ticket& ticket);
  void OnProfile(const Ticket& ticket, const services::FacebookGraphResult& result);
  engine::Routine AwaitLogin(std::shared_ptr<engine::WebRequest> request, Ticket ticket);
};

}  // namespace SignIn
