/*
 * Turns a fixed catalogue of text patterns into shape templates. Register stores a builder for
 * each pattern under a path made from its name, and Shapes loads the templates by the same paths
 * and adds ids and weights. Both number the catalogue from 1 in its order, so an id means the same
 * shape in either. Register has to come first, since Shapes looks up what it stored.
 */
#include "app/Games/BlockPuzzle/ShapeTemplates.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "app/Games/BlockPuzzle/BlockPuzzleWidgets.h"
#include "app/Games/BlockPuzzle/ShapeDragger.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Games::BlockPuzzle {

namespace {

// Rows from the top; '#' is a block.
struct Shape {
  // Forms the template's path, so two shapes of one name would share one template.
  const char* name;
  std::vector<std::string_view> rows;
  // A relative weight: the Square at 3 counts three times as much as the Big Square at 1.
  int probability;
};

// Built once and kept for the whole run. The registered builders hold references into it, so it
// must stay static and unchanged.
const std::vector<Shape>& Catalogue() {
  static const std::vector<Shape> shapes = {
      {"Single", {"#"}, 2},
      {"Domino Across", {"##"}, 2},
      {"Domino Down", {"#", "#"}, 2},
      {"Three Across", {"###"}, 2},
      {"Three Down", {"#", "#", "#"}, 2},
      {"Four Across", {"####"}, 2},
      {"Four Down", {"#", "#", "#", "#"}, 2},
      {"Five Across", {"#####"}, 1},
      {"Five Down", {"#", "#", "#", "#", "#"}, 1},
      {"Square", {"##", "##"}, 3},
      {"Big Square", {"###", "###", "###"}, 1},
      {"Corner Top Left", {"##", "#."}, 2},
      {"Corner Top Right", {"##", ".#"}, 2},
      {"Corner Bottom Left", {"#.", "##"}, 2},
      {"Corner Bottom Right", {".#", "##"}, 2},
      {"Big Corner Top Left", {"###", "#..", "#.."}, 1},
      {"Big Corner Top Right", {"###", "..#", "..#"}, 1},
      {"Big Corner Bottom Left", {"#..", "#..", "###"}, 1},
      {"Big Corner Bottom Right", {"..#", "..#", "###"}, 1},
      {"L Down", {"#.", "#.", "##"}, 1},
      {"L Up", {"##", ".#", ".#"}, 1},
      {"L Across", {"###", "#.."}, 1},
      {"L Back", {"..#", "###"}, 1},
      {"T Down", {"###", ".#."}, 1},
      {"T Up", {".#.", "###"}, 1},
      {"S", {".##", "##."}, 1},
      {"Z", {"##.", ".##"}, 1},
  };
  return shapes;
}

std::string PathOf(const Shape& shape) {
  return std::string("BlockPuzzle/Shapes/") + shape.name;
}

void Build(engine::GameObject& root, const Shape& shape, int id) {
  const int height = static_cast<int>(shape.rows.size());
  int width = 0;
  // The longest row sets the width; a shorter row just has no blocks at its end.
  for (std::string_view row : shape.rows) width = std::max(width, static_cast<int>(row.size()));
  const float pitch = ShapeTemplates::kBlockPitch;
  const float span = static_cast<float>(std::max(width, height)) * pitch;
  // The whole square around the shape can be picked up, so that thin shapes are easy to take.
  auto& rect = engine::RectTransform::Ensure(root);
  // Three blocks across span 3 times 60, or 180, and get a square of 240: half a pitch of margin
  // on each side.
  rect.SetSizeDelta({span + pitch, span + pitch});
  root.AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
  root.AddComponent<ShapeInfo>()->ShapeID = id;
  root.AddComponent<ShapeDragger>();

  const engine::Color color = BlockPuzzleArt::ShapeColor(id);
  int row = 0;
  for (std::string_view cells : shape.rows) {
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      if (cells[static_cast<std::size_t>(column)] != '#') continue;
      // ShapeInfo reads the row and column back from this name, so its three parts and their order
      // must stay.
      const std::string name = "Block-" + std::to_string(row) + "-" + std::to_string(column);
      engine::Image& block =
          BlockPuzzleWidgets::Box(root, name, {0.5f, 0.5f},
                                  {ShapeTemplates::kBlockSize, ShapeTemplates::kBlockSize}, color);
      block.SetSprite(BlockPuzzleArt::BlockSprite());
      // The clear image on the root takes the pointer instead, so that a press anywhere in the
      // square reaches the dragger there.
      block.SetRaycastTarget(false);
      // Centres the pattern on the root, with rows going down: a width of 3 puts the columns at
      // -60, 0 and 60, and a height of 2 puts the rows at 30 and -30.
      engine::RectTransform::Ensure(block.GetGameObject())
          .SetAnchoredPosition({(static_cast<float>(column) - (width - 1) / 2.0f) * pitch,
                                ((height - 1) / 2.0f - static_cast<float>(row)) * pitch});
    }
    ++row;
  }
}

}  // namespace

void ShapeTemplates::Register() {
  int id = 0;
  for (const Shape& shape : Catalogue()) {
    engine::Resources::RegisterTemplate(
        PathOf(shape),
        [&shape, shapeId = ++id](engine::GameObject& root) { Build(root, shape, shapeId); });
  }
}

ShapeBlockList ShapeTemplates::Shapes() {
  ShapeBlockList list;
  int id = 0;
  for (const Shape& shape : Catalogue())
    list.ShapeBlocks.push_back(
        {++id, engine::Resources::LoadTemplate(PathOf(shape)), shape.probability});
  return list;
}

}  // namespace Games::BlockPuzzle
