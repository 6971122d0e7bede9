/*
 * Runs the asset bundle loader in a small engine against real bundle files and checks which scene
 * it enters, which bundles it keeps and what it logs. The fixture's constructor fills the
 * streaming-assets folder; Start then registers and loads a Boot scene whose builder creates and
 * configures the loader, and Arrived steps frames until a bundle scene's root object or the
 * failure message shows up. BootOnly tells the two endings apart: it is gone once another scene
 * has replaced Boot and still there when loading failed.
 */
#include <filesystem>
#include <fstream>

#include "app/Support/Utils/Vantor_AssetBundleLoader.h"
#include "engine/app/Application.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using Support::GameSettings;
using Support::Utils::AssetBundle::Utils::Vantor_AssetBundleLoader;
namespace fs = std::filesystem;

struct LoaderSetup {
  std::vector<std::string> scenes;
  std::vector<std::string> resources;
  std::string entry;
};

// A start scene holding only the loader, and the streaming-assets folder holding the bundle
// the build packs (demo.bundle: Scenes/Menu, then Scenes/Game) and one more made here
// (extra.bundle: Scenes/Extra, a registered scene, and a resource file).
class AssetBundleLoaderTest : public testing_support::EngineTest {
 protected:
  AssetBundleLoaderTest() {
    const fs::path folder = engine::Application::StreamingAssetsPath();
    fs::create_directories(folder);
    // With no options given, copy_file throws if the target exists, so the folder must not still
    // hold demo.bundle from an earlier test.
    fs::copy_file(fs::path(TOLVANE_BUNDLE_DIR) / "demo.bundle", folder / "demo.bundle");
    const fs::path source = fs::path(engine::Application::PersistentDataPath()) / "extra";
    fs::create_directories(source / "text");
    // The unnamed stream is closed at the end of its statement, so the file is complete on disk
    // before Pack reads the folder.
    std::ofstream(source / "manifest.json")
        << R"({"scenes": [{"path": "Scenes/Extra", "scene": "Extra"}]})";
    std::ofstream(source / "text" / "greeting.txt") << "hello from a bundle";
    engine::BundlePacker::Pack(source, folder / "extra.bundle");
    // The name has to equal the manifest's "scene" value, while the entry name is matched against
    // the manifest's "path".
    Engine().Scenes().AddBuildScene("Extra", [](engine::Scene&) {
      engine::GameObject::Create("ExtraRoot");
    });
  }

  Vantor_AssetBundleLoader* Start(LoaderSetup setup) {
    // The builder holds its own copy of the setup, so it does not depend on Start's parameter
    // still existing when it runs.
    Engine().Scenes().AddBuildScene("Boot", [this, setup](engine::Scene&) {
      loader = engine::GameObject::Create("Loader")->AddComponent<Vantor_AssetBundleLoader>();
      loader->_assetBundleName_Scenes = setup.scenes;
      loader->_assetBundleName_Resources = setup.resources;
      loader->_entrySceneName = setup.entry;
      engine::GameObject::Create("BootOnly");
    });
    engine::SceneManager::LoadScene("Boot");
    Frames(1);
    return loader;
  }
  // The name of the root object the loaded scene made, once one of them is there.
  std::string Arrived() {
    // Stays empty both when the failure message ends the wait and when no root turns up, so
    // callers look at the log to know which happened.
    std::string found;
    StepUntil([&] {
      for (const char* root : {"BundleMenu", "BundleGame", "ExtraRoot"})
        if (engine::GameObject::Find(root)) found = root;
      return !found.empty() || engine::Log::Contains("Failed to load Scene");
    });
    return found;
  }

  // Set when Boot's builder runs. The scene owns the component, so tests read this only where Boot
  // stays loaded.
  Vantor_AssetBundleLoader* loader = nullptr;
};

struct EntryCase {
  std::vector<std::string> scenes;
  std::string entry;
  std::string arrives;
};

class EntrySceneTest : public AssetBundleLoaderTest,
                       public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntrySceneTest, LoadsTheFirstPathContainingTheEntryNameOrElseTheFirstPath) {
  // Trace for "e": Scenes/Menu and Scenes/Game both contain it, and the first listed wins. "game"
  // is in neither, so the first path is taken as well, while "Extra" is found only after passing
  // demo.bundle's two paths.
  Start({GetParam().scenes, {}, GetParam().entry});
  EXPECT_EQ(Arrived(), GetParam().arrives);
  EXPECT_EQ(engine::GameObject::Find("BootOnly"), nullptr);
  EXPECT_FALSE(engine::Log::Contains("Failed to load Scene"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntrySceneTest,
    ::testing::Values(EntryCase{{"demo.bundle"}, "Game", "BundleGame"},
                      EntryCase{{"demo.bundle"}, "e", "BundleMenu"},
                      EntryCase{{"demo.bundle"}, "", "BundleMenu"},
                      EntryCase{{"demo.bundle"}, "game", "BundleMenu"},  // case counts
                      EntryCase{{"demo.bundle", "extra.bundle"}, "Extra", "ExtraRoot"}));

TEST_F(AssetBundleLoaderTest, ResourceBundlesAreKeptAndTheirFilesFound) {
  // No scene bundle: the failure is logged and the loader, with its bundles, stays.
  Start({{}, {"extra.bundle", "demo.bundle"}, "Game"});
  // The failure message marks the end of the loader's work, so the lists are looked at only after
  // it.
  ASSERT_TRUE(StepUntil([&] { return engine::Log::Contains("Failed to load Scene"); }));
  EXPECT_EQ(loader->_resourcesAssetBundle.size(), 2u);
  EXPECT_TRUE(loader->_sceneAssetBundles.empty());
  const engine::TextAsset* greeting = engine::Resources::LoadText("text/greeting");
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->text, "hello from a bundle");
  EXPECT_NE(engine::GameObject::Find("BootOnly"), nullptr);
}

class BrokenBundleTest : public AssetBundleLoaderTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenBundleTest, StillCountsAndThenLogsTheFailureKeepingTheScene) {
  // Written for both parameters, though only one names it; nothing creates absent.bundle.
  std::ofstream(fs::path(engine::Application::StreamingAssetsPath()) / "corrupt.bundle")
      << "not a zip archive at all";
  Start({{"demo.bundle", GetParam()}, {"extra.bundle"}, "Game"});
  EXPECT_EQ(Arrived(), "");
  EXPECT_TRUE(engine::Log::Contains(
      "Failed to load Scene from AssetBundle!, error: a scene bundle did not load"));
  // The bundle that did not load still takes a place in the list: demo.bundle plus the broken one
  // make two.
  EXPECT_EQ(loader->_sceneAssetBundles.size(), 2u);
  EXPECT_EQ(loader->_resourcesAssetBundle.size(), 1u);
  // Two more frames give a late scene change the chance to show before Boot is found still loaded.
  Frames(2);
  EXPECT_NE(engine::GameObject::Find("BootOnly"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenBundleTest,
                         ::testing::Values("absent.bundle", "corrupt.bundle"));

TEST_F(AssetBundleLoaderTest, WithNoBundleNamesTheFailureIsLoggedAtOnce) {
  Start({});
  Frames(1);  // the loader's scene has taken over; its start runs
  EXPECT_TRUE(engine::Log::Contains("Failed to load Scene from AssetBundle!, error: "));
  EXPECT_NE(engine::GameObject::Find("BootOnly"), nullptr);
}

TEST_F(AssetBundleLoaderTest, TheAndroidSwitchReadsFromTheSubFolder) {
  const fs::path folder = engine::Application::StreamingAssetsPath();
  // A settings object without the switch gives the plain folder.
  EXPECT_EQ(Vantor_AssetBundleLoader::BundleFolder(GameSettings::FromJson("{}")), folder);
  EXPECT_EQ(Vantor_AssetBundleLoader::BundleFolder(
                GameSettings::FromJson(R"({"InStreamingAsset": true})")),
            folder / "Android");
}

}  // namespace
