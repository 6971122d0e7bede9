#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Interfaces a behaviour implements to receive pointer events. The event system sends each
// event to the nearest enabled behaviour at or above the graphic hit that implements it.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release on the same handler, with no drag taken over by another in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Drags start once the pointer has moved past the event system's threshold.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // On the press that may become a drag.
  virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
  virtual void OnBeginDrag(PointerEventData& /*data*/) {}
  virtual void OnDrag(PointerEventData& data) = 0;
  virtual void OnEndDrag(PointerEventData& /*data*/) {}
};

}  // namespace engine
