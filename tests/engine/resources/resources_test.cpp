/*
 * Looks up embedded text files by path and builds game objects from registered templates. The
 * files are added once for the suite; the template is registered inside its test, since its
 * builder uses a type local to that test.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

// Declared outside the namespaces to match its definition, which is linked in separately.
std::span<const engine::EmbeddedFile> TestResources();

using namespace engine;

class ResourcesTest : public testing_support::EngineTest {
 protected:
  static void SetUpTestSuite() { Resources::AddBuiltInFiles(TestResources()); }
};

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtension) {
  const TextAsset* config = Resources::LoadText("Configurations/session_config");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->name, "session_config");
  EXPECT_EQ(config->text, "{\"sessions\": 3}\n");
  ASSERT_NE(Resources::LoadText("greeting"), nullptr);
  EXPECT_EQ(Resources::LoadText("greeting")->text, "hello");
  EXPECT_EQ(Resources::LoadText("Configurations/missing"), nullptr);
  EXPECT_EQ(Resources::LoadText("session_config"), nullptr) << "the folder is part of the path";
}

TEST_F(ResourcesTest, InstantiateBuildsAFreshTreeAndAwakesAfterPlacing) {
  // Keeps the position seen in Awake, so the test can tell that placing and parenting came before
  // it.
  struct Probe : Behaviour {
    Vector3 positionInAwake;
    void Awake() override { positionInAwake = GetTransform().Position(); }
  };
  Resources::RegisterTemplate("Prefabs/Coin", [](GameObject& root) {
    root.AddComponent<Probe>();
    GameObject::Create("Sparkle")->GetTransform().SetParent(&root.GetTransform(), false);
  });
  const ObjectTemplate* coin = Resources::LoadTemplate("Prefabs/Coin");
  ASSERT_NE(coin, nullptr);
  GameObject* parent = GameObject::Create("Board");
  GameObject* first =
      Instantiate(*coin, Vector3{3, 4, 0}, Quaternion::Identity(), &parent->GetTransform());
  EXPECT_EQ(first->GetName(), "Coin(Clone)");
  EXPECT_EQ(first->GetTransform().GetParent(), &parent->GetTransform());
  EXPECT_EQ(first->GetComponent<Probe>()->positionInAwake, Vector3(3, 4, 0));
  ASSERT_NE(first->GetTransform().Find("Sparkle"), nullptr);

  // Cloning a clone runs the source template again: one "Sparkle" child, not two.
  GameObject* second = Instantiate(*first);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->SourceTemplate(), coin);
  EXPECT_EQ(second->GetTransform().ChildCount(), 1);
  // The board was created directly and has no source template to build from, so it is refused.
  EXPECT_THROW(Instantiate(*parent), std::invalid_argument);
}
