#pragma once

#include <cstdint>
#include <filesystem>

namespace Support::Managers {

// Last access times of files, which least-recently-used eviction orders by. Mounts with relatime
// or noatime do not record reads, so the cache marks its own reads.
struct AccessTime {
  // Nanoseconds since 1970-01-01 UTC; 0 when the file cannot be read.
  static std::int64_t Of(const std::filesystem::path& file);
  // Sets the access time to now, leaving the modification time; nothing when the file is gone.
  static void Touch(const std::filesystem::path& file);
};

}  // namespace Support::Managers
