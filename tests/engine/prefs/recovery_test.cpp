/*
 * Damages the preference database in several ways and checks that opening a store moves the broken
 * file aside, warns, and goes on with an empty, working database. The damage is done to the raw
 * file between two stores, after the first has saved and closed. The last test covers a data
 * folder that cannot be used at all, where values live in memory.
 */
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tests/engine/prefs/PrefsFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Overwrites every b-tree page whose kind (the first byte of its header in the SQLite file
// format: 0x0D/0x05 table leaf/interior, 0x0A/0x02 index leaf/interior) is listed; page 1 stays.
void OverwritePages(const fs::path& file, std::initializer_list<int> kinds) {
  std::string bytes = ReadBytes(file);
  // The SQLite header keeps the page size as two bytes, high byte first, at offset 16: 0x10 0x00
  // gives 4096. The casts stop bytes from 0x80 up from turning negative.
  const std::size_t pageSize =
      static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
  // Starts at the second page, so the file header stays whole and the damage lies deeper in the
  // file.
  for (std::size_t page = pageSize; page + pageSize <= bytes.size(); page += pageSize) {
    if (std::find(kinds.begin(), kinds.end(), bytes[page]) != kinds.end()) {
      std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page), pageSize, '\xA5');
    }
  }
  WriteBytes(file, bytes);
}

struct Damage {
  const char* what;
  std::function<void(const fs::path&)> apply;
};

TEST_F(PrefsTest, ADamagedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<Damage> damages = {
      {"not a database", [](const fs::path& file) { WriteBytes(file, "plain text, no SQLite"); }},
      {"cut inside its header", [](const fs::path& file) { fs::resize_file(file, 50); }},
      {"its rows overwritten",
       [](const fs::path& file) {
         OverwritePages(file, {0x0D, 0x05});
       }},
      {"its key index overwritten",
       [](const fs::path& file) {
         OverwritePages(file, {0x0A, 0x02});
       }},
      {"a folder in its place",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       }},
  };
  for (const auto& [what, apply] : damages) {
    SCOPED_TRACE(what);
    // Also removes earlier files moved aside, so each round expects the suffix -1.
    fs::remove_all(DataFolder());
    {
      const auto store = Restart();
      // Makes 20,000 bytes of values, which at 4096 a page need at least five, so there are pages
      // beyond the first to damage.
      for (int i = 0; i < 200; ++i)
        store->SetString(fmt::format("key{}", i), std::string(100, 'v'));
      store->SetString("token", "t-1");
      store->Save();
    }
    apply(DatabaseFile());
    // Taken before the restart moves the file; the case with a folder in its place has no bytes to
    // compare.
    const std::string damaged =
        fs::is_regular_file(DatabaseFile()) ? ReadBytes(DatabaseFile()) : "";
    Log::Clear();
    {
      const auto store = Restart();
      EXPECT_TRUE(Warned("moved aside"));
      EXPECT_FALSE(store->HasKey("key0"));
      EXPECT_FALSE(store->HasKey("token"));
      store->SetInt("updatedScore", 5);
      store->Save();
    }
    const fs::path aside = DataFolder() / "prefs.sqlite.corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    if (fs::is_regular_file(aside)) {
      EXPECT_EQ(ReadBytes(aside), damaged);
    }
    EXPECT_EQ(Restart()->GetInt("updatedScore"), 5);
  }
}

TEST_F(PrefsTest, EveryDamagedDatabaseGetsItsOwnPlaceAside) {
  // No store has run yet to create the folder, and WriteBytes needs it.
  fs::create_directories(DataFolder());
  for (const char* content : {"first damage", "second damage"}) {
    WriteBytes(DatabaseFile(), content);
    // Opening is enough to move the damaged file; the store is dropped at once.
    Restart();
  }
  EXPECT_EQ(ReadBytes(DataFolder() / "prefs.sqlite.corrupt-1"), "first damage");
  EXPECT_EQ(ReadBytes(DataFolder() / "prefs.sqlite.corrupt-2"), "second damage");
}

TEST_F(PrefsTest, AnUnusableDataFolderKeepsPreferencesInMemoryWithAWarning) {
  WriteBytes(DataFolder(), "a file where the data folder should be");
  const auto store = Restart();
  store->SetString("uid", "u-1");
  EXPECT_EQ(store->GetString("uid"), "u-1");
  // Forgets what opening logged, so the warning must come from Save itself.
  Log::Clear();
  store->Save();
  EXPECT_TRUE(Warned("not saved"));
  EXPECT_EQ(ReadBytes(DataFolder()), "a file where the data folder should be");
}

}  // namespace
}  // namespace engine
