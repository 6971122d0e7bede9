/*
 * Fills a modal box in one of three layouts and shows it. Each SetData method picks the visible
 * parts, stores its own answers while clearing the others, then sizes the box and activates the
 * panel through Present. A button press runs the other way: CloseThen queues the chosen answer on
 * the panel's deactivation callback and starts the fade-out. The answers are members, so a second
 * SetData call on the same box replaces those of the first.
 */
#include "app/Support/UIHelperScripts/Vantor_UIPopupBox.h"

#include <utility>

#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/tween/ComponentShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Support::UIHelperScripts {

namespace {

using Extensions::Vantor_ComponentExtensions;
using Games::Shared::ExtentionMethods;

// Buttons go through the screen rule, so their names enter and leave the screen stack.
void ShowButton(const engine::Ref<engine::GameObject>& button, bool shown) {
  // A box may be built without some of the buttons, so an unset one is skipped.
  if (!button) return;
  shown ? ExtentionMethods::Activate(*button) : ExtentionMethods::Deactivate(*button);
}

void ShowGraphic(engine::Graphic* graphic, bool shown) {
  shown ? Vantor_ComponentExtensions::Activate(graphic)
        : Vantor_ComponentExtensions::Deactivate(graphic);
}

}  // namespace

void Vantor_UIPopupBox::Awake() {
  Claim(*this);
  RaiseCanvas();
  Vantor_UIPanel::Awake();
}

void Vantor_UIPopupBox::SetDataYesNo(const std::string& displayText, Callback yesImplementation,
                                     Callback noImplementation, EDialogBoxSizes DSize, bool reset) {
  // Alignment and style set through SetTextProperties stay on the label from one message to the
  // next unless the caller asks for a reset.
  if (reset) ResetFormat();
  ShowLayout({.text = true, .yesNo = true, .ok = false, .close = false});
  Vantor_ComponentExtensions::SetText(Description.Get(), displayText);
  OnClickYes = std::move(yesImplementation);
  OnClickNo = std::move(noImplementation);
  // Answers left from an earlier message are dropped, together with whatever their captures keep
  // alive.
  OnClickOk = OnClickClose = nullptr;
  Present(DSize);
}

void Vantor_UIPopupBox::SetDataOk(const std::string& displayText, Callback OkImplementation,
                                  EDialogBoxSizes DSize, bool reset) {
  if (reset) ResetFormat();
  ShowLayout({.text = true, .yesNo = false, .ok = true, .close = false});
  Vantor_ComponentExtensions::SetText(Description.Get(), displayText);
  OnClickOk = std::move(OkImplementation);
  OnClickYes = OnClickNo = OnClickClose = nullptr;
  Present(DSize);
}

void Vantor_UIPopupBox::SetDataImageAnnouncement(std::shared_ptr<engine::Sprite> toDisplay,
                                                 Callback closeImplementation,
                                                 EDialogBoxSizes DSize) {
  // Leaving before ShowLayout keeps the previous layout and callbacks whole.
  if (!toDisplay) return;
  ShowLayout({.text = false, .yesNo = false, .ok = false, .close = true});
  SetImageProperties(std::move(toDisplay));
  OnClickClose = std::move(closeImplementation);
  OnClickYes = OnClickNo = OnClickOk = nullptr;
  Present(DSize);
}

// The tint moves from the image's present colour to the new one, or to white, which draws the
// sprite in its own colours. The sprite is assigned even when null, so a caller changing only the
// tint passes the current sprite again.
void Vantor_UIPopupBox::SetImageProperties(std::shared_ptr<engine::Sprite> imageSprite,
                                           std::optional<engine::Color> newColor) {
  if (!ImageAnnouncement) return;
  Vantor_ComponentExtensions::Activate(ImageAnnouncement.Get());
  ImageAnnouncement->SetSprite(std::move(imageSprite));
  engine::DOColor(*ImageAnnouncement, newColor.value_or(engine::Color::White()),
                  kImageColorSeconds);
}

void Vantor_UIPopupBox::SetTextProperties(engine::TextAnchor alignment, engine::FontStyle style,
                                          std::optional<engine::Color> newColor) {
  if (!Description) return;
  Description->SetAlignment(alignment);
  Description->SetFontStyle(style);
  // Unlike the image's tint, an omitted colour leaves the label's colour alone, so ResetFormat
  // restores alignment and style but not colour.
  if (newColor) Description->SetColor(*newColor);
}

void Vantor_UIPopupBox::ResetFormat() {
  SetTextProperties(engine::TextAnchor::MiddleCenter, engine::FontStyle::Normal);
}

// The size's description holds two margins as "width|height". With "100|200" on a canvas of 1080
// by 1920 the box becomes 980 by 1720. Without a bar the whole text is read as the width margin,
// and the height conversion is given no text.
void Vantor_UIPopupBox::AdjustDialogSize(EDialogBoxSizes DSize) {
  engine::RectTransform* canvas = GetParentRect();
  if (!ContainerPanel || !canvas) return;
  const std::string margins = Extensions::Vantor_EnumeratorExtensions::GetDescription(DSize);
  const std::size_t bar = margins.find('|');
  // The pieces cut from this view point into margins, which has to stay alive until both numbers
  // are read.
  const std::string_view all(margins);
  const int width = Extensions::Vantor_Utilities::ToInt(all.substr(0, bar));
  const int height = Extensions::Vantor_Utilities::ToInt(
      bar == std::string::npos ? std::optional<std::string_view>() : all.substr(bar + 1));
  const engine::Vector2 size = canvas->GetRect().Size();
  using Axis = engine::RectTransform::Axis;
  ContainerPanel->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x - static_cast<float>(width));
  ContainerPanel->SetSizeWithCurrentAnchors(Axis::Vertical, size.y - static_cast<float>(height));
}

void Vantor_UIPopupBox::OnYes() {
  CloseThen(&Vantor_UIPopupBox::OnClickYes);
}

void Vantor_UIPopupBox::OnNo() {
  CloseThen(&Vantor_UIPopupBox::OnClickNo);
}

void Vantor_UIPopupBox::OnOk() {
  CloseThen(&Vantor_UIPopupBox::OnClickOk);
}

void Vantor_UIPopupBox::OnClose() {
  CloseThen(&Vantor_UIPopupBox::OnClickClose);
}

// Every part is set on each call, so nothing of the previous layout stays visible. The picture has
// no flag of its own and shows exactly when the text does not.
void Vantor_UIPopupBox::ShowLayout(Layout layout) {
  ShowGraphic(Description.Get(), layout.text);
  ShowGraphic(ImageAnnouncement.Get(), !layout.text);
  ShowButton(YesButton, layout.yesNo);
  ShowButton(NoButton, layout.yesNo);
  ShowButton(OKButton, layout.ok);
  ShowButton(CloseButton, layout.close);
}

void Vantor_UIPopupBox::Present(EDialogBoxSizes DSize) {
  // Sized before activation, so the fade-in starts with the new dimensions.
  AdjustDialogSize(DSize);
  ActivatePanel();
}

// The step runs once the fade-out is over, then clears every step queued so far.
void Vantor_UIPopupBox::CloseThen(Callback Vantor_UIPopupBox::*clicked) {
  // The member is looked up when the fade-out ends, not at the click, so what runs is whatever it
  // holds by then. The callback already waiting is captured by value because this assignment
  // replaces it.
  CallBackOnDeactivate = [this, earlier = CallBackOnDeactivate, clicked] {
    if (earlier) earlier();
    // Called through a copy, because the answer may open this box again and so overwrite the
    // member while it is still running.
    if (const Callback callback = this->*clicked) callback();
    CallBackOnDeactivate = nullptr;
  };
  // Started last, so the step is in place before the fade can finish.
  DeactivatePanel();
}

}  // namespace Support::UIHelperScripts
