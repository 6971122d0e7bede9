#pragma once

#include <optional>
#include <string>

#include "app/Support/UIHelperScripts/OverlayInstance.h"
#include "app/Support/UIHelperScripts/Vantor_UIOverlay.h"

namespace engine {
class Text;
}

namespace Support::UIHelperScripts {

// A line of text over every screen, for a while or until killed.
class Vantor_UIToastNotification : public Vantor_UIOverlay,
                                   public OverlayInstance<Vantor_UIToastNotification> {
 public:
  static constexpr const char* kContainerName = "ToastContainer";
  static constexpr const char* kTemplatePath = "Toast";
  static constexpr bool kSpawnedByInstance = true;

  Vantor_UIToastNotification() : Vantor_UIOverlay(1005) {}

  void Awake() override;
  // The toast's text: the one set, else the first below the toast.
  engine::Text* GetToastText();
  void SetToastText(engine::Text* text);
  // Shows text, for time seconds of game time when time > 0, else until KillToast. A toast
  // already showing keeps showing with the new text.
  void TriggerToast(std::optional<std::string> text = std::nullopt, float time = -1);
  void KillToast();

 private:
  engine::Ref<engine::Text> _ToastText;
};

}  // namespace Support::UIHelperScripts
