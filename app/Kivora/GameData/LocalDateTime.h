#pragma once

#include <chrono>

namespace Kivora::GameData {

// A wall-clock reading in local time, fine enough for play durations, reaching back to year 1.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

inline constexpr LocalDateTime kMinDateTime{
    std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};

// Now, in the device's local time.
LocalDateTime LocalNow();
// Seconds since 1970-01-01 UTC of a local reading.
double ToUnixSeconds(LocalDateTime local);

}  // namespace Kivora::GameData
