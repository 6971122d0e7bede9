#pragma once

#include <string>
#include <utility>

#include "server/FormFields.h"
#include "server/PlatformStore.h"
#include "server/Reply.h"

namespace server {

// The platform's form-POST endpoints. Each reads its form and answers; the router records it.
class PlatformEndpoints {
 public:
  PlatformEndpoints(PlatformStore& store, std::string baseUrl);

  Reply Countries(const FormFields& form);        // /config/v1/getCountries
  Reply Login(const FormFields& form);            // /authAPI/v1/login
  Reply UpdatePushToken(const FormFields& form);  // /authAPI/v1/updateFCM
  Reply Refer(const FormFields& form);            // /authAPI/v1/refer
  Reply UpdateFriends(const FormFields& form);    // /authAPI/v1/updateFriends
  Reply UpdateScore(const FormFields& form);      // /playAPI/v1/updateScore

 private:
  bool IsPlayer(const std::string& uid);
  // Why a score form is refused, with the status to answer; no reason when it is sound.
  std::pair<int, std::string> ScoreProblem(const FormFields& form);

  PlatformStore& store_;
  std::string baseUrl_;
};

}  // namespace server
