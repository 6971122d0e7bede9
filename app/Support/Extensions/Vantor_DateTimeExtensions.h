#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Support::Extensions {

// Unix-time helpers. A date-time is a point on the system clock (UTC); local time only matters
// when one is shown.
struct Vantor_DateTimeExtensions {
  using DateTime = std::chrono::system_clock::time_point;
  using TimeSpan = std::chrono::duration<double>;

  // Throw std::invalid_argument for a text that is not a number.
  static DateTime FromUnixTime(std::string_view unixTime);
  static double DifferenceBetweenTwoUnixTime(std::string_view laterUnixTime,
                                             std::string_view formerUnixTime);

  static std::string ToUnixTime(DateTime unixTime);
  static double ToUnixTimeDouble(DateTime unixTime);
  // Whole seconds, through a 32-bit signed integer, as the platform reports them.
  static std::int64_t GetCurrentUnixTime();
  static DateTime AddTimeSpan(DateTime sourceDateTime, int day, int hour, int min, int sec);
  // Zero when formerTime is empty; texts are "YYYY-MM-DD[ T]hh:mm:ss" or "YYYY-MM-DD", and
  // anything else throws std::invalid_argument.
  static TimeSpan DifferenceBetweenTwoStringTime(std::string_view laterTime,
                                                 std::string_view formerTime);
};

}  // namespace Support::Extensions
