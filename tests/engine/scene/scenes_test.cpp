/*
 * Exercises loading scenes by name, build index and key, and looking up objects and components in
 * what is loaded. The fixture registers scenes whose builders create a root object named after the
 * scene, and listens for finished loads. A test requests a load, runs a frame so that it can take
 * over, then asks which scene is active and which objects exist. Objects created by a test after a
 * load belong to the active scene, and go with it on the next single load unless made persistent.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class ScenesTest : public testing_support::EngineTest {
 protected:
  ScenesTest() {
    // The order of registration gives the build index: Login is 0, Portal 1 and Game 2.
    for (const char* name : {"Login", "Portal", "Game"}) {
      // The name is copied into the closure because the builder runs long after this loop has
      // ended. The pointer stays good, as it points at a string literal.
      Engine().Scenes().AddBuildScene(
          name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
    }
    Engine().Scenes().AddAddressableScene("wave", "Wave",
                                          [](Scene&) { GameObject::Create("WaveRoot"); });
    token = SceneManager::SceneLoaded().Add([this](Scene& scene, LoadSceneMode) {
      // A scene loaded by key has no place in the build list and reports -1, which gives
      // "Wave#-1".
      loaded.push_back(scene.GetName() + "#" + std::to_string(scene.BuildIndex()));
    });
  }
  std::string ActiveName() { return SceneManager::GetActiveScene()->GetName(); }

  std::vector<std::string> loaded;
  EventToken token;
};

TEST_F(ScenesTest, LoadsByNameIndexAndKeyAndReportsTheBuildIndex) {
  SceneManager::LoadScene("Portal");
  Frames(1);
  EXPECT_EQ(ActiveName(), "Portal");
  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(ActiveName(), "Game");
  auto load = Addressables::LoadSceneAsync("wave");
  // Waits on the operation and not on a fixed number of frames, with one second as the limit.
  Engine().RunUntil([&] { return load->IsDone(); }, 1.0);
  EXPECT_EQ(ActiveName(), "Wave");
  EXPECT_EQ(load->Result()->Key(), "wave");
  EXPECT_THAT(loaded, ElementsAre("Portal#1", "Game#2", "Wave#-1"));
  EXPECT_EQ(GameObject::Find("PortalRoot"), nullptr) << "single loads replace what was loaded";
}

TEST_F(ScenesTest, LoadRequestedMidFrameTakesOverAtTheEndOfThatFrame) {
  struct Loader : Behaviour {
    bool stillOldSceneAfterRequest = false;
    void Update() override {
      // Once Portal is active a surviving Loader would do nothing, so the request is made only
      // from Login.
      if (SceneManager::GetActiveScene()->GetName() != "Login") return;
      SceneManager::LoadScene("Portal");
      stillOldSceneAfterRequest = SceneManager::GetActiveScene()->GetName() == "Login";
    }
  };
  SceneManager::LoadScene("Login");
  Frames(1);
  // Held through a Ref because the component is expected to be deleted by the load, and a plain
  // pointer could not be asked about that.
  Ref<Loader> loader = GameObject::Create("Loader")->AddComponent<Loader>();
  Frames(1);
  EXPECT_EQ(ActiveName(), "Portal");
  EXPECT_FALSE(loader) << "the old scene's objects went with it";
}

TEST_F(ScenesTest, PersistentObjectsSurviveSingleLoads) {
  SceneManager::LoadScene("Login");
  Frames(1);
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* child = GameObject::Create("KeeperChild");
  child->GetTransform().SetParent(&keeper->GetTransform());
  DontDestroyOnLoad(child);  // the whole root goes
  // Stays in the Login scene, to show that the load really does clear out whatever was not made
  // persistent.
  Ref<GameObject> doomed = GameObject::Create("Doomed");
  SceneManager::LoadScene("Game");
  Frames(1);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("KeeperChild"), nullptr);
  EXPECT_FALSE(doomed);
  // Only the child was handed to DontDestroyOnLoad, yet its parent is in the persistent scene too.
  EXPECT_EQ(&keeper->GetScene(), &Engine().GetWorld().PersistentScene());
}

TEST_F(ScenesTest, AdditiveLoadKeepsTheActiveScene) {
  SceneManager::LoadScene("Login");
  Frames(1);
  SceneManager::LoadScene("Game", LoadSceneMode::Additive);
  Frames(1);
  // Login and Game; the persistent scene is not counted.
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(ActiveName(), "Login");
  EXPECT_NE(GameObject::Find("LoginRoot"), nullptr);
  EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(ScenesTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  SceneManager::LoadScene("Login");
  Frames(1);
  auto load = SceneManager::LoadSceneAsync("Game");
  // Set before any frame runs, so that the load has no chance to activate first.
  load->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(load->Progress(), 0);
  Frames(3);
  // Progress stops at 0.9 while activation is withheld and IsDone stays false, so code that waits
  // for IsDone before allowing activation would wait forever.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(ActiveName(), "Login");
  load->SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1);
  EXPECT_EQ(ActiveName(), "Game");
}

TEST_F(ScenesTest, UnknownNamesIndicesAndKeysLogAndLeaveTheSceneInPlace) {
  SceneManager::LoadScene("Login");
  Frames(1);
  SceneManager::LoadScene("Nowhere");
  // Only the indices 0 to 2 are registered.
  SceneManager::LoadScene(9);
  auto load = Addressables::LoadSceneAsync("no-such-game");
  Frames(2);
  EXPECT_EQ(ActiveName(), "Login");
  // A failed load also counts as done, so loops that wait for IsDone come to an end; Failed tells
  // the two outcomes apart.
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  EXPECT_TRUE(Log::Contains("Scene 'Nowhere' couldn't be loaded"));
  EXPECT_TRUE(Log::Contains("Scene with build index 9 couldn't be loaded"));
  EXPECT_TRUE(Log::Contains("Scene with key 'no-such-game' couldn't be loaded"));
}

TEST_F(ScenesTest, FindsObjectsByNameTagAndTypeAmongActiveOnes) {
  struct Marker : Behaviour {};
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->SetTag("Obstacle");
  enemy->AddComponent<Marker>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetTag("Obstacle");
  hidden->AddComponent<Marker>();
  // Switched off only after its tag and component are in place, so its absence below is due to its
  // being inactive.
  hidden->SetActive(false);

  EXPECT_EQ(GameObject::Find("Enemy"), enemy);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Obstacle").size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(enemy->GetComponent<Marker>(), FindObjectOfType<Marker>());
}

// Lookups by type answer from an index kept as components come and go: the same answers, in
// the same order, as a walk over the loaded scenes and then the persistent one would give.
TEST_F(ScenesTest, LookupsByTypeFollowComponentsAsTheyComeAndGo) {
  struct Marker : Behaviour {};
  // Derives from Marker, so a lookup for Marker has to return it as well.
  struct Special : Marker {};
  const auto names = [](bool includeInactive = false) {
    std::vector<std::string> found;
    for (Marker* marker : FindObjectsOfType<Marker>(includeInactive))
      found.push_back(marker->GetName());
    return found;
  };
  SceneManager::LoadScene("Login");
  Frames(1);
  // Asking before any Marker exists starts the index empty, so the answers below depend on its
  // being kept up to date and not on a late first fill.
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr) << "the index starts from the first lookup";

  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Marker>();
  GameObject::Create("Plain")->AddComponent<Special>();
  GameObject* twice = GameObject::Create("Twice");
  twice->AddComponent<Marker>();
  // A second component of the same type on one object: lookups return components, not objects, so
  // the name "Twice" comes up twice.
  twice->AddComponent<Marker>();
  EXPECT_THAT(names(), ElementsAre("Kept", "Plain", "Twice", "Twice"));
  EXPECT_EQ(FindObjectOfType<Special>()->GetName(), "Plain");

  DontDestroyOnLoad(kept);
  // Moving an object to the persistent scene changes its place in the order: Kept was created
  // first but is now listed last.
  EXPECT_THAT(names(), ElementsAre("Plain", "Twice", "Twice", "Kept")) << "persistent ones last";
  twice->SetActive(false);
  EXPECT_THAT(names(), ElementsAre("Plain", "Kept"));
  EXPECT_THAT(names(true), ElementsAre("Plain", "Twice", "Twice", "Kept"));
  // Takes one of the two Markers off at once, even from an inactive object, and leaves the other
  // in the index.
  DestroyImmediate(twice->GetComponents<Marker>().front());
  EXPECT_THAT(names(true), ElementsAre("Plain", "Twice", "Kept"));

  Destroy(GameObject::Find("Plain"));
  EXPECT_THAT(names(), ElementsAre("Plain", "Kept")) << "until the end of the frame";
  Frames(1);
  EXPECT_THAT(names(), ElementsAre("Kept"));
  EXPECT_EQ(FindObjectOfType<Special>(), nullptr);

  SceneManager::LoadScene("Portal");
  Frames(1);
  EXPECT_THAT(names(true), ElementsAre("Kept")) << "the old scene's objects went with it";
  // Created after Kept, yet listed before it, as objects of loaded scenes come ahead of persistent
  // ones.
  GameObject::Create("New")->AddComponent<Marker>();
  EXPECT_THAT(names(), ElementsAre("New", "Kept"));
  EXPECT_EQ(FindObjectOfType<Marker>()->GetName(), "New");
}

TEST_F(ScenesTest, ComponentQueriesWalkTheHierarchy) {
  struct Marker : Behaviour {};
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child");
  GameObject* grandchild = GameObject::Create("Grandchild");
  child->GetTransform().SetParent(&root->GetTransform());
  grandchild->GetTransform().SetParent(&child->GetTransform());
  auto* marker = grandchild->AddComponent<Marker>();

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
  // The search starts at the object itself: it returns the grandchild's own transform, not that of
  // its parent.
  EXPECT_EQ(grandchild->GetComponentInParent<Transform>(), &grandchild->GetTransform());
  EXPECT_EQ(root->GetTransform().Find("Child/Grandchild"), &grandchild->GetTransform());
  child->SetActive(false);
  // The grandchild's own flag is still on, but an inactive parent is enough to hide it from the
  // search.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
}

// Lookups remember per class whether it is of the asked type; a class with a second base that
// is no component is found through either base, at the right address.
TEST_F(ScenesTest, ComponentQueriesFindByOwnClassBaseClassAndSecondBase) {
  struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
  };
  struct Plain : Behaviour {};
  struct Heard : Behaviour, Listener {};
  GameObject* object = GameObject::Create("Object");
  auto* plain = object->AddComponent<Plain>();
  auto* heard = object->AddComponent<Heard>();
  // The second pass repeats the same questions once the answers per class have been remembered;
  // both passes must agree.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(object->GetComponent<Heard>(), heard);
    // The cast moves the pointer to the Listener part inside the object. Returning the component's
    // own address as a Listener would be wrong.
    EXPECT_EQ(object->GetComponent<Listener>(), static_cast<Listener*>(heard));
    // Both components are Behaviours; the one added first is returned.
    EXPECT_EQ(object->GetComponent<Behaviour>(), plain);
    EXPECT_EQ(object->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(object->GetComponent<Plain>(), plain);
    EXPECT_EQ(FindObjectOfType<Listener>(), static_cast<Listener*>(heard));
    EXPECT_EQ(GameObject::Create("Other")->GetComponent<Listener>(), nullptr);
  }
  // Writes through the second base and reads through the class itself: the value arrives only if
  // both mean the same memory.
  object->GetComponent<Listener>()->heard = 3;
  EXPECT_EQ(heard->heard, 3);
}
