#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace Games::BlockPuzzle {

// Lets the player pick a shape up from the tray, carry it above the finger and drop it on the
// board; a shape that does not land goes back to its slot.
class ShapeDragger : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::DragHandler {
 public:
  // How far above the pointer a carried shape is held, in canvas units.
  static constexpr float kLift = 110;

  float trayScale = 0.5f;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 private:
  void Follow(engine::Vector2 pointer);
  void Drop();

  bool carried_ = false;
};

}  // namespace Games::BlockPuzzle
