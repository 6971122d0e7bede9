/*
 * Checks how long three kinds of singleton live by loading small scenes whose content callbacks
 * create the objects. A test registers its scenes, loads them by name, and then compares Instance,
 * HasInstance and the number of live objects. SceneBound goes away with its scene, while Lasting
 * and Keeper outlive it. The latter two differ in how a second copy goes: Lasting logs the
 * removal, Keeper does not.
 */
#include "app/Support/Extensions/Vantor_GenericManager.h"
#include "app/Support/Extensions/Vantor_GenericPersistent.h"
#include "app/Support/Extensions/Vantor_GenericSingleton.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using Support::Extensions::Vantor_GenericManager;
using Support::Extensions::Vantor_GenericPersistent;
using Support::Extensions::Vantor_GenericSingleton;

class SceneBound : public Vantor_GenericSingleton<SceneBound> {
 public:
  void OnLevelLoaded(int levelIndex) override { loaded.push_back(levelIndex); }
  std::vector<int> loaded;
};

class Lasting : public Vantor_GenericManager<Lasting> {};

class Keeper : public Vantor_GenericPersistent<Keeper> {};

class SingletonTest : public testing_support::EngineTest {
 protected:
  int AddScene(const std::string& name, std::function<void()> content) {
    return Engine().Scenes().AddBuildScene(name, [content](engine::Scene&) { content(); });
  }
  void Load(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Frames(1);
  }
};

TEST_F(SingletonTest, InstanceMakesOneObjectNamedAfterTheTypeAndKeepsIt) {
  AddScene("Empty", [] {});
  Load("Empty");
  SceneBound* first = SceneBound::Instance();
  EXPECT_EQ(first->GetName(), "SceneBound");
  EXPECT_EQ(SceneBound::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<SceneBound>().size(), 1u);
}

// The container object must go with the scene as well. The two frames after the rebuild give any
// leftover destruction from the old scene time to show.
TEST_F(SingletonTest, SceneSingletonLivesUnderItsContainerAndDiesWithTheScene) {
  AddScene("Game", [] { engine::GameObject::Create("Manager")->AddComponent<SceneBound>(); });
  AddScene("Other", [] {});
  Load("Game");
  SceneBound* placed = SceneBound::Instance();
  EXPECT_EQ(placed->GetName(), "Manager");
  EXPECT_EQ(placed->GetTransform().GetParent()->GetName(), "NonPersistantSingletons");
  Load("Other");
  EXPECT_FALSE(SceneBound::HasInstance());
  EXPECT_EQ(engine::GameObject::Find("NonPersistantSingletons"), nullptr);
  SceneBound* rebuilt = SceneBound::Instance();
  Frames(2);
  EXPECT_EQ(SceneBound::Instance(), rebuilt);
  EXPECT_TRUE(SceneBound::HasInstance());
}

TEST_F(SingletonTest, PersistentSingletonRebuiltAfterItsObjectWentSurvives) {
  AddScene("Splash", [] {});
  AddScene("Portal", [] {});
  Load("Splash");
  engine::Destroy(&Lasting::Instance()->GetGameObject());  // as a torn-down splash would
  Load("Portal");
  ASSERT_FALSE(Lasting::HasInstance());
  // Only messages from the rebuild may count. The checks below fail if the new object is measured
  // against the destroyed one and removed as its duplicate.
  engine::Log::Clear();
  Lasting* rebuilt = Lasting::Instance();
  Frames(2);
  EXPECT_FALSE(engine::Log::Contains("Deleting duplicate"));
  EXPECT_EQ(Lasting::Instance(), rebuilt);
  EXPECT_EQ(engine::FindObjectsOfType<Lasting>().size(), 1u);
}

TEST_F(SingletonTest, SingletonHearsTheBuildIndexOfEachLoadedScene) {
  const int menu =
      AddScene("Menu", [] { engine::GameObject::Create("M")->AddComponent<Lasting>(); });
  const int level = AddScene("Level", [] {});
  Load("Menu");
  Lasting::Instance();
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<SceneBound>();
  // Without this the listener would be destroyed together with Menu. It is created after Menu has
  // loaded, so it hears only the index of Level.
  engine::DontDestroyOnLoad(&listener->GetGameObject());
  Load("Level");
  EXPECT_EQ(listener->loaded, std::vector<int>{level});
  // Equal indices would make the check above unable to tell which scene was reported.
  EXPECT_NE(menu, level);
}

TEST_F(SingletonTest, PersistentDuplicateFromAReloadedSceneRemovesItself) {
  AddScene("Home", [] { engine::GameObject::Create("Lasting")->AddComponent<Lasting>(); });
  Load("Home");
  Lasting* first = Lasting::Instance();
  engine::Log::Clear();
  Load("Home");
  EXPECT_EQ(engine::Log::Count("Deleting duplicate"), 1);
  // Gives a removal that was only requested during the load time to finish before objects are
  // counted.
  Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<Lasting>().size(), 1u);
  EXPECT_EQ(Lasting::Instance(), first);
  EXPECT_EQ(first->GetTransform().GetParent()->GetName(), "PersistantSingletons");
}

// Unlike the test above, no extra frame is run before counting, and the duplicate must go without
// a log line.
TEST_F(SingletonTest, SecondPersistentCopyIsRemovedAtOnce) {
  AddScene("Home", [] { engine::GameObject::Create("Keeper")->AddComponent<Keeper>(); });
  AddScene("Away", [] {});
  Load("Home");
  Keeper* first = Keeper::Instance();
  Load("Away");
  Load("Home");
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_FALSE(engine::Log::Contains("Deleting duplicate"));
}

}  // namespace
