#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/UiRevision.h"

namespace engine {

class GameObject;
class RectTransform;

// A screen-space overlay canvas. A root canvas (one with no canvas above it) covers the screen:
// its rectangle is the screen size divided by the scale factor, and canvases are drawn, and hit
// by the pointer, in sorting order (higher on top). A canvas below another is part of it.
class Canvas final : public Behaviour {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) {
    sortingOrder_ = order;
    UiRevision::Bump();
  }
  bool IsRootCanvas() const;
  // The outermost canvas at or above this one.
  Canvas& RootCanvas();
  // The root canvas an object is drawn by, or nullptr.
  static Canvas* RootOf(const GameObject& object);

  // From a canvas scaler beside it, else 1.
  float ScaleFactor() const;
  // The screen in canvas units.
  Vector2 RootSize() const;
  // Centres a root canvas on the screen at its scale factor.
  void PlaceRoot() const;
  RectTransform& GetRectTransform() const;

  void Awake() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
