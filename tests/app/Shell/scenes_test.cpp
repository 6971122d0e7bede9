// The scene contract: the build order, the portal at index 1, game scenes by key only, and the
// secret token.
#include <filesystem>
#include <fstream>

#include "app/Shell/GameScenes.h"
#include "app/Shell/SceneNames.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;

class ScenesTest : public ShellTest {
 protected:
  static void SetUpTestSuite() {
    // Both builders use the same key, so the suite can show which one is kept. The first leaves
    // its scene empty; the second creates an object that can be looked for.
    Shell::GameScenes::Add("contract-game", [](engine::Scene&) {});
    Shell::GameScenes::Add("contract-game",
                           [](engine::Scene&) { engine::GameObject::Create("Replaced"); });
  }
  // The registration is shared by the whole process, so the key is taken out again before other
  // suites run.
  static void TearDownTestSuite() { Shell::GameScenes::Remove("contract-game"); }
};

TEST_F(ScenesTest, BuildOrderStartsWithSignInThenThePortal) {
  const auto& loader = Engine().Scenes();
  // The position in this list is the build index, so moving an entry changes what a load by index
  // reaches.
  const std::vector<std::string> expected = {"Login", "Portal", "1",   "2",
                                             "NoNet", "Logout", "main"};
  ASSERT_EQ(loader.SceneCountInBuildSettings(), static_cast<int>(expected.size()));
  for (int index = 0; index < static_cast<int>(expected.size()); ++index) {
    EXPECT_EQ(loader.FindByIndex(index)->name, expected[index]);
  }
  EXPECT_EQ(loader.FindByName(Shell::Scenes::kPortal)->buildIndex, Shell::Scenes::kPortalIndex);
}

TEST_F(ScenesTest, GameScenesAreReachedByTheirKeyOnlyAndALaterAddReplaces) {
  const auto& loader = Engine().Scenes();
  ASSERT_TRUE(loader.FindByKey("contract-game"));
  // An index of -1 means the scene has no place in the build order, which is why the lookup by
  // name below finds nothing.
  EXPECT_EQ(loader.FindByKey("contract-game")->buildIndex, -1);
  EXPECT_FALSE(loader.FindByName("contract-game"));
  engine::Addressables::LoadSceneAsync("contract-game");
  Frames(3);
  EXPECT_EQ(ActiveScene(), "contract-game");
  // This object comes from the second builder, so finding it proves that the later registration
  // was the one run.
  EXPECT_TRUE(engine::GameObject::Find("Replaced"));
}

TEST_F(ScenesTest, TheTokenIsSealedAtRest) {
  SignIn();
  engine::Prefs::SetString(Shell::Keys::kToken, "very-secret-token");
  // Writes the store out now; the files are read directly below, while the engine still has them
  // open.
  engine::Prefs::Save();
  std::string stored;  // the database with its write-ahead log
  for (const auto& file : std::filesystem::directory_iterator(Engine().Options().dataFolder)) {
    std::ifstream in(file.path(), std::ios::binary);
    stored += std::string(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_NE(stored.find("CTVersion3"), std::string::npos);  // the store did reach the disk
  EXPECT_EQ(stored.find("very-secret-token"), std::string::npos);
  // Reading through the store gives the plain token back, so it was sealed and not lost.
  EXPECT_EQ(engine::Prefs::GetString(Shell::Keys::kToken), "very-secret-token");
}
