/*
 * Holds preferences in memory and writes only what changed when Save is called. Construction opens
 * the database and loads its rows into values_, and the getters read nothing but that map. Setters
 * and DeleteKey update the map at once and note the key in changed_; Save looks each noted key up
 * again to decide whether its row is written or removed. If the database cannot be used, database_
 * stays null and the rest works from memory.
 */
#include "engine/prefs/PreferenceStore.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/AsidePath.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A path that leaves the container starts with "..": from /d, /d/k is "k" and inside, while /k is
// "../k" and outside. The container itself gives "." and counts as inside.
bool IsInside(const fs::path& folder, const fs::path& container) {
  std::error_code error;
  const fs::path relative = fs::relative(folder, container, error);
  return !error && !relative.empty() && *relative.begin() != "..";
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
  return file += suffix;
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& dataFolder, const fs::path& keyFolder)
    : databaseFile_(dataFolder / "prefs.sqlite"), credentials_(keyFolder) {
  // Checked before any folder is created; constructing credentials_ has only stored paths so far.
  if (IsInside(keyFolder, dataFolder)) {
    throw std::invalid_argument("credential key folder inside the data folder");
  }
  std::error_code error;
  fs::create_directories(dataFolder, error);
  OpenDatabase();
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::DeclareSecret(std::string key) {
  // A value saved in the clear before its key was declared moves into the credential store.
  const bool present = values_.contains(key);
  // insert reports true only the first time, so declaring a key again, or one without a value,
  // leaves nothing to save. Otherwise the next Save replaces the clear row with a sealed one.
  if (secrets_.insert(key).second && present) changed_.insert(std::move(key));
}

template <typename T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // Types are not converted: a key holding the int 3 gives GetFloat its fallback.
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

// The key is noted even when values_ lacks it, because Load skips rows it cannot read and such a
// row must still be deleted.
void PreferenceStore::DeleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  changed_.emplace(key);
}

// The pending keys can be dropped because cleared_ makes Save delete every row first; keys set
// afterwards are noted again and written in the same transaction. secrets_ is kept, so those keys
// are still sealed.
void PreferenceStore::DeleteAll() {
  values_.clear();
  changed_.clear();
  cleared_ = true;
}

void PreferenceStore::Save() {
  if (changed_.empty() && !cleared_) return;
  if (!database_) {
    Log::Warning("preferences not saved: {} could not be opened", databaseFile_.string());
    return;
  }
  std::vector<std::string> removed;
  std::vector<StoredPreference> written;
  KeySet unsealed;  // retried at the next Save; the old value must not come back meanwhile
  // A key with a storable value is written; one that was deleted or could not be sealed has its
  // row removed. With a set, secret b failing to seal and c deleted, a is written, b and c are
  // removed, and only b stays in changed_.
  for (const auto& key : changed_) {
    const auto found = values_.find(key);
    auto stored = found == values_.end() ? std::nullopt : ToStored(key, found->second);
    if (stored) {
      written.push_back(std::move(*stored));
      continue;
    }
    removed.push_back(key);
    if (found != values_.end()) unsealed.insert(key);
  }
  try {
    database_->Commit(cleared_, removed, written);
  } catch (const SqliteError& error) {
    // changed_ and cleared_ are left as they were, so the next Save tries the whole change again.
    Log::Warning("preferences not saved: {}", error.what());
    return;
  }
  changed_ = std::move(unsealed);
  cleared_ = false;
}

// The value is encoded before sealing, so its type tag is sealed too. nullopt means sealing
// failed; a secret never falls back to being stored in the clear.
std::optional<StoredPreference> PreferenceStore::ToStored(const std::string& key,
                                                          const PreferenceValue& value) {
  std::string bytes = EncodePreferenceValue(value);
  if (!secrets_.contains(key)) return StoredPreference{key, false, std::move(bytes)};
  auto sealed = credentials_.Seal(key, bytes);
  if (!sealed) return std::nullopt;
  return StoredPreference{key, true, std::move(*sealed)};
}

void PreferenceStore::OpenDatabase() {
  // Only a damaged file is moved and retried, and only once. An unavailable one stays where it is,
  // as its contents may be fine.
  if (TryOpenDatabase() == OpenResult::Damaged && MoveDatabaseAside()) TryOpenDatabase();
  if (!database_) Log::Warning("preferences are kept in memory only: they will not be saved");
}

PreferenceStore::OpenResult PreferenceStore::TryOpenDatabase() {
  try {
    auto database = std::make_unique<PreferenceDatabase>(databaseFile_);
    // Runs before database_ is set. If reading throws, values_ is untouched and the connection is
    // closed by the time MoveDatabaseAside renames the file.
    Load(database->ReadAll());
    database_ = std::move(database);
    return OpenResult::Opened;
  } catch (const SqliteError& error) {
    Log::Warning("preference database {} is unusable: {}", databaseFile_.string(), error.what());
    return error.IsFileUnusable() ? OpenResult::Damaged : OpenResult::Unavailable;
  }
}

bool PreferenceStore::MoveDatabaseAside() const {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(databaseFile_, error))) return false;
  const fs::path aside = AsidePath(databaseFile_, "corrupt");
  // The log and shared-memory files may not exist, which is fine, but one left behind would sit
  // beside the new database under its name. Adding the suffix after the new name, as in
  // prefs.sqlite.corrupt-1-wal, keeps them matched to the moved file.
  for (std::string_view companion : {"", "-wal", "-shm"}) {
    fs::rename(WithSuffix(databaseFile_, companion), WithSuffix(aside, companion), error);
    if (error && error != std::errc::no_such_file_or_directory) {
      Log::Warning("preference database could not be moved aside: {}", error.message());
      return false;
    }
  }
  Log::Warning("preference database moved aside to {}; starting empty", aside.string());
  return true;
}

void PreferenceStore::Load(const std::vector<StoredPreference>& rows) {
  for (const auto& row : rows) {
    if (row.secret) secrets_.insert(row.key);  // stays sealed even if never declared this run
    // A secret that does not open is skipped, but its row stays in the database until the key is
    // set or deleted, or everything is cleared.
    const auto bytes = row.secret ? credentials_.Open(row.key, row.bytes) : row.bytes;
    if (!bytes) continue;
    if (auto value = DecodePreferenceValue(*bytes)) {
      values_.insert_or_assign(row.key, std::move(*value));
    } else {
      Log::Warning("preference '{}' holds an unreadable value; it reads as absent", row.key);
    }
  }
}

}  // namespace engine

namespace engine {

// Returns a copy, so later changes do not show in it. Secrets are judged by secrets_, which holds
// both declared keys and those whose rows were loaded as secret.
std::map<std::string, PreferenceValue> PreferenceStore::PlainValues() const {
  std::map<std::string, PreferenceValue> plain;
  for (const auto& [key, value] : values_) {
    if (!secrets_.contains(key)) plain.emplace(key, value);
  }
  return plain;
}

}  // namespace engine
