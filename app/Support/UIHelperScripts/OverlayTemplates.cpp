/*
 * Builds the object trees of the five overlays in code and registers each builder under its
 * overlay's template path. OverlayRoot gives every tree the same kind of root: a scaled canvas, a
 * fade group and the overlay component. The builders then add the visible parts through small
 * helpers and store pointers to them in the overlay, which works on those parts later. Sizes and
 * positions are in units of the 540 by 960 reference screen.
 */
#include "app/Support/UIHelperScripts/OverlayTemplates.h"

#include <string>

#include "app/Support/UIHelperScripts/Vantor_UILoader.h"
#include "app/Support/UIHelperScripts/Vantor_UIPopupBox.h"
#include "app/Support/UIHelperScripts/Vantor_UISceneLoader.h"
#include "app/Support/UIHelperScripts/Vantor_UISplashLoader.h"
#include "app/Support/UIHelperScripts/Vantor_UIToastNotification.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Support::UIHelperScripts {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kDim{0, 0, 0, 0.6f};
const Color kCard = Color::FromBytes(245, 245, 245);
const Color kAccent = Color::FromBytes(40, 120, 220);

// Anchors are fractions of the parent. With equal anchors the size is the child's own; with
// anchors {0, 0} and {1, 1} it is added to the parent's size, so negative values leave a border.
GameObject& Child(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 size, Vector2 position = {}) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = engine::RectTransform::Ensure(*child);
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return *child;
}

GameObject& Centred(GameObject& parent, const std::string& name, Vector2 size,
                    Vector2 position = {}) {
  return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

// The zero size on full-stretch anchors makes the image follow its parent at any screen shape.
engine::Image& Fill(GameObject& parent, const std::string& name, Color color) {
  auto* image = Child(parent, name, {0, 0}, {1, 1}, {0, 0}).AddComponent<engine::Image>();
  image->SetColor(color);
  return *image;
}

// Adds the text to the given object itself, so the caller picks the rectangle first and keeps the
// returned component.
engine::Text& Label(GameObject& object, const std::string& text, float fontSize, Color color) {
  auto* label = object.AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(color);
  return *label;
}

// A screen-covering canvas that fades as one group and starts hidden.
template <typename Overlay>
Overlay& OverlayRoot(GameObject& root) {
  engine::RectTransform::Ensure(root);
  auto* canvas = root.AddComponent<engine::Canvas>();
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({540, 960});
  // The panel's GetCanvasGroup finds this group and so does not add one of its own.
  root.AddComponent<engine::CanvasGroup>();
  auto* overlay = root.AddComponent<Overlay>();
  // The order comes from the overlay's constructor, for example 1000 for Vantor_UILoader, so it
  // can only be read once the component exists.
  canvas->SetSortingOrder(overlay->CriticalLayerSortingOrder);
  // The panel's Awake reads this flag: false sets alpha to 0 and runs the hide transition instead
  // of fading in.
  overlay->isActiveOnStart = false;
  return *overlay;
}

// The result belongs in an overlay's Loader field; MakeSpinner builds no turning sequence while
// that field is empty.
engine::Image& Spinner(GameObject& parent) {
  auto* image = Centred(parent, "Spinner", {72, 72}).AddComponent<engine::Image>();
  image->SetColor(kAccent);
  return *image;
}

void BuildLoader(GameObject& root) {
  auto& loader = OverlayRoot<Vantor_UILoader>(root);
  Fill(root, "Dim", kDim);
  loader.Loader = &Spinner(root);
  // The text centre lies 90 below the spinner's: the spinner reaches down to -36 and the 48 high
  // label starts at -66, which leaves a gap of 30. It stays empty until a caller sets it.
  loader.LoaderText = &Label(Centred(root, "Text", {480, 48}, {0, -90}), "", 24, Color::White());
}

void BuildSplashLoader(GameObject& root) {
  auto& splash = OverlayRoot<Vantor_UISplashLoader>(root);
  Fill(root, "Backdrop", Color::FromBytes(20, 24, 36));
  splash.Loader = &Spinner(root);
  splash.LoaderText = &Label(Centred(root, "Text", {480, 48}, {0, -90}), "", 24, Color::White());
  // At -150 the 16 high bar starts at -142, clear of the label above it, which ends at -114.
  GameObject& bar = Centred(root, "Progress", {400, 16}, {0, -150});
  Fill(bar, "Track", Color::Gray());
  GameObject& fill = Child(bar, "Fill", {0, 0}, {1, 1}, {0, 0});
  fill.AddComponent<engine::Image>()->SetColor(kAccent);
  auto* slider = bar.AddComponent<engine::Slider>();
  // Progress is given on a scale up to 100, not as a fraction of 1.
  slider->SetMaxValue(100);
  slider->SetFillRect(fill.GetComponent<engine::RectTransform>());
  // The bar only displays progress, so the user cannot drag it.
  slider->SetInteractable(false);
  splash.LoaderSlider = slider;
  // Anchored to the bottom edge, so the version line keeps its distance from it on screens of any
  // height.
  splash.VersionText = &Label(Child(root, "Version", {0.5f, 0}, {0.5f, 0}, {480, 40}, {0, 40}), "",
                              18, Color::Gray());
}

// The backdrop is opaque, unlike the loader's dim, and the spinner is the only part handed to the
// overlay; no label is made.
void BuildSceneLoader(GameObject& root) {
  auto& loader = OverlayRoot<Vantor_UISceneLoader>(root);
  Fill(root, "Backdrop", Color::Black());
  loader.Loader = &Spinner(root);
}

// The caption serves both as the object's name and as the visible text, and the handler is a
// member function of the box that a click calls.
GameObject& DialogButton(GameObject& parent, const std::string& caption, Vector2 position,
                         void (Vantor_UIPopupBox::*handler)(), Vantor_UIPopupBox& box) {
  GameObject& object = Child(parent, caption, {0.5f, 0}, {0.5f, 0}, {160, 56}, position);
  object.AddComponent<engine::Image>()->SetColor(kAccent);
  // The click handler holds a Ref and tests it, so a click after the box is destroyed does
  // nothing.
  object.AddComponent<engine::Button>()->onClick.Add(
      [ref = engine::Ref<Vantor_UIPopupBox>(&box), handler] {
        if (ref) (ref.Get()->*handler)();
      });
  Label(Centred(object, "Text", {160, 56}), caption, 24, Color::White());
  return object;
}

void BuildPopUpBox(GameObject& root) {
  auto& box = OverlayRoot<Vantor_UIPopupBox>(root);
  Fill(root, "Dim", kDim);
  GameObject& card = Centred(root, "Container", {390, 610});
  card.AddComponent<engine::Image>()->SetColor(kCard);
  box.ContainerPanel = card.GetComponent<engine::RectTransform>();
  // On the 390 by 610 card this gives 350 by 470. Moved up by 30, it ends 100 above the card's
  // bottom edge, while the buttons reach up to 78.
  box.Description = &Label(Child(card, "Description", {0, 0}, {1, 1}, {-40, -140}, {0, 30}), "", 26,
                           Color::FromBytes(40, 40, 40));
  box.ImageAnnouncement =
      Child(card, "Picture", {0, 0}, {1, 1}, {-40, -120}, {0, 30}).AddComponent<engine::Image>();
  // Yes covers -170 to -10 and No 10 to 170, side by side with a gap of 20.
  box.YesButton = &DialogButton(card, "Yes", {-90, 50}, &Vantor_UIPopupBox::OnYes, box);
  box.NoButton = &DialogButton(card, "No", {90, 50}, &Vantor_UIPopupBox::OnNo, box);
  // OK and Close share the middle place, -80 to 80, which also cuts into Yes and No, so the four
  // buttons do not fit on the card together.
  box.OKButton = &DialogButton(card, "OK", {0, 50}, &Vantor_UIPopupBox::OnOk, box);
  box.CloseButton = &DialogButton(card, "Close", {0, 50}, &Vantor_UIPopupBox::OnClose, box);
}

// No backdrop is added: the strip near the bottom edge is the only thing drawn.
void BuildToast(GameObject& root) {
  auto& toast = OverlayRoot<Vantor_UIToastNotification>(root);
  GameObject& strip = Child(root, "Strip", {0.5f, 0}, {0.5f, 0}, {460, 64}, {0, 120});
  strip.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.75f});
  toast.SetToastText(&Label(Centred(strip, "Text", {440, 56}), "", 22, Color::White()));
}

}  // namespace

// Uses the same kTemplatePath constants that OverlayInstance loads by. Without its entry,
// Instance() throws std::logic_error unless a live overlay is already in the scenes.
void OverlayTemplates::Register() {
  engine::Resources::RegisterTemplate(Vantor_UILoader::kTemplatePath, BuildLoader);
  engine::Resources::RegisterTemplate(Vantor_UISplashLoader::kTemplatePath, BuildSplashLoader);
  engine::Resources::RegisterTemplate(Vantor_UISceneLoader::kTemplatePath, BuildSceneLoader);
  engine::Resources::RegisterTemplate(Vantor_UIPopupBox::kTemplatePath, BuildPopUpBox);
  engine::Resources::RegisterTemplate(Vantor_UIToastNotification::kTemplatePath, BuildToast);
}

}  // namespace Support::UIHelperScripts
