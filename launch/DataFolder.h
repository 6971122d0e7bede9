#pragma once

#include <filesystem>

namespace Launch {

// Where a run keeps what it saves, the same in the window and headless: the preference store in
// the data folder, the credential key in "<data folder>-keys" beside it (never inside), and the
// embedded platform's database in the data folder, so that a stored sign-in and the platform
// that issued it outlive the run together.
class DataFolder {
 public:
  // The folder given, made absolute: "." is the working folder, a trailing separator changes
  // nothing. Throws std::invalid_argument for a folder with no name (the root).
  explicit DataFolder(const std::filesystem::path& given);
  // A fresh temporary folder, removed with its key folder when this goes.
  static DataFolder Temporary();
  ~DataFolder();
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Data() const { return data_; }
  const std::filesystem::path& Keys() const { return keys_; }
  std::filesystem::path PlatformDatabase() const { return data_ / "platform.sqlite"; }

  // Earlier window runs kept the store in <data>/app and its key in <data>/app-keys: moves
  // them to this layout when the folder holds no store of its own yet, so no sign-in is lost.
  void AdoptEarlierWindowLayout() const;

 private:
  std::filesystem::path data_;
  std::filesystem::path keys_;
  bool temporary_ = false;
};

}  // namespace Launch
