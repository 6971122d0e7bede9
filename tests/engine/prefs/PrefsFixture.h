/*
 * Gives the preference tests a private temporary folder, helpers to read and write raw files, and
 * a way to look for logged warnings. Restart stands for a new run of the app: it opens another
 * store on the same folders, so what it reads must have come from disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file thus reads the same as an empty one.
  if (error) return "";
  std::string bytes(size, '\0');
  std::ifstream(file, std::ios::binary)
      .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // Replaces the old content; the parent folder must exist, since a stream does not create it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline bool Warned(std::string_view fragment) {
  for (const auto& line : Log::Lines()) {
    // An empty fragment matches any warning at all.
    if (line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos)
      return true;
  }
  return false;
}

// A fresh folder per test holding a data folder and, beside it, the credential key folder.
class PrefsTest : public ::testing::Test {
 protected:
  PrefsTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    Log::Clear();
  }
  ~PrefsTest() override { std::filesystem::remove_all(root_); }

  // Just the path: the constructor creates root_ alone, not the folders inside it.
  std::filesystem::path DataFolder() const { return root_ / "data"; }
  std::filesystem::path KeyFolder() const { return root_ / "keys"; }
  std::filesystem::path DatabaseFile() const { return DataFolder() / "prefs.sqlite"; }
  std::filesystem::path KeyFile() const { return KeyFolder() / "credentials.key"; }

  // The app's start-up: a store on the same folders, with the sign-in token declared secret.
  std::unique_ptr<PreferenceStore> Restart() const {
    auto store = std::make_unique<PreferenceStore>(DataFolder(), KeyFolder());
    store->DeclareSecret("token");
    return store;
  }

  std::filesystem::path root_;
};

}  // namespace engine
