/*
 * Creates the basic interface pieces the screens are put together from. Every piece starts in
 * Child, which makes the object, parents it and places it; the other functions add an image, a
 * text or a button on top. What they return belongs to the scene, and callers use it only to
 * adjust or wire the piece.
 */
#include "app/Games/BlockPuzzle/BlockPuzzleWidgets.h"

#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BlockPuzzle {

// With both anchors on one point the size delta is the plain size, and a zero position puts the
// piece at that point. An anchor of {0.5, 0.28} sits halfway across and 28% of the way up.
engine::GameObject& BlockPuzzleWidgets::Child(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 anchor, engine::Vector2 size) {
  engine::GameObject* child = engine::GameObject::Create(name);
  // False keeps the child's local values instead of holding its place in the world.
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = engine::RectTransform::Ensure(*child);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0, 0});
  return *child;
}

engine::GameObject& BlockPuzzleWidgets::FullScreen(engine::GameObject& parent,
                                                   const std::string& name, engine::Color color) {
  engine::GameObject& screen = Child(parent, name, {0, 0}, {0, 0});
  // With the anchors on opposite corners, the zero size delta means exactly as large as the
  // parent.
  engine::RectTransform::Ensure(screen).SetAnchorMax({1, 1});
  screen.AddComponent<engine::Image>()->SetColor(color);
  return screen;
}

engine::Image& BlockPuzzleWidgets::Box(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 anchor, engine::Vector2 size,
                                       engine::Color color) {
  auto* image = Child(parent, name, anchor, size).AddComponent<engine::Image>();
  image->SetColor(color);
  return *image;
}

engine::Text& BlockPuzzleWidgets::Label(engine::GameObject& parent, const std::string& name,
                                        const std::string& text, engine::Vector2 anchor,
                                        engine::Vector2 size, float fontSize, engine::Color color,
                                        bool bold) {
  auto* label = Child(parent, name, anchor, size).AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // A caption lies over its button, so it must let clicks through.
  label->SetRaycastTarget(false);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  return *label;
}

engine::Button& BlockPuzzleWidgets::Button(engine::GameObject& parent, const std::string& name,
                                           const std::string& caption, engine::Vector2 anchor,
                                           engine::Vector2 size, engine::Color color) {
  engine::GameObject& object = Child(parent, name, anchor, size);
  object.AddComponent<engine::Image>()->SetColor(color);
  auto* button = object.AddComponent<engine::Button>();
  // The caption box is as large as the button, and its font follows the height: 76 gives about 32,
  // 56 about 23.5.
  Label(object, "Text", caption, {0.5f, 0.5f}, size, size.y * 0.42f, BlockPuzzleArt::kText, true);
  return *button;
}

void BlockPuzzleWidgets::OnClick(engine::Button& button, std::function<void()> action) {
  button.onClick.Add(std::move(action));
}

}  // namespace Games::BlockPuzzle
