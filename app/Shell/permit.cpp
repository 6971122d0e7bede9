/*
 * Draws the dialog anew on each OnGUI call while windowOpen holds; pressing Yes sends the
 * permission request and closes it without waiting for the answer.
 */
#include "app/Shell/permit.h"

#include "engine/app/Application.h"
#include "engine/ui/Gui.h"
#include "services/Services.h"

namespace Shell {

void permit::OnGUI() {
  if (!windowOpen) return;
  // Centres the window: on a 1280 by 720 screen its corner is at (640 - 150, 360 - 50) = (490,
  // 310).
  const engine::Rect window(engine::Screen::Width() / 2.0f - kDialogWidth / 2.0f,
                            engine::Screen::Height() / 2.0f - kDialogHeight / 2.0f, kDialogWidth,
                            kDialogHeight);
  engine::Gui::ModalWindow(
      0, window, [this](int) { DrawContents(); }, "Permissions Request Dialog");
}

void permit::DrawContents() {
  engine::Gui::Label({10, 20, 280, 50}, "Please let me use the microphone.");
  engine::Gui::Button({10, 70, 100, 20}, "No");
  if (engine::Gui::Button({190, 70, 100, 20}, "Yes")) {
    services::Services::Current().Get<services::AndroidBridge>().RequestPermission(kPermission);
    windowOpen = false;
  }
}

}  // namespace Shell
