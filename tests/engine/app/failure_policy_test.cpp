// Everything a frame calls on others' behalf fails the same way: the failure is logged with where
// it happened, the frame goes on, and the other calls of the same kind still run in that frame.

#include <gmock/gmock.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/BackgroundTimer.h"
#include "engine/tween/Tweens.h"
#include "services/Services.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Written from the main thread and from timer threads.
class Calls {
 public:
  void Note(const std::string& label) {
    std::lock_guard lock(mutex_);
    labels_.push_back(label);
  }
  // Takes the lock as well, because a note from a timer thread may move the vector's storage
  // during the search.
  bool Has(const std::string& label) const {
    std::lock_guard lock(mutex_);
    return std::find(labels_.begin(), labels_.end(), label) != labels_.end();
  }

 private:
  // Mutable so that the const lookup can lock it.
  mutable std::mutex mutex_;
  std::vector<std::string> labels_;
};

// One call of a kind: notes its label, then fails when asked to.
struct Call {
  // Shared, because copies of a call live on in lambdas, timers and tweens, and all of them must
  // note into the same list.
  std::shared_ptr<Calls> calls;
  std::string label;
  bool fails;
  // The label is noted before the throw, so a failing call still counts as made and the test can
  // wait for it.
  void operator()() const {
    calls->Note(label);
    if (fails) throw std::runtime_error("boom");
  }
};

struct Caller : Behaviour {
  Call call;
  // Set only for the hook kind; otherwise Update would make a second call next to the one under
  // test.
  bool inUpdate = false;
  void Update() override {
    if (inUpdate) call();
  }
  void Hit() { call(); }
  // Waits a frame first, so the throw comes when the engine resumes the routine and not from
  // within StartRoutine.
  Routine AfterAFrame() {
    co_await NextFrame{};
    call();
  }
  // Here the condition that the engine polls fails, not the routine's body, and the log words it
  // differently. It returns true at its first check, so a call that doesn't fail is made once.
  Routine WaitingOnACondition() {
    co_await WaitUntil{[this] {
      call();
      return true;
    }};
  }
};

// Counts the frames that got as far as LateUpdate, to be compared with the number of steps taken.
struct FrameEnd : Behaviour {
  int lateUpdates = 0;
  void LateUpdate() override { ++lateUpdates; }
};

Caller& MakeCaller(const Call& call) {
  auto* caller = GameObject::Create(call.label)->AddComponent<Caller>();
  caller->call = call;
  return *caller;
}

// The list of timers is public because the arm functions in the table aren't members and have to
// add to it.
class FailurePolicyTest : public testing_support::EngineTest {
 public:
  std::vector<std::unique_ptr<BackgroundTimer>> timers;  // go before the engine's clock
};

struct Kind {
  const char* name;
  // Arms one call; a failing one is armed first, so it runs first.
  void (*arm)(FailurePolicyTest& test, const Call& call, std::vector<int>& systems);
  const char* logged;  // null: nothing is logged
};

// Each row makes the same call by another route. The lambdas capture nothing, which lets them
// convert to plain function pointers. Where a logged text names its source, it is "first", the
// label of the failing call.
const Kind kinds[] = {
    {"hook",
     [](FailurePolicyTest&, const Call& call, std::vector<int>&) {
       MakeCaller(call).inUpdate = true;
     },
     "first.Update failed: boom"},
    {"routine",
     [](FailurePolicyTest&, const Call& call, std::vector<int>&) {
       Caller& caller = MakeCaller(call);
       caller.StartRoutine(caller.AfterAFrame(), call.label);
     },
     "Routine 'first' stopped by an exception: boom"},
    {"routine wait condition",
     [](FailurePolicyTest&, const Call& call, std::vector<int>&) {
       Caller& caller = MakeCaller(call);
       caller.StartRoutine(caller.WaitingOnACondition(), call.label);
     },
     "Routine 'first' wait condition failed: boom"},
    {"invoke",
     [](FailurePolicyTest&, const Call& call, std::vector<int>&) {
       MakeCaller(call).Invoke(&Caller::Hit, 0.01f);
     },
     "first.Invoke failed: boom"},
    {"system",
     [](FailurePolicyTest&, const Call& call, std::vector<int>& systems) {
       // The id is handed back so that the test can remove the system when the row is done.
       systems.push_back(Engine::Current().AddSystem(FramePhase::AfterRoutines, call, call.label));
     },
     "first failed: boom"},
    {"system that removes itself",  // failing here is removing itself: the next one still runs
     [](FailurePolicyTest&, const Call& call, std::vector<int>& systems) {
       const Call harmless{call.calls, call.label, false};
       const bool removesItself = call.fails;
       // The id exists only once AddSystem has returned, yet the system needs it to remove itself.
       // The shared int is captured first and filled in afterwards, before a frame runs the
       // system.
       auto id = std::make_shared<int>();
       *id = Engine::Current().AddSystem(FramePhase::AfterRoutines, [harmless, removesItself, id] {
         harmless();
         if (removesItself) Engine::Current().RemoveSystem(*id);
       });
       systems.push_back(*id);
     },
     nullptr},
    {"timer",
     [](FailurePolicyTest& t, const Call& call, std::vector<int>&) {
       // 0.01 s is shorter than a headless frame of 1/60 s, so a single step takes the clock past
       // it.
       t.timers.push_back(
           std::make_unique<BackgroundTimer>(Engine::Current().GetClock(), 0.01, false, call));
     },
     "Background timer callback failed: boom"},
    {"service callback",
     [](FailurePolicyTest&, const Call& call, std::vector<int>&) {
       auto& links = services::Services::Current().Headless().links;
       // Both handlers hear every link, so each answers only to its own label; otherwise
       // delivering "second" would call the failing one again.
       links.LinkReceived().Add([call](const std::string& url) {
         if (url == call.label) call();
       });
       links.DeliverLink(call.label);
     },
     "Service callback failed: boom"},
    {"tween callback",
     [](FailurePolicyTest&, const Call& call, std::vector<int>&) {
       // The getter and setter own the value together, since this function returns before the
       // tween runs.
       auto value = std::make_shared<float>(0);
       Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1, 0.01f)
           .OnComplete(call);
     },
     "Tween callback failed: boom"},
};

TEST_F(FailurePolicyTest, AFailingCallIsLoggedAndTheFrameAndTheOthersOfItsKindGoOn) {
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // A fresh engine and an empty log for each kind keep one row's text from satisfying the next
    // row's check.
    RestartEngine();
    Log::Clear();
    const auto calls = std::make_shared<Calls>();
    auto* frameEnd = GameObject::Create("FrameEnd")->AddComponent<FrameEnd>();
    std::vector<int> systems;
    kind.arm(*this, {calls, "first", true}, systems);
    kind.arm(*this, {calls, "second", false}, systems);

    int frames = 0;
    // Kinds may need a different number of frames, so the loop steps until the failing call was
    // made, five times at most. If it never comes, the assertion below ends the test.
    while (!calls->Has("first") && frames < 5) {
      EXPECT_NO_THROW(Engine().Step());
      ++frames;
    }
    ASSERT_TRUE(calls->Has("first"));
    EXPECT_TRUE(calls->Has("second")) << "in the frame the first one failed in";
    EXPECT_EQ(frameEnd->lateUpdates, frames) << "the rest of the frame ran";
    if (kind.logged) {
      EXPECT_TRUE(Log::Contains(kind.logged));
    } else {
      EXPECT_TRUE(Log::Lines().empty());
    }
    // Dropped here because the next turn of the loop replaces the engine whose clock the timers
    // use.
    timers.clear();
    // For the kind that removes itself the first id is already gone, so RemoveSystem has to accept
    // an id it no longer knows.
    for (const int system : systems) Engine().RemoveSystem(system);
  }
}

}  // namespace
