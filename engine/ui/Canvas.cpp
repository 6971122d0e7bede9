/*
 * Finds the root canvas of an object and fits root canvases to the screen. Parent links are
 * followed upwards to the outermost canvas. The scale factor ties pixels to canvas units: RootSize
 * divides the screen by it and PlaceRoot puts it into the transform's scale, so the two must use
 * the same factor for the canvas to cover the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vector2 ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Canvas* CanvasAbove(const Transform& transform) {
  // Starts at the parent, so a canvas never finds itself.
  for (const Transform* t = transform.GetParent(); t; t = t->GetParent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

void Canvas::Awake() {
  RectTransform::Ensure(GetGameObject()).Refresh();
  UiSystem::Current().AddCanvas(*this);
}

bool Canvas::IsRootCanvas() const {
  return CanvasAbove(GetTransform()) == nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  while (Canvas* above = CanvasAbove(root->GetTransform())) root = above;
  return *root;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* nearest = object.GetComponentInParent<Canvas>();
  return nearest ? &nearest->RootCanvas() : nullptr;
}

float Canvas::ScaleFactor() const {
  const auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->IsEnabled()) return 1;
  return scaler->ScaleFactorFor(ScreenSize());
}

Vector2 Canvas::RootSize() const {
  // A screen 1600 wide at factor 2 is 800 units wide.
  return ScreenSize() / ScaleFactor();
}

void Canvas::PlaceRoot() const {
  Transform& transform = GetTransform();
  const Vector2 screen = ScreenSize();
  transform.SetRotation(Quaternion::Identity());
  transform.SetPosition({screen.x / 2, screen.y / 2, 0});
  const Transform* parent = transform.GetParent();
  // The parent's scale is divided out so that the canvas ends up at the factor itself: factor 2
  // below a parent scaled by 4 gives a local scale of 0.5. An axis where the parent's scale is 0
  // keeps the undivided factor.
  const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  const float factor = ScaleFactor();
  auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
  transform.SetLocalScale({divide(factor, parentScale.x), divide(factor, parentScale.y),
                           divide(factor, parentScale.z)});
}

RectTransform& Canvas::GetRectTransform() const {
  return RectTransform::Ensure(GetGameObject());
}

}  // namespace engine
