#pragma once

#include <string>

namespace Shell {

// The device's push registration: its token kept under "FcmToken" and sent on request.
class PushRegistration {
 public:
  static constexpr const char* kTopic = "/topics/all";

  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived();
  // Sends "/authAPI/v1/updateFCM" to address, not waiting for the answer.
  static void Upload(const std::string& address);
};

}  // namespace Shell
