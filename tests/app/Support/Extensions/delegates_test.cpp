/*
 * Covers guarded callback calls and two forms of delayed call: a routine run by a component, with
 * periodic updates, and a one-shot timer that fires on another thread. The fixture's Start
 * launches the routine form and records when each update and the completion happen; the tests then
 * advance the engine and inspect those records. The timer tests use atomics because their
 * callbacks run off the main thread.
 */
#include <atomic>
#include <thread>

#include "app/Support/Extensions/OneShotTimers.h"
#include "app/Support/Extensions/Vantor_DelegatesExtensions.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using Support::Extensions::Vantor_DelegatesExtensions;

class Host : public engine::Behaviour {};

class DelegatesTest : public testing_support::EngineTest {
 protected:
  // This runs while the fixture is constructed, so the engine must already be up when the base
  // constructor returns.
  Host& host = *engine::GameObject::Create("Host")->AddComponent<Host>();
  std::vector<double> updates;  // game time of each update
  std::optional<double> completedAt;

  // Both callbacks stamp unscaled time, which keeps moving at time scale 0, so spacing can be
  // compared in either mode.
  engine::RoutineHandle Start(float delay, std::optional<float> tick = std::nullopt,
                              float beforeComplete = 0, std::function<bool(bool)> check = {},
                              bool realTime = false) {
    return Vantor_DelegatesExtensions::InvokeAfter(
        host, [this] { completedAt = engine::Time::UnscaledTime(); }, delay,
        [this] { updates.push_back(engine::Time::UnscaledTime()); }, tick, beforeComplete,
        std::move(check), realTime);
  }
};

TEST_F(DelegatesTest, SafeInvokeSkipsMissingCallbacksAndPassesArguments) {
  std::function<void(int, std::string)> missing;
  EXPECT_NO_THROW(Vantor_DelegatesExtensions::SafeInvoke(missing, 1, "a"));
  int sum = 0;
  std::function<void(int, int, int, int)> four = [&](int a, int b, int c, int d) {
    sum = a + b + c + d;
  };
  Vantor_DelegatesExtensions::SafeInvoke(four, 1, 2, 3, 4);
  EXPECT_EQ(sum, 10);
  engine::Event<int> event;
  EXPECT_NO_THROW(Vantor_DelegatesExtensions::SafeInvoke(event, 3));
  event.Add([&](int value) { sum = value; });
  Vantor_DelegatesExtensions::SafeInvoke(event, 7);
  EXPECT_EQ(sum, 7);
}

TEST_F(DelegatesTest, SafeInvokeLetsTheCallbacksErrorThrough) {
  std::function<void()> failing = [] { throw std::runtime_error("boom"); };
  EXPECT_THROW(Vantor_DelegatesExtensions::SafeInvoke(failing), std::runtime_error);
}

struct TickCase {
  float delay;
  std::optional<float> tick;
  std::size_t updates;
};

class TickCountTest : public DelegatesTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickCountTest, UpdatesOncePerTickUntilTheTicksReachTheDelay) {
  const TickCase c = GetParam();
  Start(c.delay, c.tick);
  ASSERT_TRUE(Engine().RunUntil([&] { return completedAt.has_value(); }, 10));
  EXPECT_EQ(updates.size(), c.updates);
}

// Without a tick length, whole delays update once per second, while 2.5 uses half-second ticks and
// gives 5. A delay of 0.85 with ticks of 0.1 rounds up to 9.
INSTANTIATE_TEST_SUITE_P(Cases, TickCountTest,
                         ::testing::Values(TickCase{2.5f, std::nullopt, 5},
                                           TickCase{2.0f, std::nullopt, 2},
                                           TickCase{3.0f, std::nullopt, 3},
                                           TickCase{0.0f, std::nullopt, 0},
                                           TickCase{0.85f, 0.1f, 9}, TickCase{1.0f, 0.1f, 10},
                                           TickCase{0.6f, 0.1f, 6}, TickCase{1.0f, 1.0f, 1}));

TEST_F(DelegatesTest, TicksAreSpacedByTheTickLengthAndCompletionWaitsAfterThem) {
  Start(2.5f, std::nullopt, 1.0f);
  ASSERT_TRUE(Engine().RunUntil([&] { return completedAt.has_value(); }, 10));
  ASSERT_EQ(updates.size(), 5u);
  for (std::size_t i = 1; i < updates.size(); ++i)
    EXPECT_NEAR(updates[i] - updates[i - 1], 0.5, 1.5 / 60);
  // The first update comes at the start, so completion follows it by 5 ticks of 0.5 plus the extra
  // second: 3.5.
  EXPECT_NEAR(*completedAt - updates.front(), 3.5, 1.5 / 60);
}

TEST_F(DelegatesTest, GameTimeRoutineFreezesAtTimeScaleZeroAndRealTimeOneDoesNot) {
  engine::Time::SetTimeScale(0);
  Start(2.0f);
  Engine().RunSeconds(5);
  EXPECT_EQ(updates.size(), 1u);  // the first tick starts at once
  EXPECT_FALSE(completedAt);
  updates.clear();
  // The frozen routine still exists but adds nothing. The real-time one updates at 0 and 1 seconds
  // and completes at 2, within the 2.5 run.
  Start(2.0f, std::nullopt, 0, {}, true);
  Engine().RunSeconds(2.5);
  EXPECT_EQ(updates.size(), 2u);
  EXPECT_TRUE(completedAt);
}

TEST_F(DelegatesTest, ExtraWaitCheckHoldsEveryTick) {
  bool hold = true;
  int checks = 0;
  // Returning true holds the routine. The check is polled before the first tick, so no update
  // appears until it is released, and holding again later blocks the completion too.
  Start(2.0f, std::nullopt, 0, [&](bool) {
    ++checks;
    return hold;
  });
  Frames(120);
  EXPECT_TRUE(updates.empty());
  hold = false;
  Engine().RunSeconds(1.5);
  EXPECT_EQ(updates.size(), 2u);
  hold = true;
  const int before = checks;
  Engine().RunSeconds(3);
  EXPECT_GT(checks, before);
  EXPECT_FALSE(completedAt);
}

TEST_F(DelegatesTest, StoppingTheHandleCancelsTheRoutine) {
  const auto handle = Start(3.0f);
  host.StopRoutine(handle);
  Engine().RunSeconds(4);
  // The one update ran inside Start, before the handle was stopped.
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_FALSE(completedAt);
}

TEST_F(DelegatesTest, TimerFormRunsOnceOnAnotherThreadAfterTheDelay) {
  std::atomic<int> calls = 0;
  std::atomic<bool> otherThread = false;
  const auto main = std::this_thread::get_id();
  Vantor_DelegatesExtensions::InvokeAfter(
      [&] {
        otherThread = std::this_thread::get_id() != main;
        ++calls;
      },
      0.5f);
  // The callback captures locals by reference, so the test must run past the 0.5 delay before it
  // returns.
  Engine().RunSeconds(0.45);
  EXPECT_EQ(calls, 0);
  Engine().RunSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(otherThread);
  EXPECT_EQ(Support::Extensions::OneShotTimers::Current().PendingCount(), 0u);
}

TEST_F(DelegatesTest, PendingTimersEndWithTheEngine) {
  std::atomic<int> calls = 0;
  Vantor_DelegatesExtensions::InvokeAfter([&] { ++calls; }, 5.0f);
  // The restart must drop the pending timer; the 6 seconds after it exceed the delay of 5, so a
  // surviving one would show.
  RestartEngine();
  Engine().RunSeconds(6);
  EXPECT_EQ(calls, 0);
}

}  // namespace
