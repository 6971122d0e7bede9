#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/ImmediateGui.h"

namespace Shell {

// A modal dialog asking for a runtime permission until the player says yes.
class permit : public engine::Behaviour, public engine::ImmediateGui {
 public:
  static constexpr int kDialogWidth = 300;
  static constexpr int kDialogHeight = 100;
  static constexpr const char* kPermission = "android.permission.CAMERA";

  bool windowOpen = true;

  void OnGUI() override;

 private:
  void DrawContents();
};

}  // namespace Shell
