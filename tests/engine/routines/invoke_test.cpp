/*
 * Checks delayed and repeating method calls by the frame numbers in which they run. Caller notes
 * each call in fired, and the fixture makes a new one for each test.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Caller : Behaviour {
  std::vector<int> fired;
  void Fire() { fired.push_back(Time::FrameCount()); }
  void Other() { fired.push_back(-1); }
};

}  // namespace

class InvokeTest : public testing_support::EngineTest {
 protected:
  Caller& caller = *GameObject::Create("Caller")->AddComponent<Caller>();
};

TEST_F(InvokeTest, InvokeRunsOnceAfterItsDelayInGameTime) {
  caller.Invoke(&Caller::Fire, 0.1f);
  EXPECT_TRUE(caller.IsInvoking(&Caller::Fire));
  EXPECT_FALSE(caller.IsInvoking(&Caller::Other));
  Frames(10);
  // A frame lasts a sixtieth of a second, so 0.1 seconds end in frame 6.
  EXPECT_THAT(caller.fired, testing::ElementsAre(6));
  EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(InvokeTest, ZeroDelayRunsInTheNextFrame) {
  caller.Invoke(&Caller::Fire, 0);
  EXPECT_TRUE(caller.fired.empty());
  Frames(1);
  EXPECT_THAT(caller.fired, testing::ElementsAre(1));
}

TEST_F(InvokeTest, RepeatingRunsEveryRateUntilCancelledByMethod) {
  caller.InvokeRepeating(&Caller::Fire, 0, 0.5f);
  caller.Invoke(&Caller::Other, 0.75f);
  Engine().RunSeconds(1.2);
  // Zero delay means the next frame, 1; the repeats at 0.5 and 1 second fall in frames 30 and 60.
  // The -1 is Other, due between them at 0.75 seconds.
  EXPECT_THAT(caller.fired, testing::ElementsAre(1, 30, -1, 60));
  caller.CancelInvoke(&Caller::Fire);
  Engine().RunSeconds(2);
  EXPECT_EQ(caller.fired.size(), 4u);
  EXPECT_THROW(caller.InvokeRepeating(&Caller::Fire, 0, 0), std::invalid_argument);
}

TEST_F(InvokeTest, CancelInvokeWithoutMethodCancelsEverything) {
  caller.Invoke(&Caller::Fire, 0.1f);
  caller.Invoke(&Caller::Other, 0.1f);
  caller.CancelInvoke();
  Frames(20);
  EXPECT_TRUE(caller.fired.empty());
}

TEST_F(InvokeTest, InvokesFreezeAtTimeScaleZeroAndEndWithTheirHost) {
  caller.Invoke(&Caller::Fire, 0.1f);
  // Delays count game time, so 30 frames at scale zero bring the call no closer.
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_TRUE(caller.fired.empty());
  Time::SetTimeScale(1);
  DestroyImmediate(&caller.GetGameObject());
  Frames(30);  // a call on the destroyed host would be a use after free: sanitised runs catch it
  SUCCEED();
}
