// Shapes described by the names of their blocks, and the small helpers the board uses.
#include <gmock/gmock.h>

#include <map>

#include "app/Games/BlockPuzzle/Extentions.h"
#include "app/Games/BlockPuzzle/MultiKeyDictionary.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using Games::BlockPuzzle::Extentions;
using Games::BlockPuzzle::ShapeInfo;

namespace {

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return *child;
}

}  // namespace

class ShapeInfoTest : public testing_support::EngineTest {};

TEST_F(ShapeInfoTest, BlocksAreTheActiveDescendantsNamedWithARowAndAColumn) {
  engine::GameObject& shape = *engine::GameObject::Create("Shape-1-1");
  auto* info = shape.AddComponent<ShapeInfo>();
  auto sprite = std::make_shared<engine::Sprite>();
  // Of all the children only this one carries an image, so its sprite is the one the shape must
  // report.
  Child(shape, "Block-1-0").AddComponent<engine::Image>()->SetSprite(sprite);
  engine::GameObject& group = Child(shape, "Glow");
  // A grandchild counts as well: the search goes below the direct children.
  Child(group, "Block-2-3");
  // A row that cannot be read as a number becomes 0, so this block is kept as (0, 4).
  Child(shape, "Block-x-4");
  // Too few parts in this name and too many in the next, so neither is a block.
  Child(shape, "Block-5");
  Child(shape, "Block-6-6-6");
  Child(shape, "Block-7-7").SetActive(false);
  // The children were added after the component, which gathers its blocks only when the frame
  // runs.
  Frames(1);
  std::vector<std::pair<int, int>> cells;
  for (const auto& block : info->ShapeBlocks) cells.emplace_back(block.rowID, block.columnID);
  // The order is that of the hierarchy, with the group's child in the group's place.
  EXPECT_THAT(cells, ::testing::ElementsAre(std::pair(1, 0), std::pair(2, 3), std::pair(0, 4)));
  EXPECT_EQ(info->firstBlock.block->GetName(), "Block-1-0");
  // The X offset holds the first block's row and the Y offset its column, the reverse of what the
  // letters suggest.
  EXPECT_EQ(info->startOffsetX, 1);
  EXPECT_EQ(info->startOffsetY, 0);
  EXPECT_EQ(info->blockImage, sprite);
}

TEST_F(ShapeInfoTest, AShapeWithoutBlocksIsASetupErrorInTheLog) {
  engine::GameObject& shape = *engine::GameObject::Create("Empty Shape");
  shape.AddComponent<ShapeInfo>();
  Child(shape, "Outline");
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains("The shape Empty Shape has no blocks"));
}

TEST(Extentions, TryParseIntReadsADecimalIntegerOrGivesTheDefault) {
  // The whole text must be a number that fits an int: spaces around it and one sign are accepted,
  // "4a" fails on its tail, and 2147483648 is one past the largest int.
  const std::map<std::string, int> cases = {
      {"12", 12}, {"-3", -3}, {"+7", 7},          {" 5 ", 5},  {"007", 7},  {"", -1},
      {"x", -1},  {"4a", -1}, {"2147483648", -1}, {"1.5", -1}, {"+-2", -1}, {"-", -1},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(Extentions::TryParseInt(text, -1), value) << '"' << text << '"';
}

TEST(Extentions, ShuffleKeepsTheElementsAndReachesEveryOrderAlike) {
  // A fixed seed makes the counts below the same on each run.
  engine::Random::InitState(3);
  std::map<std::vector<int>, int> orders;
  for (int run = 0; run < 3000; ++run) {
    std::vector<int> list = {1, 2, 3};
    Extentions::Shuffle(list);
    ++orders[list];
  }
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) {
    EXPECT_THAT(order, ::testing::UnorderedElementsAre(1, 2, 3));
    // 3000 shuffles over 6 orders give 500 each; chance alone strays by about 20, so 90 is wide
    // enough for a fair shuffle yet catches a plainly uneven one.
    EXPECT_NEAR(count, 500, 90);
  }
  std::vector<int> empty;
  Extentions::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(MultiKeyDictionary, LooksUpByTwoKeysAndMakesAnInnerDictionaryOnlyOnIndexing) {
  Games::BlockPuzzle::MultiKeyDictionary<int, int, std::string> cells;
  // Asking for a key must not create it, which the empty entry list on the next line confirms.
  EXPECT_FALSE(cells.ContainsKey(2, 3));
  EXPECT_TRUE(cells.Entries().empty());
  cells[2][3] = "filled";
  EXPECT_TRUE(cells.ContainsKey(2, 3));
  EXPECT_FALSE(cells.ContainsKey(2, 4));
  EXPECT_FALSE(cells.ContainsKey(3, 2));
  // Indexing with one key is enough to make an empty inner dictionary, so the outer one now holds
  // keys 2 and 5.
  EXPECT_TRUE(cells[5].empty());
  EXPECT_EQ(cells.Entries().size(), 2u);
}
