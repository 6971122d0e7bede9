/*
 * Reads access times with stat and marks reads with utimensat, whose first time is the access time
 * and whose second, omitted here, the modification time.
 */
#include "app/Support/Managers/AccessTime.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace Support::Managers {

std::int64_t AccessTime::Of(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return 0;
  // 2 s and 5 ns give 2'000'000'005.
  return static_cast<std::int64_t>(status.st_atim.tv_sec) * 1'000'000'000 + status.st_atim.tv_nsec;
}

void AccessTime::Touch(const std::filesystem::path& file) {
  const timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
  utimensat(AT_FDCWD, file.c_str(), times, 0);
}

}  // namespace Support::Managers
