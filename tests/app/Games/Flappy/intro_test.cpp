// Before the first tap: the bird hovers and drifts right under the following camera; only a tap
// in one of its three forms starts the run.
#include <functional>
#include <set>

#include "app/Games/Flappy/FlappyBackdrops.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/Games/Flappy/FlappyTest.h"

using namespace flappy_testing;

// Watches the scene before a run begins, then tries the inputs that may begin one. The first test
// lets six seconds pass untouched, the second plays two-frame gestures and compares the state, the
// intro picture, the score and the bird's speed, and the third gathers the backgrounds of several
// seeds. Tests that repeat a scene restart the engine first, so that a run begun in one case can't
// leak into the next.
class FlappyIntroTest : public FlappyTest {};

TEST_F(FlappyIntroTest, TheBirdHoversLevelAndUnturnedWithNoPipesComing) {
  Enter();
  const engine::Vector3 start = Bird().GetTransform().Position();
  // Both extremes are kept over the whole wait, since a bird that dipped and came back would look
  // level at the end.
  double lowest = start.y, highest = start.y;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    Frames(1);
    lowest = std::min<double>(lowest, Bird().GetTransform().Position().y);
    highest = std::max<double>(highest, Bird().GetTransform().Position().y);
  }
  EXPECT_EQ(State(), GameStateBR::Intro);
  EXPECT_GT(lowest, start.y - 0.3);  // held up, far above the floor
  EXPECT_LT(highest, start.y + 0.3);
  // 360 frames at 60 a second make six seconds, hence six units.
  EXPECT_NEAR(Bird().GetTransform().Position().x, start.x + 6, 0.05);  // one unit a second
  EXPECT_EQ(BirdScript().birdRotation.z, 0);
  EXPECT_TRUE(BirdScript().IntroGUI->ActiveSelf());
  EXPECT_FALSE(BirdScript().DeathGUI->ActiveSelf());
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Pipe").empty());

  const engine::Vector3 camera = engine::Camera::Main()->GetTransform().Position();
  // The camera keeps half a unit ahead of the bird in x only; its height stays 0 while the bird
  // bobs.
  EXPECT_FLOAT_EQ(camera.x, Bird().GetTransform().Position().x + 0.5f);
  EXPECT_EQ(camera.y, 0);
  EXPECT_EQ(camera.z, -10);
}

TEST_F(FlappyIntroTest, OnlyATapStartsTheRunWithAKickAndAFreshScore) {
  using Inject = std::function<void(engine::InputState&)>;
  // Fills the frame in which a case injects no input.
  const Inject nothing = [](engine::InputState&) {};
  const engine::Vector2 at{270, 300};
  struct Case {
    const char* form;
    // The gesture is split over two frames so that a press and its release are seen as separate
    // events, and so that the first half can be shown to start nothing alone.
    Inject first, second;  // one frame each
    bool starts;
  } cases[] = {
      {"jump key released", [](auto& in) { in.PressKey(engine::KeyCode::Space); },
       [](auto& in) { in.ReleaseKey(engine::KeyCode::Space); }, true},
      {"jump key held down", [](auto& in) { in.PressKey(engine::KeyCode::Space); }, nothing, false},
      {"mouse pressed", nothing, [&](auto& in) { in.PressMouse(0, at); }, true},
      {"finger lifted", [&](auto& in) { in.BeginTouch(0, at); },
       [&](auto& in) { in.EndTouch(0, at); }, true},
      {"finger put down", nothing, [&](auto& in) { in.BeginTouch(0, at); }, false},
      {"second finger lifted",
       [&](auto& in) {
         in.BeginTouch(0, at);
         in.BeginTouch(1, at);
       },
       [&](auto& in) { in.EndTouch(1, at); }, false},
      {"other key released", [](auto& in) { in.PressKey(engine::KeyCode::Return); },
       [](auto& in) { in.ReleaseKey(engine::KeyCode::Return); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    RestartEngine();
    Enter();
    // Set after Enter, so that a start must clear it to 0 and a refused gesture must leave 40
    // behind.
    ScoreManagerScript::Score = 40;  // the last run's, until the next one starts
    c.first(Input());
    Frames(1);
    // Had the first half begun the run, the later checks could not tell which half did it.
    ASSERT_EQ(State(), GameStateBR::Intro);
    c.second(Input());
    Frames(1);
    EXPECT_EQ(State(), c.starts ? GameStateBR::Playing : GameStateBR::Intro);
    EXPECT_EQ(BirdScript().IntroGUI->ActiveSelf(), !c.starts);
    EXPECT_EQ(ScoreManagerScript::Score, c.starts ? 0 : 40);
    // Both sides are booleans: the speed must be exactly the kick when the run starts, and must
    // differ from it otherwise.
    EXPECT_EQ(Body().Velocity() == engine::Vector2(0, 3), c.starts) << "the kick";
  }
}

TEST_F(FlappyIntroTest, TheBackgroundIsOneOfTheSkiesAndEachComesUp) {
  std::set<const engine::Sprite*> seen;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    RestartEngine();
    Enter(seed);
    // Sprites are compared by address, so the scene has to use the same objects that the list of
    // skies holds.
    seen.insert(engine::GameObject::Find("Background")
                    ->GetComponent<engine::SpriteRenderer>()
                    ->GetSprite()
                    .get());
  }
  std::set<const engine::Sprite*> skies;
  for (const auto& sky : Games::Flappy::FlappyBackdrops::All()) skies.insert(sky.get());
  // Equality works both ways: no background from outside the list, and no sky left unseen after
  // the eight seeds.
  EXPECT_EQ(seen, skies);
}
