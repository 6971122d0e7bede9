// Dealing: only pieces that fit somewhere, colours from those in play, and no piece ends it.
#include <map>
#include <set>

#include "tests/app/Games/Rings/RingsTest.h"

using namespace rings_testing;

namespace {

// Numbers the pieces by the sizes they hold. There is no entry for all three sizes, as no such
// piece is expected.
const std::map<std::set<RingType>, int> kKindOfSizes = {
    {{kBig}, 1},          {{kNormal}, 2},      {{kSmall}, 3},
    {{kBig, kNormal}, 4}, {{kBig, kSmall}, 5}, {{kNormal, kSmall}, 6},
};

}  // namespace

class DealTest : public RingsTest {
 protected:
  DealTest() { Enter(); }

  // Deals again and again, noting each piece's kind and colours, then drops the piece.
  std::map<int, int> Deal(int times, std::set<int>* colors = nullptr) {
    std::map<int, int> kinds;
    for (int i = 0; i < times; ++i) {
      // No frame runs between the deal and the search below, so the new rings are still without a
      // parent and can be told from those in place.
      Game().GenerateRings();
      std::set<RingType> sizes;
      for (auto* ring : engine::FindObjectsOfType<Games::Rings::RingController>()) {
        if (ring->GetTransform().GetParent()) continue;  // on a dot or in the holder
        sizes.insert(ring->ringType);
        if (colors) colors->insert(ring->colorIndex);
        // Destroyed at once, or the next round would count this piece's rings among its own.
        engine::DestroyImmediate(&ring->GetGameObject());
      }
      // at() throws on a set of sizes outside the table, so an empty or three-size deal fails the
      // test instead of adding a kind.
      ++kinds[kKindOfSizes.at(sizes)];
    }
    return kinds;
  }
  static void FillAllBut(int open) {
    // With -1 no index matches and all nine dots are filled.
    for (int dot = 0; dot < 9; ++dot) {
      if (dot != open) Place(dot, {{kBig, 0}, {kNormal, 1}, {kSmall, 2}});
    }
  }
};

TEST_F(DealTest, OnlyKindsWithNoSizeOnTheOpenDotAreDealt) {
  struct Case {
    std::vector<RingType> onOpenDot;
    std::set<int> kinds;
  };
  // An open dot with a normal ring can take big, small or both, which are kinds 1, 3 and 5; with
  // two sizes taken, a single kind is left.
  const Case cases[] = {
      {{kBig, kSmall}, {2}},  {{kBig, kNormal}, {3}}, {{kNormal, kSmall}, {1}},
      {{kNormal}, {1, 3, 5}}, {{kBig}, {2, 3, 6}},    {{kSmall}, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    RestartEngine();
    Enter();
    FillAllBut(4);
    std::vector<Ring> open;
    for (RingType type : c.onOpenDot) open.push_back({type, 3});
    Place(4, open);
    std::set<int> dealt;
    // With at most three kinds possible, 120 deals make it very unlikely that one is missed by
    // chance.
    for (const auto& [kind, count] : Deal(120)) dealt.insert(kind);
    EXPECT_EQ(dealt, c.kinds) << "open dot holding " << c.onOpenDot.size() << " rings";
  }
}

TEST_F(DealTest, AnEmptyDotMakesEveryKindEquallyLikelyInTheColoursInPlay) {
  FillAllBut(6);
  std::set<int> colors;
  const auto kinds = Deal(600, &colors);
  ASSERT_EQ(kinds.size(), 6u);
  for (const auto& [kind, count] : kinds) {
    // 600 deals over 6 kinds average 100 each; the bounds allow 35 either way, and the fixed seed
    // makes the outcome repeat.
    EXPECT_GT(count, 65) << "kind " << kind;
    EXPECT_LT(count, 135) << "kind " << kind;
  }
  EXPECT_EQ(colors, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(DealTest, APaletteStepEntersOnceTheScorePassesEachStepAndTheLastColourNeverDoes) {
  struct Step {
    int scoreAdded;
    int colorsInPlay;
  };
  // The score runs 33, 34, 60, 67, 567, 567, 1067. The fifth colour thus comes in at 34, not at
  // 33, and the sixth after 60 and by 67; from seven on nothing more is added.
  const Step steps[] = {{33, 4}, {1, 5}, {26, 5}, {7, 6}, {500, 7}, {0, 7}, {500, 7}};
  for (const Step& step : steps) {
    Games::Shared::ScoreManagerSG::Instance()->AddScore(step.scoreAdded);
    Game().UpdateColorNumber();
    EXPECT_EQ(Game().initialColorNumber, step.colorsInPlay) << "at score " << Score();
  }
  // With eight colours in the palette and at most seven in play, index 7 is never dealt.
  ASSERT_EQ(Game().ringColors.size(), 8u);
}

TEST_F(DealTest, ABoardWithNoRoomForAnyPieceHandsTheScoreBack) {
  Games::Shared::ScoreManagerSG::Instance()->AddScore(21);
  FillAllBut(-1);
  // No kind fits any dot, so the deal itself has to end the game, without waiting for a move.
  Game().GenerateRings();
  EXPECT_TRUE(Game().gameOver);
  EXPECT_EQ(Game().GetGameState(), Games::Rings::GameState::GameOver);
  ASSERT_TRUE(RunUntilHandBack(0.1));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 21);
}
