#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/CredentialStore.h"
#include "engine/prefs/PreferenceDatabase.h"
#include "engine/prefs/PreferenceValue.h"

namespace engine {

// Typed keys kept in memory until Save, which commits the change as one SQLite transaction to
// <dataFolder>/prefs.sqlite. Keys declared secret are sealed by the credential store before they
// reach the file; its key lives in keyFolder, which must lie outside the data folder. Reading a
// key with another type than it holds gives the fallback. Main thread only.
class PreferenceStore {
 public:
  PreferenceStore(const std::filesystem::path& dataFolder, const std::filesystem::path& keyFolder);
  ~PreferenceStore();  // does not save: unsaved writes are lost, as on a crash
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void DeclareSecret(std::string key);

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  // Every value but the secrets: the state a recorded run starts from.
  std::map<std::string, PreferenceValue> PlainValues() const;
  void DeleteKey(std::string_view key);
  void DeleteAll();  // secrets included
  void Save();       // a no-op when nothing changed

 private:
  enum class OpenResult { Opened, Damaged, Unavailable };
  using KeySet = std::set<std::string, std::less<>>;

  template <typename T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, PreferenceValue value);
  void OpenDatabase();
  OpenResult TryOpenDatabase();
  bool MoveDatabaseAside() const;
  void Load(const std::vector<StoredPreference>& rows);
  std::optional<StoredPreference> ToStored(const std::string& key, const PreferenceValue& value);

  const std::filesystem::path databaseFile_;
  CredentialStore credentials_;
  std::unique_ptr<PreferenceDatabase> database_;  // null when the file could not be used
  std::map<std::string, PreferenceValue, std::less<>> values_;
  KeySet secrets_;
  KeySet changed_;  // written or deleted since the last Save
  bool cleared_ = false;
};

}  // namespace engine
