#pragma once

#include <vector>

#include "app/Games/BlockPuzzle/ShapeBlockList.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Games::BlockPuzzle {

class ShapeInfo;

// Offers the shapes to place, one in each slot of the tray, drawn from a shuffled bag in which
// each shape appears as often as its spawn probability says; once all are placed, three more.
class BlockShapeSpawner : public engine::Behaviour {
 public:
  ShapeBlockList shapeBlockList;
  std::vector<engine::Ref<engine::Transform>> slots;
  // Shapes wait in the tray at this scale, and are full size while dragged.
  float trayScale = 0.5f;

  void FillTray();
  // The shapes still waiting in the tray.
  std::vector<ShapeInfo*> OfferedShapes() const;

 private:
  const engine::ObjectTemplate* NextShape();

  std::vector<const engine::ObjectTemplate*> bag_;
};

}  // namespace Games::BlockPuzzle
