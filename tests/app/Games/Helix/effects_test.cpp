// What the player sees around the score: a broken layer flies apart, the fail burst shows, and
// the score pop-ups stay readable.
#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "tests/app/Games/Helix/HelixTest.h"

using namespace helix_testing;

// Provokes each effect by hand, with touches reported to the ball and the ball placed under
// layers, then inspects the objects left in the scene. The fixture enters the scene first, because
// the tests need a built tower and a ball.
class HelixEffectsTest : public HelixTest {
 protected:
  HelixEffectsTest() { Enter(); }
  // Drops the height, so that falling does not count as movement away from the column.
  static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
};

TEST_F(HelixEffectsTest, ABrokenLayerFliesApartEachPieceAlongItsOwnWay) {
  const engine::Vector3 axis = Layer(0).GetTransform().Position();
  struct Start {
    // The reference turns false once its object is destroyed, which lets the test check that a
    // piece still exists before reading it.
    engine::Ref<engine::GameObject> piece;
    engine::Vector3 at;
  };
  std::vector<Start> pieces;
  // Positions are recorded before the layer breaks; they give both the starting point and the
  // expected direction of each piece.
  for (engine::Transform* child : Layer(0).GetTransform().Children())
    pieces.push_back({&child->GetGameObject(), child->Position()});
  ASSERT_GE(pieces.size(), 3u);
  Touch(PieceOf(0));
  DropBelow(0);
  Engine().RunSeconds(0.5);
  for (const Start& start : pieces) {
    ASSERT_TRUE(start.piece);
    // A dot product above 0.95 between unit vectors allows roughly 18 degrees off this direction.
    const engine::Vector3 outward = Flat(start.at - axis).Normalized();
    const engine::Vector3 moved = Flat(start.piece->GetTransform().Position() - start.at);
    EXPECT_GT(moved.Magnitude(), 20);
    // Away from the column, the way the piece itself lies from it.
    EXPECT_GT(engine::Vector3::Dot(moved.Normalized(), outward), 0.95f);
  }
}

TEST_F(HelixEffectsTest, TheFailBurstShowsWhereTheBallFailsAndGoesOnRestart) {
  ASSERT_TRUE(Ball().FailParticle);
  EXPECT_FALSE(Ball().FailParticle->ActiveSelf());
  // Without a streak the "Fail" piece ends the run; a high one would smash it and no burst would
  // show.
  Ball().scoreInRow = 0;
  // Skips the starting layer and the last entry, which is the finish.
  for (int i = 1; i + 1 < static_cast<int>(Tower().platforms.size()); ++i) {
    for (engine::Transform* child : Layer(i).GetTransform().Children()) {
      if (!child->GetGameObject().CompareTag("Fail")) continue;
      Touch(child->GetGameObject());
      Frames(2);
      ASSERT_TRUE(Ball().FailParticle->ActiveInHierarchy());
      const auto* burst = Ball().FailParticle->GetComponentInChildren<engine::ParticleSystem>();
      ASSERT_NE(burst, nullptr);
      EXPECT_TRUE(burst->IsPlaying());
      Ball().Restart();
      EXPECT_FALSE(Ball().FailParticle->ActiveSelf());
      // One "Fail" piece is enough; the failure below is reached only when no layer has any.
      return;
    }
  }
  FAIL() << "no layer with a Fail piece";
}

TEST_F(HelixEffectsTest, ScorePopUpsShowOneAtATimeTheNewestInFront) {
  Touch(PieceOf(0));
  for (int layer = 0; layer < 3; ++layer) DropBelow(layer);
  Frames(1);
  std::vector<std::string> shown;
  for (const auto* label : engine::FindObjectsOfType<engine::Text>()) {
    if (label->GetText().starts_with("+")) shown.push_back(label->GetText());
  }
  // The three passes pay 1, 1 and 2 points, so a single "+2" means that the two older pop-ups are
  // gone.
  EXPECT_EQ(shown, std::vector<std::string>{"+2"});
}
