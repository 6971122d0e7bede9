/*
 * Writes the version into the text on the same object once, at Awake.
 */
#include "app/Shell/DisplayAppVersion.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Shell {

void DisplayAppVersion::Awake() {
  auto* label = GetComponent<engine::Text>();
  // An object without a text component is left as it is.
  if (!label) return;
  label->SetText(GetAppVersion ? "App version: " + engine::Application::Version()
                               : "App Version: " + Version_);
}

}  // namespace Shell
