/*
 * Supplies bundle tests with their input: the built demo bundle, zip archives made by hand, and
 * folders for the packer. What Zip and Folder write goes under Scratch(). Zip calls libzip
 * directly, so a test can choose entry names and leave out the manifest.
 */
#pragma once

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "tests/support/EngineTest.h"

namespace bundle_testing {

// The bundle the build packs from bundles/demo.
inline std::filesystem::path DemoBundle() {
  return std::filesystem::path(TOLVANE_BUNDLE_DIR) / "demo.bundle";
}

class BundleTest : public testing_support::EngineTest {
 protected:
  std::filesystem::path Scratch() const {
    return std::filesystem::path(engine::Application::PersistentDataPath()) / "bundles";
  }
  // A zip archive with exactly these entries, names taken as they are; stored, not
  // compressed, when asked, so that a test can find their bytes in it.
  std::filesystem::path Zip(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& entries,
                            bool stored = false) {
    std::filesystem::create_directories(Scratch());
    const auto file = Scratch() / name;
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (const auto& [path, text] : entries) {
      // With its last argument 0, zip_source_buffer neither copies nor frees the data, and libzip
      // reads it only in zip_close. Each text therefore gets its own heap string, whose address
      // holds while kept_ grows.
      auto* copy = new std::string(text);
      zip_source_t* source = zip_source_buffer(archive, copy->data(), copy->size(), 0);
      const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_RAW);
      if (stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
      kept_.emplace_back(copy);
    }
    zip_close(archive);
    return file;
  }
  std::filesystem::path Folder(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& files) {
    const auto folder = Scratch() / name;
    for (const auto& [path, text] : files) {
      // A stream does not create folders, so those within the name are made first. An empty file
      // list creates nothing.
      std::filesystem::create_directories((folder / path).parent_path());
      std::ofstream(folder / path, std::ios::binary) << text;
    }
    return folder;
  }

 private:
  std::vector<std::unique_ptr<std::string>> kept_;
};

// Maps one path to a scene by name. A bundle with this manifest loads even when no such scene is
// registered.
inline const char* kOneScene = R"({"scenes": [{"path": "Scenes/Home", "scene": "Home"}]})";

}  // namespace bundle_testing
