#pragma once

#include <filesystem>

namespace engine {

// Packs a folder (with its manifest.json at the top) into one bundle file.
struct BundlePacker {
  // Every regular file below the folder, by its relative path; links are left out, so nothing
  // outside the folder is packed. The written bundle is read back and checked as a load would
  // check it; throws BundleError, leaving no output, when it fails.
  static void Pack(const std::filesystem::path& folder, const std::filesystem::path& bundle);
};

}  // namespace engine
