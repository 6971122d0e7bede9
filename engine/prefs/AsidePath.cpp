/*
 * Probes numbered sibling names until one is unused; it creates nothing, so the name is not
 * reserved.
 */
#include "engine/prefs/AsidePath.h"

#include <fmt/format.h>

namespace engine {

std::filesystem::path AsidePath(const std::filesystem::path& file, std::string_view reason) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file;
    candidate += fmt::format(".{}-{}", reason, n);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as taken.
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
      return candidate;
    }
  }
}

}  // namespace engine
