/*
 * Adds the game's look and click behaviour to the widgets that ScreenBuilder makes, and attaches
 * scale animations to existing objects. Labels and overlays are set to ignore clicks, so only the
 * buttons under them react. Pulse and Flash differ in their curves alone and share Animate, which
 * attaches the clip without starting it.
 */
#include "app/Games/Jelly/JellyWidgets.h"

#include <memory>

#include "app/Shell/ScreenBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::Jelly {

namespace {

// The clip names no child, so it scales the object itself. Each call adds another Animation
// component, so an object should be given one animation only.
engine::Animation& Animate(engine::GameObject& object, const char* name,
                           engine::VectorCurve curve) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->Animate(engine::TransformProperty::LocalScale, std::move(curve));
  auto* animation = object.AddComponent<engine::Animation>();
  animation->SetPlayAutomatically(false);
  animation->AddClip(std::move(clip));
  return *animation;
}

}  // namespace

const engine::Color JellyWidgets::kInk = engine::Color::White();
const engine::Color JellyWidgets::kShade{0.08f, 0.05f, 0.16f, 0.55f};

engine::Text& JellyWidgets::Label(engine::GameObject& parent, const std::string& name,
                                  const std::string& text, engine::Vector2 anchor,
                                  engine::Vector2 size, float fontSize) {
  engine::Text& label = Shell::ScreenBuilder::Label(parent, name, text, anchor, size, fontSize);
  label.SetColor(kInk);
  // A label lying on a button would otherwise catch the click meant for the button.
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& JellyWidgets::Button(engine::GameObject& parent, const std::string& name,
                                     const std::string& caption, engine::Vector2 anchor,
                                     engine::Vector2 size, engine::Color color) {
  engine::Button& button = Shell::ScreenBuilder::Button(parent, name, caption, anchor, size);
  // Relies on ScreenBuilder putting an Image on the button's own object, as the result is used
  // without a null check.
  button.GetComponent<engine::Image>()->SetColor(color);
  return button;
}

engine::GameObject& JellyWidgets::Overlay(engine::GameObject& parent, const std::string& name,
                                          engine::Color color) {
  engine::GameObject& overlay = Shell::ScreenBuilder::Panel(parent, name, color);
  overlay.GetComponent<engine::Image>()->SetRaycastTarget(false);
  return overlay;
}

engine::Animation& JellyWidgets::Pulse(engine::GameObject& object) {
  const engine::Vector3 one = engine::Vector3::One();
  // The curve sets the scale outright: 1 at the start, 1.35 at 0.1 s and 1 again at 0.2 s. An
  // object that rests at another scale would be left at 1.
  return Animate(object, "Pulse", {{0, one}, {0.1f, one * 1.35f}, {0.2f, one}});
}

engine::Animation& JellyWidgets::Flash(engine::GameObject& object) {
  const engine::Vector3 one = engine::Vector3::One();
  // Hides the object before the first play. The curve also ends at zero, so it is hidden again
  // afterwards, having stood at full size from 0.12 to 1.2 s.
  object.GetTransform().SetLocalScale(engine::Vector3::Zero());
  return Animate(
      object, "Flash",
      {{0, engine::Vector3::Zero()}, {0.12f, one}, {1.2f, one}, {1.35f, engine::Vector3::Zero()}});
}

}  // namespace Games::Jelly
