#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a bundle may unpack to; a bigger archive is refused before it fills memory.
struct BundleLimits {
  std::uint64_t maxTotalBytes = 256ull << 20;
  std::uint64_t maxEntries = 20000;
};

// A bundle file that cannot be read, with what is wrong with it.
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files of one zip archive, read whole into memory, by their path inside it.
struct BundleArchive {
  using Files = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

  // Throws BundleError for a missing or corrupt file, an entry whose name is absolute or
  // climbs out with "..", and an archive past the limits.
  static Files Read(const std::filesystem::path& file, const BundleLimits& limits = {});
  // A relative path of plain segments, separated by "/".
  static bool IsSafeEntryName(std::string_view name);
};

}  // namespace engine
