#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "services/facebook/FacebookSdk.h"

namespace engine {
class WebRequest;
}

namespace SignIn {

// Facebook sign-in: the Graph API profile goes to the platform's login endpoint. Kept alive
// once created.
class FacebookSC : public engine::Behaviour {
 public:
  static constexpr const char* kProfileQuery = "/me?fields=id,name,picture.height(961),email";

  std::string Conturl;  // the login address

  FacebookSC();
  void Start() override;

  void FacebookLogin();
  void FacebookLogout();

 private:
  static void OnInitComplete();
  void OnLoginResult();
  void OnProfile(const services::FacebookGraphResult& result);
  engine::Routine AwaitLogin(std::shared_ptr<engine::WebRequest> request);
};

}  // namespace SignIn
