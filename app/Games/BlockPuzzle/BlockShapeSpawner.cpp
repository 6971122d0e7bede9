/*
 * Deals shapes into the tray slots from a shuffled bag. FillTray acts only when no slot offers a
 * shape, then draws from NextShape slot by slot; the bag outlasts a tray, and is refilled once it
 * runs out.
 */
#include "app/Games/BlockPuzzle/BlockShapeSpawner.h"

#include "app/Games/BlockPuzzle/Extentions.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

namespace {

ShapeInfo* ShapeIn(const engine::Transform& slot) {
  for (const engine::Transform* child : slot.Children()) {
    // Inactive shapes count as gone, so a slot holding only those is empty.
    if (!child->GetGameObject().ActiveSelf()) continue;
    if (auto* shape = child->GetGameObject().GetComponent<ShapeInfo>()) return shape;
  }
  return nullptr;
}

}  // namespace

const engine::ObjectTemplate* BlockShapeSpawner::NextShape() {
  if (bag_.empty()) {
    for (const ShapeBlockSpawn& spawn : shapeBlockList.ShapeBlocks) {
      // The weight is a number of copies: weights 2 and 1 make a bag of three. Zero weights and
      // missing shapes add nothing.
      for (int i = 0; i < spawn.spawnProbability && spawn.shapeBlock; ++i)
        bag_.push_back(spawn.shapeBlock);
    }
    Extentions::Shuffle(bag_);
  }
  // Still empty after refilling means the list offers nothing, and the slots stay empty.
  if (bag_.empty()) return nullptr;
  const engine::ObjectTemplate* next = bag_.back();
  bag_.pop_back();
  return next;
}

void BlockShapeSpawner::FillTray() {
  if (!OfferedShapes().empty()) return;
  for (const engine::Ref<engine::Transform>& slot : slots) {
    // A missing slot draws nothing, so no shape is lost from the bag.
    const engine::ObjectTemplate* source = slot ? NextShape() : nullptr;
    if (!source) continue;
    engine::GameObject* shape = engine::Instantiate(*source, slot.Get());
    shape->GetTransform().SetLocalScale({trayScale, trayScale, 1});
  }
}

std::vector<ShapeInfo*> BlockShapeSpawner::OfferedShapes() const {
  std::vector<ShapeInfo*> offered;
  for (const engine::Ref<engine::Transform>& slot : slots) {
    if (ShapeInfo* shape = slot ? ShapeIn(*slot) : nullptr) offered.push_back(shape);
  }
  return offered;
}

}  // namespace Games::BlockPuzzle
