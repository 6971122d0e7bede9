/*
 * Pins down the order and timing of component hooks, from creation through activation, updates and
 * destruction to quitting. Recording components append "<object>.<hook>" to a journal, and tests
 * compare whole sequences, so an extra or misplaced call fails as surely as a missing one. Small
 * local components cover what the recorder does not show, such as field values seen inside a hook.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::HookRecorder;

class LifecycleTest : public testing_support::EngineTest {
 protected:
  // Outside a scene builder the new object wakes at once, so Awake and OnEnable are already in the
  // journal on return. Tests that don't want them clear it.
  GameObject* MakeRecorded(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<HookRecorder>(journal);
    return object;
  }
  // Clears before the frame, so that afterwards the journal holds that frame's calls and nothing
  // older.
  void StepOnce() {
    journal.clear();
    Frames(1);
  }
};

TEST_F(LifecycleTest, RunTimeObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  // Makes a fixed step as long as a frame, so one falls due with each frame's worth of time. With
  // a step of 0.02 s, some frames of 1/60 s would pass without a FixedUpdate.
  Engine().GetTime().fixedDeltaTime = 1.0f / 60.0f;
  MakeRecorded("A");
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));
  StepOnce();
  EXPECT_THAT(journal, ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
  StepOnce();
  EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// The world stops calling a frame hook a class leaves alone; the others go on every frame.
TEST_F(LifecycleTest, ABehaviourGetsEveryFrameTheHooksItOverridesAndOnlyThose) {
  Engine().GetTime().fixedDeltaTime = 1.0f / 60.0f;
  struct LateOnly : Behaviour {
    std::vector<std::string>* journal = nullptr;
    void LateUpdate() override { journal->push_back("LateUpdate"); }
  };
  // The pointer is set after AddComponent returns, which is soon enough because only LateUpdate
  // uses it.
  GameObject::Create("A")->AddComponent<LateOnly>()->journal = &journal;
  // Goes on past the first frame, since dropping the unused hooks must not drop the overridden one
  // later.
  for (int frame = 0; frame < 3; ++frame) {
    StepOnce();
    EXPECT_THAT(journal, ElementsAre("LateUpdate")) << "frame " << frame;
  }
}

TEST_F(LifecycleTest, SceneObjectsAwakeAfterTheBuilderHasSetTheirFields) {
  struct Configured : Behaviour {
    int speed = 0;
    // Starts at -1 to tell three cases apart: the hook never ran (-1), it ran before the builder
    // set the field (0), or it ran after (7).
    int speedSeenInAwake = -1;
    void Awake() override { speedSeenInAwake = speed; }
  };
  // Doubles as a sign of whether the builder has run: it stays null until the load takes over.
  Configured* configured = nullptr;
  Engine().Scenes().AddBuildScene("Level", [&](Scene&) {
    configured = GameObject::Create("Player")->AddComponent<Configured>();
    configured->speed = 7;
    MakeRecorded("Late");
  });
  SceneManager::LoadScene("Level");
  EXPECT_EQ(configured, nullptr) << "a load takes over at the end of the frame";
  Frames(1);
  ASSERT_NE(configured, nullptr);
  EXPECT_EQ(configured->speedSeenInAwake, 7);
  EXPECT_THAT(journal, ElementsAre("Late.Awake", "Late.OnEnable"));
}

TEST_F(LifecycleTest, ABehaviourIsActiveAndEnabledFromItsOnEnableToItsOnDisable) {
  // What each hook and the builder see: components that attach themselves to a system (a
  // collider to its physics world) ask this before they do.
  struct Watched : Behaviour {
    std::vector<std::string>& seen;
    explicit Watched(std::vector<std::string>& s) : seen(s) {}
    void Note(const char* when) {
      seen.push_back(std::string(when) + (IsActiveAndEnabled() ? " yes" : " no"));
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
  };
  Engine().Scenes().AddBuildScene("Level", [&](Scene&) {
    GameObject::Create("Kept")->AddComponent<Watched>(journal)->Note("built");
    GameObject* spare = GameObject::Create("Spare");
    spare->AddComponent<Watched>(journal)->Note("built");
    // Switched off before the builder returns, so its hooks are not called: the journal below has
    // two "built" entries but a single Awake, the one from Kept.
    spare->SetActive(false);
  });
  SceneManager::LoadScene("Level");
  Frames(1);
  GameObject::Find("Kept")->SetActive(false);
  // The state is already on when OnEnable runs and already off when OnDisable runs, so a component
  // can't take itself for active while it is being switched off.
  EXPECT_THAT(journal,
              ElementsAre("built no", "built no", "Awake no", "OnEnable yes", "OnDisable no"));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
  GameObject* parent = MakeRecorded("Parent");
  GameObject* child = MakeRecorded("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  // Gets both Start calls out of the way, so that the journal shows activation changes alone.
  Frames(1);
  journal.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own flag is untouched by its parent. That is how reactivating the parent can bring
  // the child back.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_THAT(journal, ElementsAre("Parent.OnDisable", "Child.OnDisable"));
  StepOnce();
  EXPECT_TRUE(journal.empty()) << "inactive objects get no updates";

  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("Parent.OnEnable", "Child.OnEnable"));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnlyWhenFirstActivated) {
  GameObject* holder = GameObject::Create("Holder");
  // Comes before AddComponent on purpose: on an active object Awake would have run inside that
  // call.
  holder->SetActive(false);
  holder->AddComponent<HookRecorder>(journal);
  EXPECT_TRUE(journal.empty());
  holder->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("Holder.Awake", "Holder.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButWaitsWithStartUntilEnabled) {
  GameObject* object = GameObject::Create("B");
  auto* recorder = object->AddComponent<HookRecorder>(journal);
  recorder->SetEnabled(false);
  // Awake and OnEnable were written during AddComponent and are cleared here, so the empty journal
  // shows that Start and the updates are held back.
  StepOnce();
  EXPECT_TRUE(journal.empty());
  recorder->SetEnabled(true);
  // Awake is not repeated on enabling; Start follows in the next frame, ahead of the first Update.
  EXPECT_THAT(journal, ElementsAre("B.OnEnable"));
  StepOnce();
  EXPECT_THAT(journal, ElementsAre("B.Start", "B.Update", "B.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndReferencesGoFalse) {
  struct Destroyer : Behaviour {
    Ref<GameObject> target;
    bool sawTargetAfterDestroy = false;
    void Update() override {
      // Without this check a later frame would pass Destroy a target that is already gone.
      if (!target) return;
      Destroy(target.Get());
      // Read straight after the call and in the same Update: the reference must still be true, as
      // destruction waits for the end of the frame.
      sawTargetAfterDestroy = static_cast<bool>(target);
    }
  };
  GameObject* victim = MakeRecorded("Victim");
  auto* destroyer = GameObject::Create("Destroyer")->AddComponent<Destroyer>();
  destroyer->target = victim;
  Ref<HookRecorder> component = victim->GetComponent<HookRecorder>();

  StepOnce();
  EXPECT_TRUE(destroyer->sawTargetAfterDestroy);
  EXPECT_FALSE(destroyer->target);
  EXPECT_FALSE(component);
  // The victim still gets its LateUpdate in the frame it was marked, and only then OnDisable and
  // OnDestroy.
  EXPECT_THAT(journal, ElementsAre("Victim.Start", "Victim.Update", "Victim.LateUpdate",
                                   "Victim.OnDisable", "Victim.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsInGameTime) {
  Ref<GameObject> object = GameObject::Create("Timed");
  Destroy(object.Get(), 0.5f);
  // Game time adds up to 0.45 s here, nothing during the frozen second, then 0.1 s more: 0.55 s in
  // all, past the delay of 0.5 s.
  Engine().RunSeconds(0.45);
  EXPECT_TRUE(object);
  Time::SetTimeScale(0);
  Engine().RunSeconds(1.0);
  EXPECT_TRUE(object) << "a frozen game keeps its timed destroys waiting";
  Time::SetTimeScale(1);
  Engine().RunSeconds(0.1);
  EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowAndTakesTheChildren) {
  GameObject* parent = MakeRecorded("P");
  GameObject* child = MakeRecorded("C");
  child->GetTransform().SetParent(&parent->GetTransform());
  // A raw pointer could not be tested once the child is deleted, so a Ref is taken first.
  Ref<GameObject> childRef = child;
  journal.clear();
  DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  // The whole subtree is disabled before anything in it is destroyed, parent first in both rounds.
  EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
  // Runs the engine on with both objects gone, so that an entry left behind in its lists would
  // show itself.
  Frames(2);
}

TEST_F(LifecycleTest, ObjectDestroyedFromItsOwnUpdateIsSafe) {
  struct SelfDestroying : Behaviour {
    // The component is deleted while its own Update is still on the stack, so nothing may touch a
    // member after this call.
    void Update() override { DestroyImmediate(&GetGameObject()); }
  };
  GameObject::Create("Kamikaze")->AddComponent<SelfDestroying>();
  // Its full set of hooks shows that the frame goes on to the other objects after one has vanished
  // midway.
  MakeRecorded("Bystander");
  StepOnce();
  EXPECT_EQ(GameObject::Find("Kamikaze"), nullptr);
  EXPECT_THAT(journal, ElementsAre("Bystander.Start", "Bystander.Update", "Bystander.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* object = MakeRecorded("Host");
  Destroy(object->GetComponent<HookRecorder>());
  StepOnce();
  EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr);
  EXPECT_NE(GameObject::Find("Host"), nullptr);
  // A transform can't be taken off its object; the attempt throws and is not merely logged.
  EXPECT_THROW(DestroyImmediate(&object->GetTransform()), std::logic_error);
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  struct Throwing : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("Bad")->AddComponent<Throwing>();
  // Created after the failing object, so its hooks show that one exception doesn't cut the frame
  // short for the rest.
  MakeRecorded("Good");
  StepOnce();
  EXPECT_TRUE(Log::Contains("Bad.Update failed: boom"));
  EXPECT_THAT(journal, ElementsAre("Good.Start", "Good.Update", "Good.LateUpdate"));
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachActiveBehaviours) {
  MakeRecorded("App");
  journal.clear();
  Engine().SetFocused(false);
  Engine().SetPaused(true);
  Engine().SetPaused(true);  // repeated notifications are not news
  Engine().SetPaused(false);
  Engine().SetFocused(true);
  // Called by the test itself, so that the journal can still be read afterwards. Quit comes first,
  // while the component is enabled, then the usual OnDisable and OnDestroy.
  Engine().Shutdown();
  EXPECT_THAT(journal, ElementsAre("App.Blur", "App.Pause", "App.Resume", "App.Focus", "App.Quit",
                                   "App.OnDisable", "App.OnDestroy"));
}
