// One data-folder layout for the window and headless runs: the store in the folder, the key
// folder beside it, whatever form the folder is named in.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/Shell/PrefKeys.h"
#include "engine/app/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "launch/DataFolder.h"
#include "launch/Launcher.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for one test, gone afterwards with everything beside it.
class DataFolderTest : public ::testing::Test {
 protected:
  // The root is initialised before this body runs; its name holds the process id and the test's
  // name, so tests running in parallel do not share it.
  DataFolderTest() { fs::create_directories(root); }
  ~DataFolderTest() override { fs::remove_all(root); }

  // A signed-in player's keys, the token sealed under the key folder's key.
  static void SaveSignIn() {
    // The token is declared secret before it is set, so that it is stored sealed and the key
    // folder is really put to use.
    engine::Engine::Current().Prefs().DeclareSecret(std::string(Shell::Keys::kToken));
    engine::Prefs::SetString(Shell::Keys::kUid, "1001");
    engine::Prefs::SetString(Shell::Keys::kToken, "sealed token");
    // Writes the values out now, so the tests can look for the files and open the store again.
    engine::Prefs::Save();
  }

  const fs::path root =
      fs::temp_directory_path() / ("tolvane-layout-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(DataFolderTest, EveryFormOfTheFolderGivesTheStoreInsideAndTheKeysBeside) {
  // Relative forms are resolved against the folder the process runs in, so the expected paths are
  // built from it.
  const fs::path working = fs::current_path();
  // What the caller names, and the absolute folder without a trailing slash that it must come to.
  struct Case {
    fs::path given;
    fs::path data;
  } cases[] = {
      {"/srv/tolvane", "/srv/tolvane"},
      {"/srv/tolvane/", "/srv/tolvane"},
      {"/srv/tolvane//", "/srv/tolvane"},
      {"/srv/tolvane/.", "/srv/tolvane"},
      {"/srv/other/../tolvane", "/srv/tolvane"},
      {".", working},
      {"./", working},
      {"runs/one", working / "runs/one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    const Launch::DataFolder folder(c.given);
    EXPECT_EQ(folder.Data(), c.data);
    // For "/srv/tolvane" the keys go to "/srv/tolvane-keys". The expected path has no trailing
    // slash, as its filename would then be empty and the keys would land inside the data folder.
    EXPECT_EQ(folder.Keys(), c.data.parent_path() / (c.data.filename().string() + "-keys"));
    EXPECT_EQ(folder.PlatformDatabase(), c.data / "platform.sqlite");
  }
  // The root of the file system has no name to add "-keys" to and no place beside it, so it is
  // refused.
  EXPECT_THROW(Launch::DataFolder("/"), std::invalid_argument);
}

TEST_F(DataFolderTest, ALaunchOnAFolderWithATrailingSlashKeepsItsKeyOutsideIt) {
  {
    // The launcher lives in its own block, so the files are checked after it has shut down.
    Launch::Launcher launcher({{}, "", root.string() + "/data/"});
    SaveSignIn();
  }
  EXPECT_TRUE(fs::exists(root / "data" / "prefs.sqlite"));
  EXPECT_TRUE(fs::exists(root / "data" / "platform.sqlite"));
  EXPECT_TRUE(fs::is_directory(root / "data-keys"));
  EXPECT_FALSE(fs::exists(root / "data" / "data-keys"));
}

TEST_F(DataFolderTest, ALaunchInTheWorkingFolderKeepsItsKeyBesideIt) {
  fs::create_directories(root / "work");
  const fs::path working = fs::current_path();
  // This changes the folder of the whole process. It is put back below, before the checks and
  // before the fixture deletes the root.
  fs::current_path(root / "work");
  {
    Launch::Launcher launcher({{}, "", "."});
    SaveSignIn();
  }
  fs::current_path(working);
  EXPECT_TRUE(fs::exists(root / "work" / "prefs.sqlite"));
  EXPECT_TRUE(fs::is_directory(root / "work-keys"));
  // The name that simply adding "-keys" to the given "." would produce.
  EXPECT_FALSE(fs::exists(root / "work" / ".-keys"));
}

TEST_F(DataFolderTest, ATemporaryFolderGoesWithItsKeysAndItsPlatform) {
  fs::path data, keys;
  {
    Launch::Launcher launcher({});
    // The paths are copied out because the launcher is gone by the time the folders are checked.
    data = launcher.Data().Data();
    keys = launcher.Data().Keys();
    SaveSignIn();
    EXPECT_TRUE(launcher.UsesEmbeddedPlatform());
    EXPECT_TRUE(fs::exists(data / "platform.sqlite"));
  }
  EXPECT_FALSE(fs::exists(data));
  EXPECT_FALSE(fs::exists(keys));
}

// Earlier window runs kept the store in <data>/app and its key in <data>/app-keys.
TEST_F(DataFolderTest, TheStoreOfAnEarlierWindowRunMovesIntoTheLayoutWithItsSealedToken) {
  const fs::path data = root / "data";
  {
    engine::EngineOptions earlier;
    // Sets up the earlier layout by hand, with store and keys both under the data folder. The
    // block closes that engine before the launcher opens the same data.
    earlier.dataFolder = data / "app";
    earlier.keyFolder = data / "app-keys";
    engine::Engine engine(earlier);
    SaveSignIn();
  }
  Launch::Launcher launcher({{}, "", data});
  // Declared again on the new engine, so that the token is read as a sealed value. Reading it back
  // in clear shows that the key moved along with the store.
  launcher.Engine().Prefs().DeclareSecret(std::string(Shell::Keys::kToken));
  EXPECT_EQ(engine::Prefs::GetString(Shell::Keys::kUid), "1001");
  EXPECT_EQ(engine::Prefs::GetString(Shell::Keys::kToken), "sealed token");
  // The key must have moved, not been copied: the old folder is gone and the new one lies beside
  // the data folder.
  EXPECT_FALSE(fs::exists(data / "app-keys"));
  EXPECT_TRUE(fs::exists(root / "data-keys"));
}

}  // namespace
