#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

struct StoredPreference {
  std::string key;
  bool secret = false;
  std::string bytes;  // the encoded value; sealed by the credential store when secret
};

// The SQLite file behind a PreferenceStore: one row per key, in WAL mode with
// synchronous=NORMAL, so a commit is atomic and cheap. Every failure throws SqliteError.
class PreferenceDatabase {
 public:
  // Opens or creates the file and checks its integrity.
  explicit PreferenceDatabase(const std::filesystem::path& file);

  std::vector<StoredPreference> ReadAll();
  // One transaction: every row first when clearFirst, then removed, then written (replacing).
  void Commit(bool clearFirst, const std::vector<std::string>& removed,
              const std::vector<StoredPreference>& written);

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  void Execute(std::string_view sql);
  void CheckIntegrity();

  std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
