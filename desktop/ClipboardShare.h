#pragma once

#include "services/share/NativeShare.h"

namespace desktop {

// A desktop has no share sheet: a share puts its text and files on the clipboard, for the
// player to paste wherever they like. No Android app is ever installed here.
class ClipboardShare final : public services::NativeShare {
 public:
  bool TargetExists(const std::string& package) override;
  void Share(const services::ShareContent& content) override;
};

}  // namespace desktop
