/*
 * Declares the popup as an overlay panel with a reference to each part of the box and one callback
 * per button. Callers need a single SetData call, which does layout, content, callbacks and
 * activation together. The On methods are the way out: each queues its answer and starts the
 * fade-out.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Support/UIHelperScripts/EDialogBoxSizes.h"
#include "app/Support/UIHelperScripts/OverlayInstance.h"
#include "app/Support/UIHelperScripts/Vantor_UIOverlay.h"
#include "engine/math/Color.h"
#include "engine/ui/UiPainter.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Support::UIHelperScripts {

// The modal box: a question with Yes and No, a message with OK, or a picture with a close
// button. The caller's callback runs once the box has faded out.
class Vantor_UIPopupBox : public Vantor_UIOverlay, public OverlayInstance<Vantor_UIPopupBox> {
 public:
  static constexpr const char* kContainerName = "PopUpContainer";
  static constexpr const char* kTemplatePath = "PopUpBox";
  static constexpr bool kSpawnedByInstance = true;
  static constexpr float kImageColorSeconds = 0.5f;

  engine::Ref<engine::GameObject> CloseButton;
  engine::Ref<engine::GameObject> YesButton;
  engine::Ref<engine::GameObject> NoButton;
  engine::Ref<engine::GameObject> OKButton;
  // The part that AdjustDialogSize resizes. Without it the sizing step is skipped and the box
  // still opens.
  engine::Ref<engine::RectTransform> ContainerPanel;
  engine::Ref<engine::Text> Description;
  engine::Ref<engine::Image> ImageAnnouncement;
  // Each SetData method fills the callbacks of its own layout and empties the rest. An empty one
  // is allowed: its button then just closes the box.
  Callback OnClickClose;
  Callback OnClickNo;
  Callback OnClickOk;
  Callback OnClickYes;

  // Has to stay below the 2000 of the scene loader, whose spinner is drawn above every other
  // overlay.
  Vantor_UIPopupBox() : Vantor_UIOverlay(1001) {}

  void Awake() override;
  void SetDataYesNo(const std::string& displayText, Callback yesImplementation,
                    Callback noImplementation,
                    EDialogBoxSizes DSize = EDialogBoxSizes::Medium_Portrait, bool reset = false);
  void SetDataOk(const std::string& displayText, Callback OkImplementation,
                 EDialogBoxSizes DSize = EDialogBoxSizes::Medium_Portrait, bool reset = false);
  // Does nothing without a picture.
  void SetDataImageAnnouncement(std::shared_ptr<engine::Sprite> toDisplay,
                                Callback closeImplementation,
                                EDialogBoxSizes DSize = EDialogBoxSizes::Medium_Landscape);
  void SetImageProperties(std::shared_ptr<engine::Sprite> imageSprite = nullptr,
                          std::optional<engine::Color> newColor = std::nullopt);
  void SetTextProperties(engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                         engine::FontStyle style = engine::FontStyle::Normal,
                         std::optional<engine::Color> newColor = std::nullopt);
  void ResetFormat();
  // The canvas less the size's margins.
  void AdjustDialogSize(EDialogBoxSizes DSize);

  void OnYes();
  void OnNo();
  void OnOk();
  void OnClose();

 private:
  // Says which parts a message shows. Yes and No share one flag because they appear only as a
  // pair, and the picture takes the place of the text when text is false.
  struct Layout {
    bool text, yesNo, ok, close;
  };
  void ShowLayout(Layout layout);
  void Present(EDialogBoxSizes DSize);
  void CloseThen(Callback Vantor_UIPopupBox::*clicked);
};

}  // namespace Support::UIHelperScripts
