/*
 * Carries a shape through one pick-up: a press asks the board whether the shape may be lifted,
 * dragging moves it and reports each move, and release either lands it or sends it back. One flag
 * marks the shape as carried; without it, moves and drops are ignored.
 */
#include "app/Games/BlockPuzzle/ShapeDragger.h"

#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Games::BlockPuzzle {

void ShapeDragger::OnPointerDown(engine::PointerEventData& data) {
  GamePlay* board = GetGameObject().GetComponentInParent<GamePlay>();
  auto* shape = GetComponent<ShapeInfo>();
  if (!board || !shape || !board->OnShapeLifted(*shape)) return;
  carried_ = true;
  GetTransform().SetLocalScale({1, 1, 1});
  Follow(data.position);
}

void ShapeDragger::OnDrag(engine::PointerEventData& data) {
  if (!carried_) return;
  Follow(data.position);
  if (GamePlay* board = GetGameObject().GetComponentInParent<GamePlay>())
    board->OnShapeMoved(*GetComponent<ShapeInfo>());
}

void ShapeDragger::OnPointerUp(engine::PointerEventData&) {
  Drop();
}

void ShapeDragger::OnEndDrag(engine::PointerEventData&) {
  Drop();
}

void ShapeDragger::Follow(engine::Vector2 pointer) {
  const engine::Canvas* canvas = engine::Canvas::RootOf(GetGameObject());
  // The lift grows with the canvas: at a scale factor of 2 the shape is held 220 above the
  // pointer.
  const float lift = kLift * (canvas ? canvas->ScaleFactor() : 1);
  GetTransform().SetPosition({pointer.x, pointer.y + lift, 0});
}

void ShapeDragger::Drop() {
  // Pointer up and end of drag can both arrive for one release. Clearing the flag first makes the
  // second do nothing, so the board is asked once.
  if (!std::exchange(carried_, false)) return;
  GamePlay* board = GetGameObject().GetComponentInParent<GamePlay>();
  if (board && board->OnShapeDropped(*GetComponent<ShapeInfo>())) return;
  GetTransform().SetLocalPosition({0, 0, 0});
  GetTransform().SetLocalScale({trayScale, trayScale, 1});
}

}  // namespace Games::BlockPuzzle
