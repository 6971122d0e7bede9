/*
 * Settles the absolute data folder and the key folder beside it, moves an earlier layout's files
 * into place, and removes both folders at the end if they are temporary. The paths are fixed at
 * construction, and the temporary flag decides whether the destructor deletes anything.
 */
#include "launch/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace Launch {

namespace fs = std::filesystem;

namespace {

fs::path Normal(const fs::path& given) {
  fs::path folder = fs::absolute(given).lexically_normal();
  // "/srv/play/" ends in an empty name, so its parent "/srv/play" is taken; "/" is its own parent
  // and is refused below.
  if (!folder.has_filename()) folder = folder.parent_path();
  if (!folder.has_filename()) {
    throw std::invalid_argument("the data folder \"" + given.string() + "\" has no name");
  }
  return folder;
}

void MoveIfThere(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::exists(from, error)) return;
  fs::rename(from, to, error);
  if (error)
    engine::Log::Warning("Data folder: cannot move {}: {}", from.string(), error.message());
}

}  // namespace

DataFolder::DataFolder(const fs::path& given)
    : data_(Normal(given)), keys_(data_.parent_path() / (data_.filename().string() + "-keys")) {}

DataFolder DataFolder::Temporary() {
  std::string pattern = (fs::temp_directory_path() / "tolvane-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the created folder's name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  DataFolder folder(pattern);
  folder.temporary_ = true;
  return folder;
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : data_(std::move(other.data_)),
      keys_(std::move(other.keys_)),
      temporary_(std::exchange(other.temporary_, false)) {}

DataFolder::~DataFolder() {
  if (!temporary_) return;
  std::error_code ignored;
  fs::remove_all(data_, ignored);
  fs::remove_all(keys_, ignored);
}

void DataFolder::AdoptEarlierWindowLayout() const {
  const fs::path earlier = data_ / "app";
  std::error_code error;
  if (fs::exists(data_ / "prefs.sqlite", error) || !fs::exists(earlier / "prefs.sqlite", error))
    return;
  // SQLite's write-ahead log can hold committed changes not yet in the main file, so it moves
  // along.
  for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
    MoveIfThere(earlier / file, data_ / file);
  if (!fs::exists(keys_, error)) MoveIfThere(data_ / "app-keys", keys_);
  engine::Log::Info("Data folder: moved the store of an earlier window run to {}", data_.string());
}

}  // namespace Launch
