/*
 * Checks when suspended coroutines resume and what ends them, by having a component write labelled
 * frame numbers into a journal. The tests start routines on a host object, advance the engine by
 * frames or seconds, then compare the journal or the running state with what is expected. Exact
 * entries rest on two things: frames count from 0, and StartRoutine runs the body up to its first
 * wait before it returns.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A host whose routines write what happened, and the frame it happened in.
struct Host : Behaviour {
  std::vector<std::string> journal;
  // The frame is read at the call, so an entry such as "next@1" proves which frame the routine
  // resumed in.
  void Note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
  }

  Routine Steps() {
    Note("start");
    co_await NextFrame{};
    Note("next");
    // A wait of zero seconds still costs a frame, while the end-of-frame wait after it finishes in
    // the frame it began in: hence "zero@2" and "end@2".
    co_await WaitForSeconds{0};
    Note("zero");
    co_await WaitForEndOfFrame{};
    Note("end");
  }
  Routine GameClock(float seconds) {
    co_await WaitForSeconds{seconds};
    Note("game");
  }
  Routine RealClock(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    Note("real");
  }
  // Has no end of its own, so a test has to stop it from outside. The first tick is written inside
  // StartRoutine.
  Routine Forever() {
    while (true) {
      Note("tick");
      co_await NextFrame{};
    }
  }
  Routine Child() {
    co_await NextFrame{};
    co_await NextFrame{};
    Note("child done");
  }
  Routine Parent() {
    co_await Child();
    Note("parent resumed");
  }
  Routine FixedSteps(int count) {
    for (int i = 0; i < count; ++i) {
      co_await WaitForFixedUpdate{};
      Note("fixed");
    }
  }
  // The shared pointer is taken by value, so the suspended coroutine keeps the operation alive.
  Routine AwaitLoad(std::shared_ptr<SceneLoadOperation> load) {
    co_await load;
    Note("loaded");
  }
  Routine Failing() {
    // Waiting first puts the throw in a later frame, while the engine is resuming the routine and
    // not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }
};

}  // namespace

class RoutinesTest : public testing_support::EngineTest {
 protected:
  Host& host = *GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutinesTest, StartRunsAtOnceAndEachWaitResumesWhereItShould) {
  host.StartRoutine(host.Steps());
  EXPECT_THAT(host.journal, ElementsAre("start@0"));
  Frames(3);
  EXPECT_THAT(host.journal, ElementsAre("start@0", "next@1", "zero@2", "end@2"));
}

TEST_F(RoutinesTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
  host.StartRoutine(host.GameClock(0.5f));
  host.StartRoutine(host.RealClock(0.5f));
  // Both waits are under way when the scale drops to zero; of the two, just the real-time one can
  // run out in the next second.
  Time::SetTimeScale(0);
  Engine().RunSeconds(1.0);
  EXPECT_EQ(host.journal.size(), 1u);
  EXPECT_EQ(host.journal[0].substr(0, 4), "real");
  Time::SetTimeScale(1);
  // No game time passed while frozen, so the whole 0.5 s was still to come, and 0.6 s covers it.
  Engine().RunSeconds(0.6);
  EXPECT_EQ(host.journal.size(), 2u);
  EXPECT_EQ(host.journal[1].substr(0, 4), "game");
}

TEST_F(RoutinesTest, GameTimeWaitEndsOnTheFirstFrameAtOrPastItsTime) {
  host.StartRoutine(host.GameClock(0.1f));
  Frames(10);
  // 1/60 s frames: 0.1 s is reached on frame 6.
  EXPECT_THAT(host.journal, ElementsAre("game@6"));
}

TEST_F(RoutinesTest, StopByHandleNameOrAll) {
  RoutineHandle first = host.StartRoutine(host.Forever());
  host.StartRoutine(host.Forever(), "named");
  host.StartRoutine(host.Forever());
  // Each of the three wrote a tick as it was started; from here the journal holds only ticks of
  // later frames.
  host.journal.clear();
  host.StopRoutine(first);
  EXPECT_FALSE(first);
  Frames(1);
  EXPECT_EQ(host.journal.size(), 2u);
  host.StopRoutine("named");
  Frames(1);
  // Two ticks from the frame before plus one from the single routine left.
  EXPECT_EQ(host.journal.size(), 3u);
  host.StopAllRoutines();
  Frames(1);
  EXPECT_EQ(host.journal.size(), 3u);
  EXPECT_EQ(Engine().Routines().RunningCount(), 0u);
}

TEST_F(RoutinesTest, RoutinesStopWhenTheHostIsDeactivatedOrDestroyed) {
  host.StartRoutine(host.Forever());
  Frames(1);
  host.GetGameObject().SetActive(false);
  // The host is active again before the next frame, so a journal that stays still means the
  // routine itself was stopped, not merely held.
  host.GetGameObject().SetActive(true);
  const auto ticks = host.journal.size();
  Frames(2);
  EXPECT_EQ(host.journal.size(), ticks) << "reactivation does not restart routines";

  Host& other = *GameObject::Create("Other")->AddComponent<Host>();
  RoutineHandle handle = other.StartRoutine(other.Forever());
  Destroy(&other.GetGameObject());
  // Destroy takes effect at the end of a frame, so the handle is asked only after one has run.
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(RoutinesTest, InactiveHostCannotStartRoutines) {
  host.GetGameObject().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(host.Forever()));
  EXPECT_TRUE(
      Log::Contains("Routine couldn't be started because the game object 'Host' is inactive"));
}

TEST_F(RoutinesTest, AwaitingARoutineResumesInTheFrameItEnds) {
  host.StartRoutine(host.Parent());
  Frames(3);
  EXPECT_THAT(host.journal, ElementsAre("child done@2", "parent resumed@2"));
}

TEST_F(RoutinesTest, FixedUpdateWaitsResumeOncePerFixedStep) {
  host.StartRoutine(host.FixedSteps(3));
  Engine().RunSeconds(0.1);  // five 0.02 s steps; the routine wants three
  EXPECT_EQ(host.journal.size(), 3u);
}

TEST_F(RoutinesTest, AwaitsAnAsyncSceneLoad) {
  Engine().Scenes().AddBuildScene("Next", {});
  // The load replaces the current scene. Without this move the host would go with it, and its
  // routine could not write "loaded".
  DontDestroyOnLoad(&host.GetGameObject());
  host.StartRoutine(host.AwaitLoad(SceneManager::LoadSceneAsync("Next")));
  Frames(4);
  ASSERT_EQ(host.journal.size(), 1u);
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Next");
}

TEST_F(RoutinesTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  RoutineHandle failing = host.StartRoutine(host.Failing(), "failing");
  host.StartRoutine(host.Forever());
  Frames(2);
  EXPECT_FALSE(failing);
  EXPECT_TRUE(Log::Contains("Routine 'failing' stopped by an exception: routine broke"));
  // The one still running is Forever, started beside the failing routine on the same host.
  EXPECT_EQ(Engine().Routines().RunningCount(), 1u);
}

TEST_F(RoutinesTest, WaitUntilAndWaitWhileAreCheckedFromTheNextFrame) {
  bool open = true;
  struct Waiter : Behaviour {
    int resumed = 0;
    // The flag is a reference into the test's own frame, so the variable must outlive the waits
    // that read it.
    Routine Run(bool& flag) {
      co_await WaitUntil{[&] { return flag; }};
      ++resumed;
      co_await WaitWhile{[&] { return flag; }};
      ++resumed;
    }
  };
  auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Run(open));
  // The flag was true from the start, yet the routine has not passed WaitUntil: the condition is
  // not tried within StartRoutine.
  EXPECT_EQ(waiter->resumed, 0);
  Frames(1);
  EXPECT_EQ(waiter->resumed, 1);
  Frames(3);
  EXPECT_EQ(waiter->resumed, 1);
  open = false;
  Frames(1);
  EXPECT_EQ(waiter->resumed, 2);
}
