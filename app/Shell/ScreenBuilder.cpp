/*
 * Builds UI objects in code: each helper creates a child, lays it out through its RectTransform,
 * then adds the visible components. Place and Stretch are the two layouts in use, one for
 * fixed-size items and one for full-size panels. Labels and buttons return their component, so
 * callers can colour them or add click handlers.
 */
#include "app/Shell/ScreenBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Shell {

namespace {

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return *child;
}

// Both anchors sit on one point, so the size delta is the object's full size. In a 540 by 960
// parent, anchor {0.5, 0.3} puts it 270 units across and 288 up.
void Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size) {
  auto& rect = engine::RectTransform::Ensure(object);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0, 0});
}

// The anchors sit on opposite corners, so the size delta is added to the parent's size; zero makes
// the object match its parent and follow its changes.
void Stretch(engine::GameObject& object) {
  auto& rect = engine::RectTransform::Ensure(object);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

engine::GameObject& ScreenBuilder::Canvas(const std::string& name, int sortingOrder) {
  engine::GameObject* canvas = engine::GameObject::Create(name);
  MakeCanvas(*canvas, sortingOrder);
  return *canvas;
}

// Separate from Canvas so that an existing object can be made a canvas too. It adds components
// without looking for earlier ones, so call it once per object.
void ScreenBuilder::MakeCanvas(engine::GameObject& object, int sortingOrder) {
  engine::RectTransform::Ensure(object);
  object.AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  auto* scaler = object.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Sizes and font sizes under this canvas are in these units. On a 1080 by 1920 screen the scale
  // is 2, so a 260 by 64 button covers 520 by 128 pixels.
  scaler->SetReferenceResolution({540, 960});
}

// UI siblings are drawn in the order they are created, so a panel covers what its parent already
// holds.
engine::GameObject& ScreenBuilder::Panel(engine::GameObject& parent, const std::string& name,
                                         engine::Color color) {
  engine::GameObject& panel = Child(parent, name);
  Stretch(panel);
  panel.AddComponent<engine::Image>()->SetColor(color);
  return panel;
}

engine::Text& ScreenBuilder::Label(engine::GameObject& parent, const std::string& name,
                                   const std::string& text, engine::Vector2 anchor,
                                   engine::Vector2 size, float fontSize) {
  engine::GameObject& object = Child(parent, name);
  Place(object, anchor, size);
  auto* label = object.AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  return *label;
}

engine::Button& ScreenBuilder::Button(engine::GameObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vector2 anchor,
                                      engine::Vector2 size) {
  engine::GameObject& object = Child(parent, name);
  Place(object, anchor, size);
  object.AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(40, 120, 220));
  auto* button = object.AddComponent<engine::Button>();
  // The caption is a child centred in the button with the button's own size, so it moves and hides
  // with it.
  Label(object, "Text", caption, {0.5f, 0.5f}, size, 26).SetColor(engine::Color::White());
  return *button;
}

}  // namespace Shell
