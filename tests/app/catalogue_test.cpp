// The one catalogue of games: the game loader, the drivers' registry and the README follow it.
#include "app/Games/Catalogue.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Scenes.h"
#include "app/Shell/GameScenes.h"
#include "tests/support/EngineTest.h"

namespace {

// Keeps catalogue order and any repeats, since the tests compare both.
std::vector<std::string> CatalogueKeys() {
  std::vector<std::string> keys;
  for (const Games::CatalogueEntry& game : Games::Catalogue::All()) keys.emplace_back(game.key);
  return keys;
}

// The keys the README lists in its layout table, in the order written.
std::vector<std::string> ReadmeKeys() {
  std::ifstream file("README.md");
  std::stringstream text;
  text << file.rdbuf();
  std::smatch list;
  // The match holds iterators into this string, so it has to be a named variable that lives as
  // long as the match is read.
  const std::string readme = text.str();
  // Captures what stands between "(by key: " and the next closing parenthesis, over line breaks
  // too. Without such a passage the result is empty.
  if (!std::regex_search(readme, list, std::regex(R"(\(by key: ([^)]*)\))"))) return {};
  std::vector<std::string> keys;
  const std::string names = list[1];
  // Only names in backquotes count, so the commas and words between them are skipped.
  const std::regex key("`([a-z0-9-]+)`");
  for (auto it = std::sregex_iterator(names.begin(), names.end(), key);
       it != std::sregex_iterator(); ++it) {
    keys.push_back((*it)[1]);
  }
  return keys;
}

class CatalogueTest : public testing_support::EngineTest {};

TEST_F(CatalogueTest, EveryGameHasOneKeyAnAddressableSceneAndADriver) {
  RegisterScenes(Engine().Scenes());
  const auto keys = CatalogueKeys();
  // The set drops repeats, so the two sizes differ as soon as two games share a key.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const engine::SceneEntry* scene = Engine().Scenes().FindByKey(key);
    // An ASSERT, because the next check reads through the pointer.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->buildIndex, -1);
    EXPECT_NE(Autoplay::AutoplayDriver::For(key, Engine().GetInput()), nullptr);
  }
  std::vector<std::string> loaded;
  for (const Shell::GameScene& game : Shell::GameScenes::All()) loaded.push_back(game.key);
  // Compared as vectors, so the loader must hold the same games in the same order, not merely the
  // same set.
  EXPECT_EQ(loaded, keys);
}

TEST_F(CatalogueTest, TheReadmeListsTheCataloguesGamesInItsOrder) {
  EXPECT_EQ(ReadmeKeys(), CatalogueKeys());
}

}  // namespace
