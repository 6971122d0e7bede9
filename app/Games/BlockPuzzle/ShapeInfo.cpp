/*
 * Reads a shape's layout out of its object tree: Start walks the active descendants, takes row and
 * column from their names, and keeps the first block found as the source of the sprite and
 * offsets. Cells is made from the same list, so it is empty until that list has been built.
 */
#include "app/Games/BlockPuzzle/ShapeInfo.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Games/BlockPuzzle/Extentions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Games::BlockPuzzle {

namespace {

// Empty parts are kept: "Block--3" gives "Block", "" and "3". The parts are views into the name,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view name, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = name.find(separator, start);
    parts.push_back(name.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void Collect(const engine::Transform& parent, std::vector<ShapeBlock>& blocks) {
  for (const engine::Transform* child : parent.Children()) {
    engine::GameObject& object = child->GetGameObject();
    // An inactive object is skipped together with everything beneath it.
    if (!object.ActiveSelf()) continue;
    const auto parts = Split(object.GetName(), '-');
    // The first part is not looked at: "Cell-2-3" would count as a block too, at row 2, column 3.
    if (parts.size() == 3) {
      blocks.push_back(
          {&object, Extentions::TryParseInt(parts[1], 0), Extentions::TryParseInt(parts[2], 0)});
    }
    Collect(*child, blocks);
  }
}

}  // namespace

void ShapeInfo::CreateBlockList() {
  // Without this, building the list again would enter each block twice.
  ShapeBlocks.clear();
  Collect(GetTransform(), ShapeBlocks);
}

std::vector<BoardCell> ShapeInfo::Cells() const {
  std::vector<BoardCell> cells;
  for (const ShapeBlock& block : ShapeBlocks) cells.push_back({block.rowID, block.columnID});
  return cells;
}

void ShapeInfo::Start() {
  CreateBlockList();
  if (ShapeBlocks.empty())
    throw std::logic_error("The shape " + GetGameObject().GetName() + " has no blocks");
  firstBlock = ShapeBlocks.front();
  const auto* image = firstBlock.block ? firstBlock.block->GetComponent<engine::Image>() : nullptr;
  blockImage = image ? image->GetSprite() : nullptr;
  startOffsetX = firstBlock.rowID;
  startOffsetY = firstBlock.columnID;
}

}  // namespace Games::BlockPuzzle
