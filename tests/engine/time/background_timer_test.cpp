/*
 * Tests timers whose callbacks run on a thread of their own, with due times taken from the
 * engine's simulated clock or from the wall clock. On the simulated clock a test advances time and
 * reads the count straight afterwards, so callbacks that fell due must have finished by then.
 * Counters are atomic because two threads share them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/time/BackgroundTimer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class BackgroundTimerTest : public testing_support::EngineTest {};

TEST_F(BackgroundTimerTest, TicksOnItsOwnThreadExactlyOnTheEnginesClock) {
  std::atomic<int> ticks{0};
  std::atomic<bool> onMainThread{false};
  const auto mainThread = std::this_thread::get_id();
  BackgroundTimer timer(Engine().GetClock(), 1.0, true, [&] {
    // Once set it stays set, so a single tick on the main thread is enough to fail the test.
    onMainThread = onMainThread || std::this_thread::get_id() == mainThread;
    ++ticks;
  });
  // 59 frames of 1/60 s stop just short of a second, however slow the machine is.
  Frames(59);
  EXPECT_EQ(ticks, 0);
  Frames(1);
  EXPECT_EQ(ticks, 1);
  Engine().RunSeconds(3);
  // One tick from the first second and three from the next three.
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(onMainThread);
  timer.Stop();
  Engine().RunSeconds(2);
  EXPECT_EQ(ticks, 4);
}

TEST_F(BackgroundTimerTest, RunsAtAnyTimeScaleAndOnceWhenNotRepeating) {
  std::atomic<int> ticks{0};
  Time::SetTimeScale(0);
  BackgroundTimer timer(Engine().GetClock(), 0.5, false, [&] { ++ticks; });
  // Four times the interval, to show that a timer that doesn't repeat fires just once.
  Engine().RunSeconds(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(BackgroundTimerTest, CanBeStoppedAndDestroyedFromItsOwnCallback) {
  std::atomic<int> ticks{0};
  std::unique_ptr<BackgroundTimer> timer;
  auto keptByTheClosure = std::make_shared<int>(0);
  timer = std::make_unique<BackgroundTimer>(Engine().GetClock(), 0.5, true,
                                            [&, kept = std::move(keptByTheClosure)] {
                                              ++ticks;
                                              timer->Stop();
                                              // Destroys the timer from inside its own callback,
                                              // where simply joining the timer's thread would mean
                                              // waiting for itself.
                                              timer.reset();
                                              ++*kept;  // the running closure is still whole
                                            });
  Engine().RunSeconds(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer, nullptr);
}

TEST(WallClockTest, AlarmsFireOnTheWallClock) {
  Clock clock(Clock::Mode::Wall);
  std::atomic<int> ticks{0};
  {
    BackgroundTimer timer(clock, 0.01, true, [&] { ++ticks; });
    // The limit turns a timer that never fires into a failed test instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ticks < 3 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  }
  // At least three, since more ticks may come between the end of the loop and the timer's
  // destruction.
  EXPECT_GE(ticks, 3);
}
