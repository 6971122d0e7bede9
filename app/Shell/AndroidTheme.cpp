/*
 * Sets the window flags and, where the SDK level allows, the colours of the Android status bar and
 * task entry.
 */
#include "app/Shell/AndroidTheme.h"

#include "engine/app/Application.h"
#include "services/Services.h"

namespace Shell {

void AndroidTheme::Apply() {
  using services::WindowFlags;
  auto& android = services::Services::Current().Get<services::AndroidBridge>();
  android.ClearWindowFlags(WindowFlags::kFullscreen);
  android.AddWindowFlags(WindowFlags::kForceNotFullscreen);
  android.AddWindowFlags(WindowFlags::kDrawsSystemBarBackgrounds);
  // At level 21 only the flags are set; from 22 on the colour and task description follow.
  if (android.SdkLevel() < kStatusBarColourSdk) return;
  android.SetStatusBarColor(kOpaqueBlack);
  android.SetTaskDescription(engine::Application::ProductName(), engine::Application::Identifier(),
                             kOpaqueBlack);
}

}  // namespace Shell
