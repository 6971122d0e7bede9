// The background's hue cycle and the obstacle parts' motion.
#include "app/Games/Wave/WaveResizer.h"
#include "engine/math/Color.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/Games/Wave/WaveTest.h"

using namespace wave_testing;

// Covers two kinds of motion without playing a run: the hue behind the player, driven by calling
// its setter directly, and an obstacle part that grows and shrinks while its collider follows. The
// fixture's constructor enters the scene, so a test body starts with the player in place.
class WavePartsTest : public WaveTest {
 protected:
  WavePartsTest() { Enter(); }
};

TEST_F(WavePartsTest, HueStepsByATenthAndWrapsToZeroAfterNineTenths) {
  auto& player = PlayerController();
  player.hueValue = 0.7f;
  const float expected[] = {0.7f, 0.8f, 0.9f, 0.0f, 0.1f};
  for (float hue : expected) {
    SCOPED_TRACE(hue);
    player.SetBackgroundColor();
    const engine::Color shown = engine::Camera::Main()->BackgroundColor();
    const engine::Color wanted = engine::Color::HSVToRGB(hue, 0.6f, 0.8f);
    EXPECT_NEAR(shown.r, wanted.r, 1e-5);
    EXPECT_NEAR(shown.g, wanted.g, 1e-5);
    EXPECT_NEAR(shown.b, wanted.b, 1e-5);
  }
  // Each call shows the current hue and then advances it, so after 0.1 was shown the field holds
  // 0.2. Counting until it is 0.2 again gives the cycle's length, and the cap of 20 ends the loop
  // if that exact float never returns.
  int steps = 0;
  do {
    player.SetBackgroundColor();
    ++steps;
  } while (player.hueValue != 0.2f && steps < 20);
  EXPECT_EQ(steps, 10);  // ten hues in a cycle
}

TEST_F(WavePartsTest, APulsingPartHitsAsFarAsItIsDrawn) {
  engine::GameObject* orb = engine::GameObject::Create("Orb");
  orb->SetTag("Obstacle");
  orb->GetTransform().SetPosition({30, 0, 0});
  orb->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  auto* resizer = orb->AddComponent<Games::Wave::WaveResizer>();
  resizer->maxScale = {3, 3, 1};
  resizer->duration = 1;
  resizer->repeat = true;
  // The radius of 0.5 reaches x = 30.5 at scale 1 and 31.5 at scale 3, so this point is covered
  // from scale 2.4 upwards.
  const engine::Vector2 rim{31.2f, 0};  // outside the orb as made, inside it at full size
  Frames(2);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(rim), nullptr);
  Engine().RunSeconds(0.9);
  EXPECT_GT(orb->GetTransform().LocalScale().x, 2.5f);
  EXPECT_NE(engine::Physics2D::OverlapPoint(rim), nullptr);
  // About 1.9 seconds in, the part must be shrinking back; a jump to the start after each second
  // would leave it near full size here.
  Engine().RunSeconds(1);
  EXPECT_LT(orb->GetTransform().LocalScale().x, 1.5f);
}
