/*
 * Converts between UTC and the device's local time by adding or subtracting the UTC offset in
 * force at the moment of the call.
 */
#include "app/Kivora/GameData/LocalDateTime.h"

#include <ctime>

namespace Kivora::GameData {
namespace {

std::chrono::seconds UtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

LocalDateTime LocalNow() {
  const auto utc = std::chrono::time_point_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now());
  return LocalDateTime{utc.time_since_epoch() + UtcOffset()};
}

// At UTC+2 the offset is 7200 s, so a local reading of 1970-01-01 02:00 gives 0.
double ToUnixSeconds(LocalDateTime local) {
  return std::chrono::duration<double>(local.time_since_epoch() - UtcOffset()).count();
}

}  // namespace Kivora::GameData
