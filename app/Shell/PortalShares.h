#pragma once

#include <string>

#include "engine/routines/Routine.h"

namespace Shell {

// The portal's shares through the share sheet and the Facebook SDK, under the brand "Tolvane".
class PortalShares {
 public:
  static constexpr const char* kSubject = "Tolvane";
  static constexpr const char* kWhatsApp = "com.whatsapp";
  static constexpr const char* kPictureFile = "share.png";
  static constexpr const char* kPictureRoutine = "SharePicture";

  // At the end of the frame: the text under "textshare".
  static engine::Routine ShareText();
  // At the end of the frame, when WhatsApp is installed: the text under "WaShare" to it.
  static engine::Routine ShareToWhatsApp();
  // The picture at address, downloaded to "share.png", with the text under "shareString".
  static engine::Routine SharePicture(std::string address);
  // The link under "facebookText".
  static void FacebookLink();
  static void FacebookGameRequest();
};

}  // namespace Shell
